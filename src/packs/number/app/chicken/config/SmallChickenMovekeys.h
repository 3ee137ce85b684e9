// Movement names of the chick.
#pragma once

namespace number::chicken::SmallChickenMovekeys {
constexpr const char* breathing = "huxi";     // rest pose (looping)
constexpr const char* happy = "kaixin";       // the cheer after the last item (looping)
constexpr const char* standbyA = "daiji";     // idle move, looping, ended by its cycle count
constexpr const char* standbyB = "daiji2";    // idle move (once)
constexpr const char* standbyC = "daiji3";    // idle move (once)
constexpr const char* eatStandby = "chidaiji";  // the mouth opens when an item is touched (once)
constexpr const char* eat = "chi";            // an item is eaten (once)
}  // namespace number::chicken::SmallChickenMovekeys
