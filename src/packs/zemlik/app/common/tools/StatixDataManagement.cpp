/*
 * Turns moments of play into analytics calls. The shape and slot reports look their event or page
 * name up in constant tables through static functions that return none for a bad key, and the
 * caller then either sends the entry or logs a warning. The two change counters work differently:
 * they are kept in the store, and just two of their values send an event.
 */
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"

#include <array>
#include <limits>
#include <map>

#include "framework/analytics.h"
#include "framework/store.h"
#include "host/app.h"

namespace zemlik {

namespace {

using Slots = std::array<StatixDataManagement::Event, 4>;

// Keyed by the lower-case shape name; the lookup is exact, so "Oval" finds nothing.
const std::map<std::string, StatixDataManagement::Event>& chooseEvents() {
    static const std::map<std::string, StatixDataManagement::Event> t = {
        {"oval", {"kpt003", "互动-选椭圆形"}},
        {"semicircle", {"kpt004", "互动-选半圆形"}},
        {"circle", {"kpt005", "互动-选圆形"}},
    };
    return t;
}

// Position in the array is the slot minus 1, and the ids do not run in slot order: for "oval",
// slot 1 is kpt006 but slot 2 is kpt009. Sorting the entries by id would report the wrong items.
const std::map<std::string, Slots>& playEvents() {
    static const std::map<std::string, Slots> t = {
        {"oval",
         {{{"kpt006", "椭圆-进入梨"}, {"kpt009", "椭圆-进入螃蟹"}, {"kpt008", "椭圆-进入仙人掌"}, {"kpt007", "椭圆-进入火龙果"}}}},
        {"semicircle",
         {{{"kpt010", "半圆-进入孔雀"}, {"kpt013", "半圆-进入瓢虫"}, {"kpt012", "半圆-进入刺猬"}, {"kpt011", "半圆-进入西瓜"}}}},
        {"circle",
         {{{"kpt014", "圆形-进入蜂窝"}, {"kpt017", "圆形-进入葵花籽"}, {"kpt016", "圆形-进入喷头"}, {"kpt015", "圆形-进入饼干"}}}},
    };
    return t;
}

// Lists the items in the same slot order as playEvents(), so one slot number means the same item
// in both tables. Reorder them together.
const std::map<std::string, std::array<const char*, 4>>& pages() {
    static const std::map<std::string, std::array<const char*, 4>> t = {
        {"oval", {"场景时长-椭圆梨", "场景时长-椭圆螃蟹", "场景时长-椭圆仙人掌", "场景时长-椭圆火龙果"}},
        {"semicircle", {"场景时长-半圆孔雀", "场景时长-半圆瓢虫", "场景时长-半圆刺猬", "场景时长-半圆西瓜"}},
        {"circle", {"场景时长-圆蜂窝", "场景时长-圆葵花籽", "场景时长-圆喷头", "场景时长-圆饼干"}},
    };
    return t;
}

// For enterPlayScene with "oval" and 5 the log reads: StatixData.enterPlayScene: no entry for
// shape "oval" slot 5; nothing sent. Without a slot that part is left out.
void unknown(const std::string& what, const std::string& sceneName, std::optional<int> slot = std::nullopt) {
    std::string line = "StatixData." + what + ": no entry for shape \"" + sceneName + "\"";
    if (slot) line += " slot " + std::to_string(*slot);
    host::app().engine.log.warn(line + "; nothing sent");
}

void send(const StatixDataManagement::Event& e) { qx::DA::sendEvent(e.id, e.label); }

}  // namespace

std::optional<StatixDataManagement::Event> StatixDataManagement::chooseItemEvent(const std::string& typeName) {
    auto it = chooseEvents().find(typeName);
    if (it == chooseEvents().end()) return std::nullopt;
    return it->second;
}

std::optional<StatixDataManagement::Event> StatixDataManagement::playSceneEvent(const std::string& sceneName,
                                                                                int itemID) {
    auto it = playEvents().find(sceneName);
    if (it == playEvents().end() || itemID < 1 || itemID > 4) return std::nullopt;
    // Slots count from 1 and the array from 0; the range test above keeps the index within 0..3,
    // and a negative itemID never reaches the cast to size_t.
    return it->second[size_t(itemID - 1)];
}

std::optional<std::string> StatixDataManagement::pageName(const std::string& sceneName, int index) {
    auto it = pages().find(sceneName);
    if (it == pages().end() || index < 1 || index > 4) return std::nullopt;
    return std::string(it->second[size_t(index - 1)]);
}

void StatixDataManagement::enterPageSelect() const { send({"kpt001", "选择-互动"}); }
void StatixDataManagement::enterMVScene() const { send({"kpt002", "选择-儿歌"}); }

void StatixDataManagement::chooseItem(const std::string& typeName) const {
    if (auto e = chooseItemEvent(typeName)) send(*e);
    else unknown("chooseItem", typeName);
}

void StatixDataManagement::enterPlayScene(const std::string& sceneName, int itemID) const {
    if (auto e = playSceneEvent(sceneName, itemID)) send(*e);
    else unknown("enterPlayScene", sceneName, itemID);
}

// Begin and end use the same page name, so a caller must pass the same shape and slot to both for
// them to pair up.
void StatixDataManagement::sendPageDuration(const std::string& sceneName, int index, bool isOver) const {
    auto page = pageName(sceneName, index);
    if (!page) return unknown("sendPageDuration", sceneName, index);
    if (isOver) qx::DA::sendPageEnd(*page);
    else qx::DA::sendPageBegin(*page);
}

void StatixDataManagement::count(const char* key, const char* first, const char* third) const {
    // The limit of INT_MAX - 1 on the value read leaves room for the + 1, so the sum cannot
    // overflow.
    int n = qx::ST::getInt(key, 0, 0, std::numeric_limits<int>::max() - 1) + 1;
    qx::ST::setNumber(key, n);
    // n is the count including this call: a stored 0 gives 1 and sends first, a stored 2 gives 3
    // and sends third. Other counts are stored without an event.
    if (n == 1) qx::DA::sendEvent(first);
    else if (n == 3) qx::DA::sendEvent(third);
}

void StatixDataManagement::changeShape() const { count(kChangeShapeKey, "kpt080", "kpt078"); }
void StatixDataManagement::changeTurntable() const { count(kChangeTurntableKey, "kpt081", "kpt079"); }

}  // namespace zemlik
