// The ten goods kinds, their families and the rule for their images (shared with the shopping game).
#pragma once
#include <string>
#include <vector>

namespace number::goods {

enum class GoodsFamily { Fish, Other };

// Kind ids in list order: the five fish, then the other goods.
const std::vector<std::string>& goodsKinds();
bool isGoodsKind(const std::string& kind);
// "fish" kinds come from the fish game; every other kind (and an unknown one) is Other.
GoodsFamily goodsFamily(const std::string& kind);
// The layout and shelf name for a finished farm game: "fish" after the fish game, else "other".
std::string layoutNameForScene(const std::string& sceneName);

// The three image roles of a kind and their suffixes.
namespace PATH_TYPES {
constexpr const char* img = "";
constexpr const char* light = "_light";
constexpr const char* line = "_line";
}  // namespace PATH_TYPES

// "goods/good/show/<kind><suffix>.png"
std::string getGoodImgPath(const std::string& kind, const std::string& suffix = PATH_TYPES::img);

// How much higher than its point an item of the kind stands ("milk" stands 15 higher).
double kindLift(const std::string& kind);

}  // namespace number::goods
