/*
 * Parses the whole text with nlohmann::json, then copies the tree recursively into engine values.
 * Parse errors and excessive nesting both leave as script errors starting with "bad JSON: ", so
 * callers need to catch only that kind.
 */
#include "app/json.h"

#include <nlohmann/json.hpp>

#include "app/quote.h"
#include "engine/error.h"

namespace app {

namespace {

constexpr int kMaxDepth = 64;

engine::Value toValue(const nlohmann::json& j, int depth) {
    // The root has depth 0, so a value inside 64 containers passes and one inside 65 raises.
    if (depth > kMaxDepth) engine::raise("bad JSON: nested too deeply");
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            engine::ValueMap m;
            for (const auto& [key, item] : j.items()) m[key] = toValue(item, depth + 1);
            return m;
        }
        case nlohmann::json::value_t::array: {
            engine::ValueList l;
            l.reserve(j.size());
            for (const auto& item : j) l.push_back(toValue(item, depth + 1));
            return l;
        }
        case nlohmann::json::value_t::string: return j.get<std::string>();
        case nlohmann::json::value_t::boolean: return j.get<bool>();
        // Every number becomes a double, so integers beyond 2^53 can lose their last digits.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return j.get<double>();
        // JSON null ends here as a default-constructed value.
        default: return {};
    }
}

// The reader's own message without its "[json.exception...] " prefix, kept short.
std::string readerMessage(const std::exception& e) {
    std::string what = e.what();
    if (what.rfind("[json.exception", 0) == 0) {
        size_t close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    return cut(what, kMaxMessage);
}

}  // namespace

engine::Value parseJson(std::string_view text) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        engine::raise("bad JSON: " + readerMessage(e));
    }
    return toValue(j, 0);
}

}  // namespace app
