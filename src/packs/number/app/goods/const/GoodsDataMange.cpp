/*
 * Holds the one goods record in the app's state and turns a number of goods into shelf points. The
 * record must be set before requireGoodsData is called, while the point lookup works from fixed
 * tables and needs no record.
 */
#include "packs/number/app/goods/const/GoodsDataMange.h"

#include <map>

#include "engine/error.h"
#include "host/app.h"

namespace number::goods {

namespace {

struct GoodsStore {
    std::optional<GoodsData> goodsData;
};

GoodsStore& store() { return host::app().state<GoodsStore>(); }

using Row = std::vector<double>;
// Per count: the x of the upper row and of the lower row.
struct TwoRows {
    Row upper, lower;
};

// Row index is count minus one, and the two rows together hold exactly count entries: seven goods
// give three above and four below.
const std::vector<TwoRows>& fishRows() {
    static const std::vector<TwoRows> rows = {
        {{534}, {}},
        {{443, 623}, {}},
        {{443, 623}, {534}},
        {{443, 623}, {443, 623}},
        {{391, 534, 681}, {443, 623}},
        {{391, 534, 681}, {391, 534, 681}},
        {{391, 534, 681}, {323, 460, 600, 745}},
        {{323, 460, 600, 745}, {323, 460, 600, 745}},
        {{323, 460, 600, 745}, {272, 403, 534, 668, 807}},
        {{272, 403, 534, 668, 807}, {272, 403, 534, 668, 807}},
    };
    return rows;
}

const std::vector<Row>& otherRows() {
    static const std::vector<Row> rows = {
        {534},
        {443, 623},
        {391, 534, 681},
        {363, 496, 644, 788},
        {272, 403, 534, 668, 807},
    };
    return rows;
}

constexpr double kFishUpperY = 410;
constexpr double kFishLowerY = 210;
constexpr double kOtherY = 260;

}  // namespace

namespace GoodsDataMange {

void setGoodsData(const GoodsData& data) { store().goodsData = data; }

// This refers to the stored optional itself, so a later setGoodsData or reset changes what the
// caller sees.
const std::optional<GoodsData>& getGoodsData() { return store().goodsData; }

const GoodsData& requireGoodsData() {
    const auto& data = store().goodsData;
    if (!data) engine::raise("GoodsDataMange: no goodsData has been handed over");
    return *data;
}

void reset() { store().goodsData.reset(); }

// Upper points come before lower ones, and callers get them in that order. For "fish" and 3 the
// result is (443, 410), (623, 410), (534, 210).
std::optional<std::vector<engine::Vec2>> fnGetPointByNameAndNumber(const std::string& layout, int count) {
    std::vector<engine::Vec2> out;
    if (layout == "fish") {
        const auto& rows = fishRows();
        // Testing for less than 1 first matters, because a negative count cast to size_t would
        // become a huge number.
        if (count < 1 || size_t(count) > rows.size()) return std::nullopt;
        const auto& entry = rows[size_t(count - 1)];
        for (double x : entry.upper) out.push_back({x, kFishUpperY});
        for (double x : entry.lower) out.push_back({x, kFishLowerY});
        return out;
    }
    if (layout == "other") {
        const auto& rows = otherRows();
        if (count < 1 || size_t(count) > rows.size()) return std::nullopt;
        for (double x : rows[size_t(count - 1)]) out.push_back({x, kOtherY});
        return out;
    }
    return std::nullopt;
}

void fnForInit() {}
void onDestructor() {}

}  // namespace GoodsDataMange

}  // namespace number::goods
