/*
 * Expands a printf-style format string against a list of wrapped arguments. FormatArg reduces a
 * value to nil, boolean, number or text; formatArgs walks the format once, rebuilds the conversion
 * it meets as a small piece, converts the next argument through toNumber or toText and lets fmt
 * print it. %c and %q bypass fmt and are written directly. Arguments are taken strictly from left
 * to right, and failures leave through engine::raise.
 */
#include "framework/text_format.h"

#include <fmt/printf.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/error.h"

namespace qx {

FormatArg::FormatArg(const engine::Value& v) {
    // Nil leaves the variant on its first alternative, index 0, which typeName and toText read as
    // nil.
    if (v.isNil()) return;
    if (v.isBool()) v_ = v.asBool();
    else if (v.isNumber()) v_ = v.asNumber();
    else v_ = v.toString();
}

namespace {

// The case numbers follow the order of the alternatives in Storage, here and in toText, so
// reordering the variant means changing both.
const char* typeName(const FormatArg::Storage& s) {
    switch (s.index()) {
        case 0: return "nil";
        case 1: return "boolean";
        case 2: return "number";
        default: return "string";
    }
}

// Text converts only if all of it is a number, blanks around it aside: " 12 " gives 12, while
// "12abc" and "" give nothing. Nil and booleans never convert.
std::optional<double> toNumber(const FormatArg::Storage& s) {
    if (auto* d = std::get_if<double>(&s)) return *d;
    if (auto* str = std::get_if<std::string>(&s)) {
        // A numeric text converts, as in the runtime.
        const char* begin = str->c_str();
        char* end = nullptr;
        double d = std::strtod(begin, &end);
        if (end == begin) return std::nullopt;
        while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
        if (*end != '\0') return std::nullopt;
        return d;
    }
    return std::nullopt;
}

std::string toText(const FormatArg::Storage& s) {
    switch (s.index()) {
        case 0: return "nil";
        case 1: return std::get<bool>(s) ? "true" : "false";
        case 2: return engine::formatNumber(std::get<double>(s));
        default: return std::get<std::string>(s);
    }
}

// Wraps the text in double quotes and escapes what would end or break the literal: a"b becomes
// "a\"b", and a newline becomes a backslash followed by the real newline.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\') { out += '\\'; out += ch; }
        else if (ch == '\n') out += "\\\n";
        else if (ch == '\r') out += "\\r";
        else if (ch == '\0') out += "\\000";
        else out += ch;
    }
    return out + "\"";
}

[[noreturn]] void badArgument(size_t n, const std::string& why) {
    // Callers count arguments from 0 and the message counts from 1, so n = 0 reads as "#1".
    engine::raise("bad argument #" + std::to_string(n + 1) + " to 'format' (" + why + ")");
}

}  // namespace

// Example: "%03d" with 7.9 collects the piece "%03", truncates the number to 7, appends the d and
// prints "007". Arguments left over at the end are ignored.
std::string formatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    size_t next = 0;  // next argument
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        if (ch != '%') {
            out += ch;
            ++i;
            continue;
        }
        // Handled before the parser below, so "%%" uses up no argument.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::string piece = "%";
        size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ #0").find(format[j]) != std::string_view::npos)
            piece += format[j++];
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) piece += format[j++];
        if (j < format.size() && format[j] == '.') {
            piece += format[j++];
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) piece += format[j++];
        }
        while (j < format.size() && std::string_view("hlLjzt").find(format[j]) != std::string_view::npos)
            ++j;  // length modifiers mean nothing here
        // i still points at the percent sign here, so the message quotes the whole unfinished
        // tail: "50%" reports '%'.
        if (j >= format.size()) engine::raise("invalid conversion '" + std::string(format.substr(i)) + "' to 'format'");
        char conv = format[j];
        i = j + 1;
        // This comes before the conversion letter is checked, so an unknown letter with no
        // argument left reports the missing value.
        if (next >= args.size()) badArgument(next, "no value");
        const auto& arg = args[next].storage();
        size_t argNo = next++;
        try {
            switch (conv) {
                case 'd': case 'i': case 'c': case 'o': case 'u': case 'x': case 'X': {
                    auto d = toNumber(arg);
                    if (!d) badArgument(argNo, std::string("number expected, got ") + typeName(arg));
                    // Casting a double outside the range of long long is undefined; 9.2e18 lies
                    // just below its maximum of about 9.22e18. Infinity and NaN are refused here
                    // too.
                    if (!std::isfinite(*d) || std::fabs(*d) >= 9.2e18)
                        badArgument(argNo, "number has no integer representation");
                    long long v = static_cast<long long>(*d);  // truncates
                    piece += conv;
                    // Writes one byte, 65 giving "A"; flags, width and precision have no effect.
                    // The unsigned conversions further down reinterpret a negative number, so -1
                    // with %x prints sixteen f digits.
                    if (conv == 'c') out += static_cast<char>(v);
                    else if (conv == 'd' || conv == 'i') out += fmt::sprintf(piece, v);
                    else out += fmt::sprintf(piece, static_cast<unsigned long long>(v));
                    break;
                }
                case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A': {
                    auto d = toNumber(arg);
                    if (!d) badArgument(argNo, std::string("number expected, got ") + typeName(arg));
                    piece += conv;
                    out += fmt::sprintf(piece, *d);
                    break;
                }
                case 's':
                    piece += conv;
                    // Width and precision apply to the converted text: "%.3s" with "abcdef" gives
                    // "abc".
                    out += fmt::sprintf(piece, toText(arg));
                    break;
                case 'q':
                    out += quoted(toText(arg));
                    break;
                default:
                    engine::raise(std::string("invalid option '%") + conv + "' to 'format'");
            }
        } catch (const fmt::format_error& e) {
            // Turns fmt's own complaint about a piece into a script error, so callers meet one
            // kind of failure.
            engine::raise(std::string("invalid conversion '") + piece + "' to 'format' (" + e.what() + ")");
        }
    }
    return out;
}

}  // namespace qx
