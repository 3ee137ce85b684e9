// The dot-drawing home ("app.gameplay.layer.DotMagicLayer", also "app.choose.layer.DotMagicLayer"):
// the guide base's title page with three shape cards hanging from a rope. They rise into view
// and bob; a pressed card shrinks, and on release it drops away and the loading scene leads into
// its shape's scene, the item game set to the one that scene's wheel puts on top.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "packs/zemlik/app/gameplay/layer/GuideMainLayer.h"

namespace zemlik::gameplay {

class DotMagic : public GuideMain {
public:
    static constexpr const char* kPressSound = "effect/common/touchCommon.mp3";
    static constexpr double kPressScale = 0.97;

    struct Card {
        std::shared_ptr<engine::Sprite> node;
        std::string sceneName;  // "Semicircle", "Circle", "Oval"
    };

    using GuideMain::GuideMain;

    std::shared_ptr<engine::Sprite> touying() const { return touying_; }
    std::shared_ptr<engine::Sprite> rope() const { return rope_; }
    // item1 (middle, "Semicircle"), item2 (right, "Circle"), item3 (left, "Oval").
    const Card& item(int n) const { return items_.at(size_t(n - 1)); }

    // The item game a card's shape scene opens with: the wheel's stored top slot when the pack
    // is already in that shape, else slot 1.
    static int itemGameFor(const std::string& sceneName);

protected:
    void loadNodes() override;
    void loadRenderOtherwise() override;

private:
    void kptActions();
    void kptBtnShowAction();
    void kptBtnShake(const std::shared_ptr<engine::Node>& node);
    void bindTouchShap(const Card& card);

    std::shared_ptr<engine::Sprite> touying_, rope_;
    std::array<Card, 3> items_;
};

}  // namespace zemlik::gameplay
