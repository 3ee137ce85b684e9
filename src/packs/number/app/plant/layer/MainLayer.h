// The layer the plant scene shows: the garden's rules, plus the native-ad timer.
#pragma once
#include "packs/number/app/plant/layer/MainLogicLayer.h"

namespace number::plant {

class Main : public MainLogic {
public:
    static constexpr const char* kModule = "app.plant.layer.MainLayer";
    using MainLogic::MainLogic;
    void onRender() override;
};

}  // namespace number::plant
