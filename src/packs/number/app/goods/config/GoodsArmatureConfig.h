// The goods game's skeleton: the mascot pushing the cart.
#pragma once

namespace number::goods {

struct ArmatureEntry {
    const char* file;          // path without extension (.png, .plist, .xml)
    const char* armatureName;
};

namespace GoodsArmatureConfig {
constexpr ArmatureEntry zuzu{"armature/goods/zuzu/bhjm", "tcdh"};
}  // namespace GoodsArmatureConfig

}  // namespace number::goods
