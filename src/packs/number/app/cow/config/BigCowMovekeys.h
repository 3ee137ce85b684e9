// Movement names of the dairy cow.
#pragma once

namespace number::cow::BigCowMovekeys {
constexpr const char* breathing = "huxi";          // rest pose, lying (looping)
constexpr const char* happy = "happy";             // the cheer, after "fanhui" (looping)
constexpr const char* standby = "daiji";           // idle move between breathing cycles (once)
constexpr const char* milkBegin = "sit";           // first tap: the cow sits up (once)
constexpr const char* milk = "jinai";              // one milking (once)
constexpr const char* milkStandby = "jinaihuxi";   // rest pose of the sat-up cow (looping)
constexpr const char* back = "fanhui";             // the cow goes back down (once)
}  // namespace number::cow::BigCowMovekeys
