// The sun: six light beams swing from it down to the plant, then it fades away.
#pragma once
#include "packs/number/app/plant/node/ToolBase.h"

namespace number::plant {

class ToolSun : public ToolBase {
public:
    static constexpr const char* kBeamImage = "plant/tool/sunlight.png";
    struct Beam {
        double rotation;
        int direction;
    };
    static constexpr Beam kBeams[] = {{0, 1}, {20, 1}, {40, 1}, {50, -1}, {70, -1}, {90, -1}};

    using ToolBase::ToolBase;
    void fnForGrowAble() override { fnForSunLight(); }
    void fnForSunLight();
    void loadLights();
};

}  // namespace number::plant
