// The angler mascot's movements and their speeds (fractions of 60 frames a second).
#pragma once

namespace number::fish {

struct MoveKey {
    const char* name;
    double speed;
};

namespace ZuzuMovekeys {
constexpr MoveKey breathing{"huxi", 24.0 / 60};
constexpr MoveKey happyA{"kaixin1", 24.0 / 60};
constexpr MoveKey happyB{"kaixin2", 24.0 / 60};
constexpr MoveKey disappointment{"shiwang", 24.0 / 60};
constexpr MoveKey throwRod{"fangxian", 24.0 / 60};
constexpr MoveKey takeupLine{"shouxian", 24.0 / 60};
}  // namespace ZuzuMovekeys

}  // namespace number::fish
