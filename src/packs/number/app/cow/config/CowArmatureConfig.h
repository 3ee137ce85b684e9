// The cow game's skeletons: the calf and the dairy cow.
#pragma once
#include "packs/number/app/common/const/FeedConfig.h"

namespace number::cow {

constexpr FeedArmaturePair CowArmatureConfig{{"armature/cow/littlecow", "xiaoniu"}, {"armature/cow/bigcow", "nainiu"}};

}  // namespace number::cow
