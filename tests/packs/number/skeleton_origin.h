// Where an actor's skeleton origin is drawn, in world points.
#pragma once
#include "packs/number/app/common/node/AnimalArmatureBase.h"

namespace number_test {

inline engine::Vec2 skeletonOrigin(const number::AnimalArmatureBase& actor) {
    return (actor._armature->nodeToWorld() * actor._armature->skeletonToNode()).apply({0, 0});
}

}  // namespace number_test
