// The two-mode home ("app.gameplay.layer.NormalLayer", also "app.choose.layer.NormalLayer"): the
// guide base's title page with two big buttons rising into view, dot drawing on the left (with
// two ripples and a hand on its face) and free drawing on the right (with five sparkles); each
// removes a shown hint and leads to "Select" with scene id 1 or 2. A touch on the layer itself
// is relayed to the title or the button under it.
#pragma once
#include <array>
#include <memory>

#include "packs/zemlik/app/gameplay/layer/GuideMainLayer.h"

namespace zemlik::gameplay {

class Normal : public GuideMain {
public:
    static constexpr const char* kPressSound = "effect/common/touchCommon.mp3";

    using GuideMain::GuideMain;
    void onDestructor() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;

    std::shared_ptr<engine::Sprite> btnKPT() const { return btnKPT_; }
    std::shared_ptr<engine::Sprite> btnKPTbg() const { return btnKPTbg_; }
    std::shared_ptr<engine::Sprite> btnZYH() const { return btnZYH_; }
    std::shared_ptr<engine::Sprite> btnZYHbg() const { return btnZYHbg_; }

    // False for a missing node; else whether the world point falls in its box.
    static bool pointInSprite(const std::shared_ptr<engine::Node>& spr, double x, double y);

protected:
    void loadNodes() override;
    void loadRenderOtherwise() override;

private:
    void loadBtnLeft();
    void loadBtnRight();
    void setRippleActions(engine::Node& ripple1, engine::Node& ripple2);
    void setStarActions(const std::array<std::shared_ptr<engine::Sprite>, 5>& stars);
    void setBtnShakeActions();
    void showActions();
    void bindTouchBtn(engine::Sprite& node, int sceneId);

    std::shared_ptr<engine::Sprite> btnKPTbg_, btnKPT_, btnZYHbg_, btnZYH_;
};

}  // namespace zemlik::gameplay
