// Steps the counting pack's roads take between moments: frame by frame until something happens,
// so a moment falls right after the event it shows whatever the frames before it.
#pragma once
#include <functional>
#include <string>

#include "game_support.h"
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

}  // namespace number_test
