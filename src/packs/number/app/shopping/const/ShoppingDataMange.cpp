/*
 * Draws the rounds of the shopping game from bags of counts, kinds and shoppers kept in the app's
 * state, so the drawing goes on from one game to the next. getDate flips the shared family flag,
 * then takes a count and a kind from that family's bags and lists the other kinds as decoys. The
 * slot layouts are built on first use and kept in the same store.
 */
#include "packs/number/app/shopping/const/ShoppingDataMange.h"

#include <algorithm>
#include <optional>

#include "framework/bag.h"
#include "framework/random.h"
#include "host/app.h"

namespace number::shopping {

namespace {

struct ShoppingStore {
    // Empty means no family has been drawn yet, which a plain bool could not tell from false.
    std::optional<bool> isFish;
    qx::Bag<int> tenRandomVector{{6, 7, 8, 9, 10}};
    qx::Bag<int> fiveRandomVector{{1, 2, 3, 4, 5}};
    qx::Bag<std::string> fishRandomVector{ShoppingDataMange::fishKinds()};
    qx::Bag<std::string> otherRandomVector{ShoppingDataMange::otherKinds()};
    qx::Bag<std::string> animalRandomVector{ShoppingDataMange::animalKeys()};
    std::optional<std::vector<engine::Vec2>> fiveLayout, tenLayout;
};

ShoppingStore& store() { return host::app().state<ShoppingStore>(); }

// Returns a reference so that getDate can flip the stored flag in place.
bool& isFishFlag() {
    auto& s = store();
    if (!s.isFish) s.isFish = qx::RD::boolean();
    return *s.isFish;
}

std::vector<engine::Vec2> layout(std::initializer_list<engine::Vec2> points) {
    double ox = host::app().globals.X_OFFSET;
    std::vector<engine::Vec2> out;
    for (auto p : points) out.push_back({p.x + ox, p.y});
    return out;
}

}  // namespace

namespace ShoppingDataMange {

namespace {
// Count first, then kind; the decoys are the family's other kinds.
FamilyDate drawFamily(qx::Bag<int>& counts, qx::Bag<std::string>& kinds, const std::vector<std::string>& family) {
    FamilyDate d;
    d.number = counts.draw();
    d.kind = kinds.draw();
    // The drawn kind is taken out of the family's five, which leaves four decoys.
    d.vector = getotherVector(family, d.kind);
    return d;
}
}  // namespace

const std::vector<std::string>& fishKinds() {
    static const std::vector<std::string> k = {"betta", "grouper", "lobster", "puffer", "tropicalfish"};
    return k;
}
const std::vector<std::string>& otherKinds() {
    static const std::vector<std::string> k = {"corn", "eggplant", "milk", "tomato", "egg"};
    return k;
}
const std::vector<std::string>& animalKeys() {
    static const std::vector<std::string> k = {"nuvanuva", "dobo", "walima", "monkey"};
    return k;
}

std::vector<std::string> getotherVector(const std::vector<std::string>& list, const std::string& item) {
    auto out = list;
    if (auto it = std::find(out.begin(), out.end(), item); it != out.end()) out.erase(it);
    return out;
}

FamilyDate getFishDate() {
    auto& s = store();
    return drawFamily(s.tenRandomVector, s.fishRandomVector, fishKinds());
}

FamilyDate getOtherDate() {
    auto& s = store();
    return drawFamily(s.fiveRandomVector, s.otherRandomVector, otherKinds());
}

ShoppingDate getDate() {
    bool& fish = isFishFlag();
    // Flipped before the draw: a first random true makes the rounds other, fish, other. With three
    // rounds a game, the next game then starts with fish.
    fish = !fish;
    auto d = fish ? getFishDate() : getOtherDate();
    return {fish ? "fish" : "other", d.kind, d.number, d.vector};
}

bool isFish() { return isFishFlag(); }

std::string getRandomAnimal() { return store().animalRandomVector.draw(); }

const std::vector<engine::Vec2>& fnGetPointByNameAndNumber(int number) {
    auto& s = store();
    // A count of 5 gets the five-slot layout and a count of 6 the ten-slot one, so there can be
    // more slots than wanted goods.
    if (number > 5) {
        if (!s.tenLayout)
            s.tenLayout = layout({{438, 410}, {569, 410}, {703, 410}, {438, 210}, {569, 210}, {703, 210},
                                  {307, 410}, {307, 210}, {842, 410}, {842, 210}});
        return *s.tenLayout;
    }
    if (!s.fiveLayout) s.fiveLayout = layout({{549, 260}, {418, 260}, {683, 260}, {287, 260}, {822, 260}});
    return *s.fiveLayout;
}

void ctor() { fnForInit(); }
void fnForInit() {}
void onDestructor() {}

}  // namespace ShoppingDataMange

}  // namespace number::shopping
