// T: list and map helpers. Positions are 1-based here, as callers count them.
// T::random of an empty list is a script error (there is no entry to give).
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/error.h"
#include "framework/random.h"

namespace qx::T {

// Position (from 1) of the first entry equal to v.
template <class Item, class Wanted>
std::optional<int> indexOf(const std::vector<Item>& list, const Wanted& v) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == v) return int(i + 1);
    return std::nullopt;
}

template <class Container>
bool isEmpty(const Container& c) {
    return c.empty();
}

// A random entry (a copy).
template <class Item>
Item random(const std::vector<Item>& list) {
    if (list.empty()) engine::raise("T.random: the list is empty");
    auto i = uniformInt(engine::Context::current().rng, 0, int64_t(list.size()) - 1);
    return list[size_t(i)];
}

// A random position from 1; nullopt for an empty list.
template <class Item>
std::optional<int> randomIndex(const std::vector<Item>& list) {
    if (list.empty()) return std::nullopt;
    return int(uniformInt(engine::Context::current().rng, 1, int64_t(list.size())));
}

// Puts src's entries into dst: entry i of src replaces entry i of dst, the rest is appended.
template <class Item>
void copyTable(std::vector<Item>& dst, const std::vector<Item>& src) {
    for (size_t i = 0; i < src.size(); ++i) {
        if (i < dst.size()) dst[i] = src[i];
        else dst.push_back(src[i]);
    }
}
template <class Key, class Item, class Cmp>
void copyTable(std::map<Key, Item, Cmp>& dst, const std::map<Key, Item, Cmp>& src) {
    for (auto& [k, v] : src) dst[k] = v;
}

template <class Key, class Item, class Cmp, class Wanted>
bool containsKey(const std::map<Key, Item, Cmp>& map, const Wanted& key) {
    return map.find(key) != map.end();
}
// A list's keys are its positions from 1.
template <class Item>
bool containsKey(const std::vector<Item>& list, int position) {
    return position >= 1 && size_t(position) <= list.size();
}

template <class Item, class Wanted>
bool containsValue(const std::vector<Item>& list, const Wanted& v) {
    return indexOf(list, v).has_value();
}
template <class Key, class Item, class Cmp, class Wanted>
bool containsValue(const std::map<Key, Item, Cmp>& map, const Wanted& v) {
    for (auto& [k, item] : map)
        if (item == v) return true;
    return false;
}

template <class Key, class Item, class Cmp>
std::vector<Key> keys(const std::map<Key, Item, Cmp>& map) {
    std::vector<Key> out;
    out.reserve(map.size());
    for (auto& [k, v] : map) out.push_back(k);
    return out;
}

template <class Container>
int count(const Container& c) {
    return int(c.size());
}

// A shuffled copy (every order equally likely).
template <class Item>
std::vector<Item> randomTable(const std::vector<Item>& list) {
    std::vector<Item> out = list;
    auto& rng = engine::Context::current().rng;
    for (size_t i = out.size(); i > 1; --i) {
        auto j = size_t(uniformInt(rng, 0, int64_t(i) - 1));
        std::swap(out[i - 1], out[j]);
    }
    return out;
}

// Entry at a position from 1; a script error outside 1..size.
template <class Item>
const Item& at(const std::vector<Item>& list, int position) {
    if (position < 1 || size_t(position) > list.size())
        engine::raise("T.at: position " + std::to_string(position) + " outside 1.." + std::to_string(list.size()));
    return list[size_t(position - 1)];
}

}  // namespace qx::T
