// What the two feeding games (chicken, cow) share in their fixed data: a skeleton entry and the
// pair of skeletons of a game (the young animal and the grown one).
#pragma once

namespace number {

struct FeedArmatureEntry {
    const char* file;  // path without extension (.png, .plist, .xml)
    const char* armatureName;
};

struct FeedArmaturePair {
    FeedArmatureEntry small;  // the young animal
    FeedArmatureEntry big;    // the grown animal
};

}  // namespace number
