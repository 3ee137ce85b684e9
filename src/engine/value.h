// One small dynamic value for the generic edges: scene parameters, native-bridge records,
// analytics labels, channel config answers and step lists written as data.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;
class Action;
class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using ValueFn = std::function<void()>;

class Value {
public:
    using Storage = std::variant<std::monostate, bool, double, std::string, Vec2, std::shared_ptr<ValueList>,
                                 std::shared_ptr<ValueMap>, std::shared_ptr<ValueFn>, std::shared_ptr<Node>,
                                 std::shared_ptr<const void>, std::shared_ptr<const Action>>;

    Value() = default;
    Value(std::nullopt_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<double>(i)) {}
    Value(long i) : v_(static_cast<double>(i)) {}
    Value(long long i) : v_(static_cast<double>(i)) {}
    Value(unsigned i) : v_(static_cast<double>(i)) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Vec2 p) : v_(p) {}
    Value(ValueList l) : v_(std::make_shared<ValueList>(std::move(l))) {}
    Value(ValueMap m) : v_(std::make_shared<ValueMap>(std::move(m))) {}
    Value(ValueFn f) : v_(std::make_shared<ValueFn>(std::move(f))) {}
    template <class N, class = std::enable_if_t<std::is_base_of_v<Node, N>>>
    Value(std::shared_ptr<N> n) : v_(std::static_pointer_cast<Node>(std::move(n))) {}
    // Any other shared object (a record of a pack), kept opaque.
    static Value opaque(std::shared_ptr<const void> p) { Value v; v.v_ = std::move(p); return v; }
    // An action description standing as a step of a step list.
    static Value action(std::shared_ptr<const Action> a) { Value v; v.v_ = std::move(a); return v; }

    bool isNil() const { return std::holds_alternative<std::monostate>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isPoint() const { return std::holds_alternative<Vec2>(v_); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<ValueList>>(v_); }
    bool isMap() const { return std::holds_alternative<std::shared_ptr<ValueMap>>(v_); }
    bool isFunction() const { return std::holds_alternative<std::shared_ptr<ValueFn>>(v_); }
    bool isNode() const { return std::holds_alternative<std::shared_ptr<Node>>(v_); }
    bool isOpaque() const { return std::holds_alternative<std::shared_ptr<const void>>(v_); }
    bool isAction() const { return std::holds_alternative<std::shared_ptr<const Action>>(v_); }
    // Script truth: only nil and false are false.
    bool truthy() const { return !isNil() && !(isBool() && !std::get<bool>(v_)); }

    // Typed reads; a wrong type is a script error.
    bool asBool() const;
    double asNumber() const;
    int asInt() const;
    const std::string& asString() const;
    Vec2 asPoint() const;  // a point, or a map with x and y
    const ValueList& asList() const;
    ValueList& asList();
    const ValueMap& asMap() const;
    ValueMap& asMap();
    const ValueFn& asFunction() const;
    std::shared_ptr<Node> asNode() const;
    std::shared_ptr<const void> asOpaque() const;
    std::shared_ptr<const Action> asAction() const;

    // Map access: missing keys read as nil.
    const Value& operator[](const std::string& key) const;
    Value& operator[](const std::string& key);  // makes the value a map when nil
    bool has(const std::string& key) const;
    // List access, 0-based; out of range reads as nil.
    const Value& at(size_t i) const;
    size_t size() const;

    std::optional<double> number() const { return isNumber() ? std::optional(std::get<double>(v_)) : std::nullopt; }
    std::optional<std::string> string() const {
        return isString() ? std::optional(std::get<std::string>(v_)) : std::nullopt;
    }

    // The text the script runtime would print for this value.
    std::string toString() const;
    const char* typeName() const;
    const Storage& storage() const { return v_; }

    bool operator==(const Value& o) const;

private:
    Storage v_;
};

// Number printing as the script runtime does it: whole numbers without a fraction, others "%.14g".
std::string formatNumber(double d);

}  // namespace engine
