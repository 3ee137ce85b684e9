// Steps the counting pack's roads take between moments: frame by frame until something happens,
// so a moment falls right after the event it shows whatever the frames before it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game_support.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "support/road.h"

namespace number_test {

// Steps the road one frame at a time until pred holds (at most `limit` seconds); whether it did.
inline bool roadUntil(testing_support::Road& road, const std::function<bool()>& pred, double limit = 10) {
    for (int f = 0; f < int(limit * 60) && !pred(); ++f) road.frames(1);
    return pred();
}

// Until the sound with that id has been played once more than now.
inline bool roadUntilPlayed(testing_support::Road& road, const testing_support::Harness& h, const std::string& id,
                            double limit = 10) {
    int before = timesPlayed(h, id);
    return roadUntil(road, [&] { return timesPlayed(h, id) > before; }, limit);
}

// From the hub, once its touch is open: taps the building of that game and steps until the game's
// layer of that type runs; the layer, or none.
template <class Layer>
std::shared_ptr<Layer> roadIntoGame(testing_support::Road& road, testing_support::Harness& h, const std::string& key) {
    road.start();
    road.advance(1.05);
    auto hub = h.findType<number::select::Main>();
    if (!hub) return nullptr;
    road.tap(centreOf(*hub->buildings().at(key)));
    road.advance(0.2);
    return h.findType<Layer>();
}

}  // namespace number_test
