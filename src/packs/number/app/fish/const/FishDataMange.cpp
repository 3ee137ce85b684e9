/*
 * Holds the fish game's draws in the app state: the wanted kind, the other kinds, the number and
 * the points where fish appear. ctor prepares the bags and then calls fnForInit, which draws for
 * the new game. The getters read the result, except getFishOther and getFishPoint, which take a
 * new draw on each call.
 */
#include "packs/number/app/fish/const/FishDataMange.h"

#include <algorithm>

#include "engine/context.h"
#include "engine/error.h"
#include "framework/bag.h"
#include "framework/screen_size.h"
#include "host/app.h"
#include "packs/number/app/fish/config/FishKindConfig.h"

namespace number::fish::FishDataMange {

namespace {

struct FishData {
    qx::Bag<std::string> fishRandomVector{FishKindConfig::keys(), qx::Bag<std::string>::Refill::Manual};
    std::string fishObjName;
    std::vector<std::string> fishOtherVector;
    qx::Bag<std::string> fishOtherRandomVector;
    int number = kNumbers[0];
    std::vector<engine::Vec2> points;  // empty until the first use
    qx::Bag<engine::Vec2> fishPoints;
};

FishData& data() {
    auto& d = host::app().state<FishData>();
    // The points need the screen width and Y_FACTOR, so they are worked out on first use and then
    // kept. They alternate between 200 left of the screen and 200 right of it.
    if (d.points.empty()) {
        double w = qx::V::w(), yFactor = host::app().globals.Y_FACTOR;
        d.points = {{-200, 80}, {w + 200, 80}, {-200, 120}, {w + 200, 120}, {-200, 150 * yFactor}, {w + 200, 150 * yFactor}};
        d.fishPoints.setModel(d.points);
    }
    return d;
}

}  // namespace

void ctor() {
    auto& d = data();
    d.fishPoints.clear();
    d.fishOtherRandomVector.clear();
    // This bag refills only by hand, so it must hold something before fnForInit draws. It is not
    // cleared like the other two, so its remaining kinds carry over to the next game.
    if (d.fishRandomVector.empty()) d.fishRandomVector.refill();
    fnForInit();
}

void fnForInit() {
    auto& d = data();
    d.fishObjName = d.fishRandomVector.draw();
    d.fishOtherVector.clear();
    for (const auto& k : FishKindConfig::keys())
        if (k != d.fishObjName) d.fishOtherVector.push_back(k);
    // Set after the loop, so the bag holds the four kinds other than the wanted one.
    d.fishOtherRandomVector.setModel(d.fishOtherVector);
    d.number = randomNumber();
}

const std::string& getFishObjName() { return data().fishObjName; }
int getNumber() { return data().number; }
const std::vector<std::string>& getFishOtherKinds() { return data().fishOtherVector; }
std::string getFishOther() { return data().fishOtherRandomVector.draw(); }
engine::Vec2 getFishPoint() { return data().fishPoints.draw(); }
const std::vector<engine::Vec2>& spawnPoints() { return data().points; }
const std::vector<std::string>& wantedBag() { return data().fishRandomVector.items(); }

int randomNumber() {
    int index = host::app().globals.CYCLE_SCENE_COUNT;
    // A count of 0 is read as 1 and 7 as 5, which keeps the index within 0..4.
    int clamped = std::clamp(index, 1, 5);
    if (clamped != index)
        engine::Context::current().log.warn(std::string(TAG) + ": CYCLE_SCENE_COUNT " + std::to_string(index) +
                                            " is outside 1..5; using " + std::to_string(clamped));
    return kNumbers[clamped - 1];
}

std::vector<engine::Vec2> getClearFishPoint(int count) {
    struct Layout {
        std::vector<double> rows;
    };
    static const Layout layouts[] = {
        {{340, 230, 120}},
        {{362, 268, 174, 80}},
        {{362, 268, 174, 80}},
        {{358, 288, 218, 148, 78}},
        {{358, 288, 218, 148, 78}},
    };
    if (count < 6 || count > 10) engine::raise(std::string(TAG) + ": no catch-frame layout for " + std::to_string(count));
    const auto& rows = layouts[count - 6].rows;
    std::vector<engine::Vec2> out;
    // Two fish share a row: for a count of 7, fish 1 to 6 fill three rows at x 812 and 905, and
    // fish 7 sits alone at x 857, y 80.
    for (int k = 1; k <= count; ++k) {
        double y = rows[size_t((k - 1) / 2)];
        bool alone = k == count && count % 2 == 1;
        out.push_back({alone ? 857.0 : (k % 2 == 1 ? 812.0 : 905.0), y});
    }
    return out;
}

void onDestructor() {}

}  // namespace number::fish::FishDataMange
