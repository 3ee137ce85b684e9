// The goods hand-over record: what a farm game gives the shelf-stocking game.
#pragma once
#include <optional>
#include <string>

#include "engine/value.h"

namespace number {

struct GoodsData {
    std::string sceneName;  // the farm game that made it: "chicken", "cow", "fish" or "plant"
    std::string kind;       // the goods kind ("egg", "milk", a fish or a plant kind)
    int number = 0;         // how many goods go on the shelf
    bool operator==(const GoodsData&) const = default;
};

// A new record with exactly these fields; checks nothing.
GoodsData goodsData(std::string sceneName, std::string kind, int number);

// As a scene-parameter value: a map {sceneName, kind, number}.
engine::Value toValue(const GoodsData& data);
// Back from a value made by toValue (or a map with the same fields); nullopt for anything else.
std::optional<GoodsData> goodsDataFrom(const engine::Value& value);
// The scene parameters a farm game hands to "goods": {goodsData = record}.
engine::Value goodsSceneParams(const GoodsData& data);

}  // namespace number
