/*
 * Answers questions about goods kinds by comparing plain id strings: whether one is known, its
 * family, its image path and its lift. The functions hold no changing state, so they can be called
 * in any order.
 */
#include "packs/number/app/goods/config/GoodsKinds.h"

#include <algorithm>

#include <fmt/format.h>

namespace number::goods {

const std::vector<std::string>& goodsKinds() {
    static const std::vector<std::string> kinds = {"betta", "grouper", "lobster", "puffer", "tropicalfish",
                                                   "corn",  "eggplant", "tomato", "milk",   "egg"};
    return kinds;
}

bool isGoodsKind(const std::string& kind) {
    const auto& k = goodsKinds();
    return std::find(k.begin(), k.end(), kind) != k.end();
}

// The fish ids are listed here a second time, so a new fish kind must be added to both lists.
GoodsFamily goodsFamily(const std::string& kind) {
    static const std::vector<std::string> fish = {"betta", "grouper", "lobster", "puffer", "tropicalfish"};
    return std::find(fish.begin(), fish.end(), kind) != fish.end() ? GoodsFamily::Fish : GoodsFamily::Other;
}

std::string layoutNameForScene(const std::string& sceneName) { return sceneName == "fish" ? "fish" : "other"; }

// The kind is not checked: "egg" with "_light" gives "goods/good/show/egg_light.png".
std::string getGoodImgPath(const std::string& kind, const std::string& suffix) {
    return fmt::format("goods/good/show/{}{}.png", kind, suffix);
}

double kindLift(const std::string& kind) { return kind == "milk" ? 15 : 0; }

}  // namespace number::goods
