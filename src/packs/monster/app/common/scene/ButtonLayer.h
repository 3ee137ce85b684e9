// The button layer of every monster-pack scene: a back button to the home ("gameplay") in the games.
#pragma once
#include <memory>
#include <string>

#include "framework/classes.h"
#include "framework/ui.h"

namespace monster {

class ButtonLayer : public qx::LayerClass {
public:
    static constexpr const char* kBackImage = "home/btn_back.png";
    explicit ButtonLayer(std::string sceneName);
    void onRender() override;
    // To the home, once (nothing on the home itself).
    void btnBackforwardEvent();
    std::shared_ptr<qx::PressButton> backButton() const { return back_; }

private:
    std::string sceneName_;
    std::shared_ptr<qx::PressButton> back_;
    bool leaving_ = false;
};

}  // namespace monster
