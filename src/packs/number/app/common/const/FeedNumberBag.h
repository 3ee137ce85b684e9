// The round number of a feeding game: drawn without repetition from 1 to 5, the bag kept for the
// whole app run (in the app context, one bag per game).
#pragma once
#include <optional>

#include "framework/bag.h"

namespace number {

struct FeedNumberBag {
    qx::Bag<int> numer_randomVector{{1, 2, 3, 4, 5}};
    std::optional<int> number;  // none until the first draw

    // Draws the next value and keeps it as the game's number.
    int draw() {
        number = numer_randomVector.draw();
        return *number;
    }
    // The drawn number; a script error before the first draw.
    int get() const;
};

}  // namespace number
