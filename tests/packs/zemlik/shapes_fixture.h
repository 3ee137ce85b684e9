// The shape scenes on the harness: entering a shape scene, its wheel, layers and guide, and
// playing a wheel switch by touch.
#pragma once
#include <string>

#include "engine/scene.h"
#include "packs/shared/scene/LoadingScene.h"
#include "packs/zemlik/app/common/layer/GuideLayer.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/common/node/Turntable.h"
#include "packs/zemlik/app/common/scene/ShapeButtonLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/zemlik_fixture.h"

namespace zemlik_test {

class ShapeGame : public ZemlikGame {
protected:
    using ZemlikGame::ZemlikGame;

    zemlik::ZemlikScene* shapeScene() const { return dynamic_cast<zemlik::ZemlikScene*>(h.scene()); }
    std::shared_ptr<zemlik::TurntableSprite> wheel() const { return h.findType<zemlik::TurntableSprite>(); }
    std::shared_ptr<zemlik::ShapeMain> mainLayer() const {
        return std::dynamic_pointer_cast<zemlik::ShapeMain>(shapeScene()->getMainLayer());
    }
    std::shared_ptr<zemlik::Guide> guideLayer() const {
        return std::dynamic_pointer_cast<zemlik::Guide>(shapeScene()->getGuideLayer());
    }

    // Starts the pack and opens a shape scene by name ("oval", "Circle", ...) through the loading scene.
    void openShape(const std::string& name) {
        start();
        enterShape(name);
    }
    void enterShape(const std::string& name) {
        engine::Scene* old = h.scene();
        zemlik::ControllInfo::enterSceneWithLoading(name);
        secondsUntil([&] { return h.scene() != old && sceneName() == zemlik::lowerCase(name); }, 3);
        h.frames(1);
        ASSERT_TRUE(shapeScene());
        ASSERT_TRUE(wheel());
    }
    // The screen point of a wheel icon.
    engine::Vec2 iconAt(int slot) const {
        auto w = wheel();
        return w->toWorld(w->item(slot).position());
    }
    engine::Vec2 wheelCentre() const {
        auto w = wheel();
        return w->parent()->toWorld(w->position());
    }
    // Taps the icon of slot and waits for the switch's end (1.5 s).
    void switchTo(int slot) {
        auto at = iconAt(slot);
        h.tap(at.x, at.y);
        h.advance(1.55);
    }
    // Ends a stand-in item's act by tapping it and waits for the wheel to come back.
    void playStandIn() {
        auto item = mainLayer()->standIn();
        ASSERT_TRUE(item);
        tapNode(item);
        h.advance(0.6);
    }
};

}  // namespace zemlik_test
