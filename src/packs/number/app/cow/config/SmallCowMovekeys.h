// Movement names of the calf.
#pragma once

namespace number::cow::SmallCowMovekeys {
constexpr const char* breathing = "huxi";  // rest pose (looping)
constexpr const char* eatBegin = "eat";    // the mouth opens when an item is touched (once)
constexpr const char* eatStandby = "eat2";  // waiting with an open mouth (looping)
constexpr const char* eatEnd = "eat3";     // an item is eaten, chewing (once, 18/60)
constexpr const char* standby = "daiji";   // idle move, a yawn (once)
constexpr const char* happy = "happy";     // the cheer after the last item (looping, 18/60)
}  // namespace number::cow::SmallCowMovekeys
