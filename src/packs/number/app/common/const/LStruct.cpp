/*
 * Packs a goods record into an engine value for a scene change and unpacks it again with checks.
 * goodsSceneParams nests the map from toValue under "goodsData", and goodsDataFrom expects that
 * inner map, not the outer one.
 */
#include "packs/number/app/common/const/LStruct.h"

#include <cmath>

namespace number {

GoodsData goodsData(std::string sceneName, std::string kind, int number) {
    return GoodsData{std::move(sceneName), std::move(kind), number};
}

engine::Value toValue(const GoodsData& data) {
    return engine::ValueMap{{"sceneName", data.sceneName}, {"kind", data.kind}, {"number", data.number}};
}

std::optional<GoodsData> goodsDataFrom(const engine::Value& value) {
    if (!value.isMap()) return std::nullopt;
    const auto& scene = value["sceneName"];
    const auto& kind = value["kind"];
    const auto& count = value["number"];
    if (!scene.isString() || !kind.isString() || !count.isNumber()) return std::nullopt;
    // A count of 3 passes and 2.5 is refused; -2 passes too, since only wholeness and range are
    // checked.
    double n = count.asNumber();
    // Checked before the conversion: a count outside int has no integer (undefined behaviour).
    if (!std::isfinite(n) || n != std::floor(n) || std::abs(n) > 2147483647.0) return std::nullopt;
    return GoodsData{scene.asString(), kind.asString(), int(n)};
}

engine::Value goodsSceneParams(const GoodsData& data) { return engine::ValueMap{{"goodsData", toValue(data)}}; }

}  // namespace number
