/*
 * Reads property lists in two independent parts: an XML tree turned into nested Values by
 * recursion, and brace strings read by a cursor that shrinks a string_view. Both use one number
 * reader, so the same number syntax holds in each. Failure travels up as an empty optional:
 * convert writes the reason where it fails, its callers pass the empty result on, and parsePlist
 * copies the reason out when asked. The brace parsers give no reason.
 */
#include "engine/plist.h"

#include <tinyxml2.h>

#include <cctype>
#include <charconv>
#include <cstring>

namespace engine {

namespace {

using tinyxml2::XMLElement;

// GetText returns null for an element without text, such as an empty string element, which becomes
// an empty string here.
std::string textOf(const XMLElement& e) {
    const char* t = e.GetText();
    return t ? t : "";
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// std::from_chars takes neither leading blanks nor a plus sign, so both go first. The end check
// refuses leftovers: "12px" gives nullopt, not 12. "inf" and "nan" do parse, so a result need not
// be finite.
std::optional<double> number(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return d;
}

std::optional<Value> convert(const XMLElement& e, std::string& error) {
    const char* tag = e.Name();
    if (!std::strcmp(tag, "dict")) {
        ValueMap map;
        for (const XMLElement* k = e.FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0) {
                error = std::string("expected <key> in <dict>, found <") + k->Name() + ">";
                return std::nullopt;
            }
            const XMLElement* v = k->NextSiblingElement();
            if (!v) {
                error = "key '" + textOf(*k) + "' has no value";
                return std::nullopt;
            }
            auto value = convert(*v, error);
            if (!value) return std::nullopt;
            // A repeated key overwrites the earlier value.
            map[textOf(*k)] = std::move(*value);
            // Moves onto the value, so that the loop's own step lands on the next key.
            k = v;
        }
        return Value(std::move(map));
    }
    if (!std::strcmp(tag, "array")) {
        ValueList list;
        for (const XMLElement* c = e.FirstChildElement(); c; c = c->NextSiblingElement()) {
            auto value = convert(*c, error);
            if (!value) return std::nullopt;
            list.push_back(std::move(*value));
        }
        return Value(std::move(list));
    }
    if (!std::strcmp(tag, "string") || !std::strcmp(tag, "date")) return Value(textOf(e));
    if (!std::strcmp(tag, "integer") || !std::strcmp(tag, "real")) {
        // Integers become doubles too, so beyond 2^53 they can lose their last digits.
        if (auto d = number(textOf(e))) return Value(*d);
        error = std::string("bad <") + tag + "> '" + textOf(e) + "'";
        return std::nullopt;
    }
    if (!std::strcmp(tag, "true")) return Value(true);
    if (!std::strcmp(tag, "false")) return Value(false);
    if (!std::strcmp(tag, "data")) {
        std::string compact;
        for (char c : textOf(e))
            if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
        return Value(std::move(compact));
    }
    error = std::string("unknown element <") + tag + ">";
    return std::nullopt;
}

// A tiny cursor over "{...}" text.
struct Scanner {
    // The unread rest; it only views the caller's text, which must outlive the scanner.
    std::string_view s;
    void blanks() {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    }
    bool eat(char c) {
        blanks();
        if (s.empty() || s.front() != c) return false;
        s.remove_prefix(1);
        return true;
    }
    // Takes everything up to the next comma or brace and leaves that mark for eat: from "3, 4}" it
    // reads 3 and leaves ", 4}".
    std::optional<double> num() {
        blanks();
        size_t n = 0;
        while (n < s.size() && s[n] != ',' && s[n] != '}' && s[n] != '{') ++n;
        auto d = number(s.substr(0, n));
        s.remove_prefix(n);
        return d;
    }
    std::optional<Vec2> pair() {
        if (!eat('{')) return std::nullopt;
        auto a = num();
        if (!a || !eat(',')) return std::nullopt;
        auto b = num();
        if (!b || !eat('}')) return std::nullopt;
        return Vec2{*a, *b};
    }
    bool done() {
        blanks();
        return s.empty();
    }
};

}  // namespace

std::optional<Value> parsePlist(std::string_view xml, std::string* error) {
    std::string why;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        why = std::string("malformed plist: ") + (doc.ErrorStr() ? doc.ErrorStr() : "parse error");
    } else {
        const XMLElement* top = doc.RootElement();
        // The plist wrapper is optional: a bare dict or other known element as root is converted
        // directly.
        if (top && !std::strcmp(top->Name(), "plist")) top = top->FirstChildElement();
        if (!top) {
            why = "empty plist";
        } else if (auto value = convert(*top, why)) {
            return value;
        }
    }
    if (error) *error = why;
    return std::nullopt;
}

std::optional<Vec2> parsePlistPoint(std::string_view text) {
    Scanner sc{text};
    auto p = sc.pair();
    // Text after the closing brace is an error, so "{1,2}x" gives nullopt.
    if (!p || !sc.done()) return std::nullopt;
    return p;
}

std::optional<Size> parsePlistSize(std::string_view text) {
    auto p = parsePlistPoint(text);
    if (!p) return std::nullopt;
    return Size{p->x, p->y};
}

std::optional<Rect> parsePlistRect(std::string_view text) {
    Scanner sc{text};
    if (!sc.eat('{')) return std::nullopt;
    auto origin = sc.pair();
    if (!origin || !sc.eat(',')) return std::nullopt;
    auto size = sc.pair();
    if (!size || !sc.eat('}') || !sc.done()) return std::nullopt;
    return Rect{origin->x, origin->y, size->x, size->y};
}

}  // namespace engine
