// The three plant kinds of the garden and their skeletons: file (without extension), armature
// name and the bone that shows the fruit.
#pragma once
#include <array>
#include <string>

namespace number::plant {

struct PlantArmature {
    const char* kind;
    const char* file;
    const char* armatureName;
    const char* fruit;
};

namespace PlantArmatureConfig {
inline constexpr std::array<PlantArmature, 3> kinds{{
    {"corn", "armature/plant/corn/yumi", "zhongzidongh", "yumi"},
    {"eggplant", "armature/plant/eggplant/qzsz", "qzsz", "qzsz-qiezi"},
    {"tomato", "armature/plant/tomato/fqsz", "fqsz", "fqsz-gs1"},
}};
// The entry of a kind; a script error for any other text.
const PlantArmature& get(const std::string& kind);
bool isKind(const std::string& kind);
}  // namespace PlantArmatureConfig

}  // namespace number::plant
