// The guide base of the drawing pack's mode homes ("app.gameplay.layer.GuideMainLayer", also
// under "app.choose.layer.GuideMainLayer"): the title base, plus a pointing hand shown once when
// the pack's first-visit flag for the home page is set, removed on request. The free-drawing home
// ("app.gameplay.layer.LigatureLayer", "app.choose.layer.LigatureLayer") is this layer as it is.
#pragma once
#include <memory>

#include "packs/zemlik/app/gameplay/layer/BaseMainLayer.h"

namespace zemlik::gameplay {

class GuideMain : public BaseMain {
public:
    static constexpr const char* kHand = "handGuild/S0001.png";
    static constexpr const char* kHandFrames = "handGuild/S000";
    static constexpr int kHandFrameCount = 9;

    using BaseMain::BaseMain;

    void showGuidance();
    void playHandleAnimate();
    // Removes the hand if it is there.
    void removeGuidance();
    std::shared_ptr<engine::Sprite> handle() const { return handle_; }

protected:
    void loadRenderOtherwise() override;

private:
    std::shared_ptr<engine::Sprite> handle_;
};

}  // namespace zemlik::gameplay
