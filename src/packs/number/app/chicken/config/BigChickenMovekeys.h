// Movement names of the hen.
#pragma once

namespace number::chicken::BigChickenMovekeys {
constexpr const char* breathing = "huxi";  // rest pose (looping)
constexpr const char* happy = "tiaowu";    // the cheer at the end (looping)
constexpr const char* layeggs = "xiadan";  // one egg per tap (once)
constexpr const char* standby = "daiji";   // idle move between breathing cycles (once)
}  // namespace number::chicken::BigChickenMovekeys
