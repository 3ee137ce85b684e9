// The fish kinds' skeletons: file (without extension), armature name and the scale of every fish
// of the kind. Every fish armature has the swim movement "you" and the bite "diao".
#pragma once
#include <string>

namespace number::fish {

struct FishArmatureEntry {
    const char* file;
    const char* armatureName;
    double scale;
};

namespace FishArmatureConfig {
// A script error for a key that is not one of the five kinds.
const FishArmatureEntry& get(const std::string& kind);
}  // namespace FishArmatureConfig

}  // namespace number::fish
