// The goods game's record keeper: the goodsData record handed over by the last farm game (kept for
// the whole app run, replaced by the next one) and the shelf-slot layouts for every count.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "packs/number/app/common/const/LStruct.h"

namespace number::goods {

namespace GoodsDataMange {

constexpr const char* TAG = "GoodsDataMange";

// Stores the record; the goods scene calls this before the goods layer renders.
void setGoodsData(const GoodsData& data);
// The stored record, or none before the first setGoodsData.
const std::optional<GoodsData>& getGoodsData();
// The stored record; a script error when there is none.
const GoodsData& requireGoodsData();
// Forgets the record (tests).
void reset();

// The ordered slot points of a count in a layout ("fish": 1 to 10, "other": 1 to 5), in design
// coordinates before the screen offsets; none for a count or a layout that has no entry.
std::optional<std::vector<engine::Vec2>> fnGetPointByNameAndNumber(const std::string& layout, int count);

// The same hooks as the other games' data managers; they do nothing.
void fnForInit();
void onDestructor();

}  // namespace GoodsDataMange

}  // namespace number::goods
