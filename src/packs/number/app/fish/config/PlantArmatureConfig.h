// The fish game's water plants: key to skeleton file (without extension) and armature name.
#pragma once

namespace number::fish {

struct PlantArmatureEntry {
    const char* file;
    const char* armatureName;
};

namespace PlantArmatureConfig {
constexpr PlantArmatureEntry grassA{"armature/fish/plant/watergarss1", "shuicao6"};
constexpr PlantArmatureEntry grassB{"armature/fish/plant/watergrass2", "shuicao1"};
constexpr PlantArmatureEntry grassC{"armature/fish/plant/watergrass3", "shadowshuicao"};
constexpr PlantArmatureEntry grassD{"armature/fish/plant/watergrass4", "shadowcao2"};
}  // namespace PlantArmatureConfig

}  // namespace number::fish
