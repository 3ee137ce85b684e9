/*
 * Implements a value that holds one of several kinds of data in a variant, with nil as the empty
 * kind. The as methods raise an error naming both types when the kind does not match, whereas
 * const lookup by key or index gives nil, so callers can probe nested data without testing each
 * level. typeName, toString and the comparison switch on the variant's index, so their case
 * numbers depend on the order of its alternatives.
 */
#include "engine/value.h"

#include <cmath>
#include <cstdio>

#include "engine/error.h"

namespace engine {

namespace {
const Value& nilValue() {
    static const Value nil;
    return nil;
}
[[noreturn]] void typeError(const char* want, const Value& v) {
    raise(std::string("bad value: ") + want + " expected, got " + v.typeName());
}
}  // namespace

std::string formatNumber(double d) {
    if (std::isnan(d)) return d > 0 ? "nan" : "-nan";
    if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
    char buf[64];
    // Whole numbers below 1e15 print in full: 1e14 gives 100000000000000, where the other format
    // would give 1e+14. Negative zero loses its sign.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", d);
        if (std::string(buf) == "-0") return "0";
    } else {
        // Fourteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
        std::snprintf(buf, sizeof buf, "%.14g", d);
    }
    return buf;
}

bool Value::asBool() const {
    if (!isBool()) typeError("boolean", *this);
    return std::get<bool>(v_);
}
double Value::asNumber() const {
    if (!isNumber()) typeError("number", *this);
    return std::get<double>(v_);
}
int Value::asInt() const {
    double d = asNumber();
    // Checked before the conversion: a value outside int has no integer (undefined behaviour).
    if (!(d > -2147483648.5 && d < 2147483647.5)) raise("number " + formatNumber(d) + " is out of range for a whole number");
    // Rounds halves away from zero, 2.5 to 3 and -2.5 to -3. NaN fails the comparison above and
    // has already raised.
    return static_cast<int>(std::lround(d));
}
const std::string& Value::asString() const {
    if (!isString()) typeError("string", *this);
    return std::get<std::string>(v_);
}
Vec2 Value::asPoint() const {
    if (isPoint()) return std::get<Vec2>(v_);
    if (isMap() && (*this)["x"].isNumber() && (*this)["y"].isNumber())
        return {(*this)["x"].asNumber(), (*this)["y"].asNumber()};
    typeError("point", *this);
}
const ValueList& Value::asList() const {
    if (!isList()) typeError("list", *this);
    return *std::get<std::shared_ptr<ValueList>>(v_);
}
ValueList& Value::asList() {
    if (!isList()) typeError("list", *this);
    // Other values may hold the same pointer, and a change made through this reference shows in
    // them too.
    return *std::get<std::shared_ptr<ValueList>>(v_);
}
const ValueMap& Value::asMap() const {
    if (!isMap()) typeError("map", *this);
    return *std::get<std::shared_ptr<ValueMap>>(v_);
}
ValueMap& Value::asMap() {
    if (!isMap()) typeError("map", *this);
    return *std::get<std::shared_ptr<ValueMap>>(v_);
}
const ValueFn& Value::asFunction() const {
    if (!isFunction()) typeError("function", *this);
    return *std::get<std::shared_ptr<ValueFn>>(v_);
}
std::shared_ptr<Node> Value::asNode() const {
    if (!isNode()) typeError("node", *this);
    return std::get<std::shared_ptr<Node>>(v_);
}
std::shared_ptr<const void> Value::asOpaque() const {
    if (!isOpaque()) typeError("userdata", *this);
    return std::get<std::shared_ptr<const void>>(v_);
}

std::shared_ptr<const Action> Value::asAction() const {
    if (!isAction()) typeError("action", *this);
    return std::get<std::shared_ptr<const Action>>(v_);
}

const Value& Value::operator[](const std::string& key) const {
    // Never inserts: a missing key and a value that is no map both give nil, so chained lookups
    // end in nil rather than an error.
    if (!isMap()) return nilValue();
    const auto& m = *std::get<std::shared_ptr<ValueMap>>(v_);
    auto it = m.find(key);
    return it == m.end() ? nilValue() : it->second;
}
Value& Value::operator[](const std::string& key) {
    // A nil value becomes an empty map, so assigning to v["a"]["b"] builds both levels; other
    // kinds that are not maps raise. A missing key is inserted, even by a mere read.
    if (isNil()) v_ = std::make_shared<ValueMap>();
    return asMap()[key];
}
// A key present but nil counts as absent, which matters because the mutable lookup can create one.
bool Value::has(const std::string& key) const { return isMap() && asMap().count(key) && !asMap().at(key).isNil(); }
const Value& Value::at(size_t i) const {
    if (!isList()) return nilValue();
    const auto& l = asList();
    return i < l.size() ? l[i] : nilValue();
}
size_t Value::size() const {
    if (isList()) return asList().size();
    if (isMap()) return asMap().size();
    return 0;
}

const char* Value::typeName() const {
    switch (v_.index()) {
        case 0: return "nil";
        case 1: return "boolean";
        case 2: return "number";
        case 3: return "string";
        case 4: return "point";
        case 5: case 6: return "table";
        case 7: return "function";
        case 8: return "userdata";
        default: return "userdata";
    }
}

std::string Value::toString() const {
    char buf[64];
    switch (v_.index()) {
        case 0: return "nil";
        case 1: return std::get<bool>(v_) ? "true" : "false";
        case 2: return formatNumber(std::get<double>(v_));
        case 3: return std::get<std::string>(v_);
        case 4: {
            auto p = std::get<Vec2>(v_);
            std::string out = "(";
            out += formatNumber(p.x);
            out += ", ";
            out += formatNumber(p.y);
            out += ')';
            return out;
        }
        default: {
            const void* addr = nullptr;
            std::visit([&](const auto& x) {
                // Only the kinds held by pointer have get, so the address is that of the shared
                // object and two values sharing it print alike.
                if constexpr (requires { x.get(); }) addr = static_cast<const void*>(x.get());
            }, v_);
            std::snprintf(buf, sizeof buf, "%s: %p", typeName(), addr);
            return buf;
        }
    }
}

bool Value::operator==(const Value& o) const {
    if (v_.index() != o.v_.index()) return false;
    switch (v_.index()) {
        case 0: return true;
        case 1: return std::get<bool>(v_) == std::get<bool>(o.v_);
        case 2: return std::get<double>(v_) == std::get<double>(o.v_);
        case 3: return std::get<std::string>(v_) == std::get<std::string>(o.v_);
        case 4: return std::get<Vec2>(v_) == std::get<Vec2>(o.v_);
        // Lists and maps compare by contents, entry by entry, even when they are separate objects.
        case 5: return *std::get<5>(v_) == *std::get<5>(o.v_);
        case 6: return *std::get<6>(v_) == *std::get<6>(o.v_);
        // The remaining kinds compare as pointers, so two functions are equal only when they share
        // one object.
        default: return v_ == o.v_ ? true : false;
    }
}

}  // namespace engine
