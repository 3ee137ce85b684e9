// The layer the fish scene makes: the whole game, plus the entry: the first-entry event, the music
// and the native-ad timer.
#pragma once
#include "packs/number/app/fish/layer/MainLogicLayer.h"

namespace number::fish {

class Main : public MainLogic {
public:
    static constexpr const char* kModule = "app.fish.layer.MainLayer";
    static constexpr const char* kMusic = "00801001";
    static constexpr const char* kFirstEnterFlag = "IS_FIRT_ENTER_FISH";

    explicit Main(const engine::Value& params = {}) : MainLogic(params) {}
    void onRender() override;
    void addFirstEnterFishStatix();
    void loadRenderOtherwise();
};

}  // namespace number::fish
