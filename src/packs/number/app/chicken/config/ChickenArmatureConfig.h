// The chicken game's skeletons: the chick and the hen.
#pragma once
#include "packs/number/app/common/const/FeedConfig.h"

namespace number::chicken {

constexpr FeedArmaturePair ChickenArmatureConfig{{"armature/chicken/lT2", "littlechickxiaoji"},
                                                 {"armature/chicken/mjdh", "mjdh"}};

}  // namespace number::chicken
