// S.format: printf-style text. Arguments are converted the way the script runtime does it: %d and
// the other whole-number conversions truncate a number, %s prints a number as the runtime prints
// it (3 as "3", 0.5 as "0.5"), booleans as true / false. A missing or unusable argument, or an
// unknown conversion, is a script error.
#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/value.h"

namespace qx {

class FormatArg {
public:
    template <std::integral I>  // bool takes the exact overload below
    FormatArg(I i) : v_(static_cast<double>(i)) {}
    FormatArg(bool b) : v_(b) {}
    FormatArg(double d) : v_(d) {}
    FormatArg(float f) : v_(double(f)) {}
    FormatArg(const char* s) : v_(std::string(s ? s : "")) {}
    FormatArg(std::string s) : v_(std::move(s)) {}
    FormatArg(std::string_view s) : v_(std::string(s)) {}
    FormatArg(const engine::Value& v);

    using Storage = std::variant<std::monostate, bool, double, std::string>;
    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

std::string formatArgs(std::string_view format, const std::vector<FormatArg>& args);

}  // namespace qx

namespace qx::S {
template <class... Args>
std::string format(std::string_view fmt, const Args&... args) {
    return formatArgs(fmt, std::vector<FormatArg>{FormatArg(args)...});
}
}  // namespace qx::S
