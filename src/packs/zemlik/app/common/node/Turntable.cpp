/*
 * Turns a tap into a switch of item game: onTouchBegan picks a slot, turntableRotate runs the turn
 * and the slide out as one action list, and endSwitch updates the statistics and the stored slot
 * before enterNextItem rebuilds the layers or starts the cheer. The wheel stays locked from the
 * start of a switch until turntableMoveOut has brought it back. slide_ records the stage reached,
 * and ControllInfo keeps the slot beyond the life of this node.
 */
#include "packs/zemlik/app/common/node/Turntable.h"

#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/display.h"
#include "framework/registry.h"
#include "framework/text_format.h"
#include "host/app.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/layer/ShapeRoles.h"
#include "packs/zemlik/app/common/scene/ButtonLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik {

namespace {

using engine::Value;
using engine::ValueList;
using engine::Vec2;

constexpr double kTurnSeconds = 0.5;
constexpr double kPauseSeconds = 0.5;
constexpr double kSlideSeconds = 0.5;
// Slack in px for comparing distances, so rounding in the turned icon positions cannot decide
// between icons that are equally far away.
constexpr double kTieEpsilon = 1e-9;
constexpr int kEncourageZ = 100;
// Icon positions as fractions of the picture (slots 1..4, counter-clockwise from the upper left).
constexpr Vec2 kIconAt[] = {{5.0 / 16, 11.0 / 16}, {5.0 / 16, 5.0 / 16}, {11.0 / 16, 5.0 / 16}, {11.0 / 16, 11.0 / 16}};

// Clockwise degrees that bring a slot from its corner to the top: slot 1, upper left, needs 45,
// slot 2 needs 135, slot 3 needs 225 and slot 4 needs 315.
double wheelRotation(int top) { return 45.0 + (top - 1) * 90.0; }

std::string textOf(const Value& v) { return v.isString() ? v.asString() : std::string(); }

}  // namespace

TurntableSprite::TurntableSprite(const Value& params)
    : qx::SpriteTouch(params), image_(textOf(params["image"])), shapeType_(textOf(params["shapeType"])) {
    setName(TAG);
}

std::string TurntableSprite::normalImage(const std::string& shape, int slot) {
    return "kpt/item/" + shape + "_" + std::to_string(slot) + "_0.png";
}

std::string TurntableSprite::topImage(const std::string& shape, int slot) {
    return qx::S::format("kpt/item/%s_%s.png", shape.c_str(), std::to_string(slot).c_str());
}

// Also raises for a valid slot before onRender has filled the table, so a switch can't be started
// on a wheel that has not rendered.
engine::Sprite& TurntableSprite::item(int slot) const {
    if (slot < 1 || slot > 4 || !itemTable_[size_t(slot - 1)])
        engine::raise("TurntableSprite: no icon for slot " + std::to_string(slot));
    return *itemTable_[size_t(slot - 1)];
}

// Looked up at each use and not stored; raises when the wheel is detached, so the steps that call
// it need the wheel still in its scene.
ZemlikScene& TurntableSprite::shapeScene() const {
    auto* scene = zemlikSceneOf(*this);
    if (!scene || !getScene()) engine::raise("TurntableSprite: the wheel is in no drawing-pack scene");
    return *scene;
}

void TurntableSprite::onRender() {
    qx::SpriteTouch::onRender();
    auto& scene = shapeScene();
    auto& info = ControllInfo::get();
    // The stored slot counts only for the shape it was stored under; a different shape starts at
    // slot 1 and claims the record.
    if (info.curSceneName == scene.sceneName) {
        topIndex = info.topIndex;
    } else {
        topIndex = 1;
        info.topIndex = 1;
        info.curSceneName = scene.sceneName;
    }
    if (!image_.empty()) display(image_);
    setRotation(wheelRotation(topIndex));
    auto size = contentSize();
    for (int slot = 1; slot <= 4; ++slot) {
        auto icon = qx::D::img(normalImage(shapeType_, slot));
        icon->setName("item" + std::to_string(slot));
        const Vec2 at = kIconAt[slot - 1];
        icon->setPosition(at.x * size.width, at.y * size.height);
        icon->setScale(0.9);
        // Cancels the wheel's own rotation, so the icons stand upright whichever slot is on top.
        icon->setRotation(-wheelRotation(topIndex));
        addChild(icon);
        itemTable_[size_t(slot - 1)] = icon;
    }
    item(topIndex).display(topImage(shapeType_, topIndex));
}

void TurntableSprite::onDestructor() { qx::SpriteTouch::onDestructor(); }

engine::TouchClaim TurntableSprite::onTouchBegan(double x, double y) {
    if (isTurning || !isCanTouch) return engine::TouchClaim::Decline;
    const Vec2 touch{x, y};
    // The centre as the screen sees it, whatever the parent's own place.
    const Vec2 centre = parent() ? parent()->toWorld(position()) : position();
    const double d0 = touch.distance(centre);
    // Starts beyond any distance that can win: an icon is considered only for taps within
    // kTapRadius of the centre. On a tie the later slot replaces the earlier one.
    double nearest = 999;
    int chosen = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        auto& icon = item(slot);
        const double di = touch.distance(toWorld(icon.position()));
        // Icons the same distance away tie whatever the last bits of the turned positions say.
        if (d0 < kTapRadius && di <= nearest + kTieEpsilon) {
            sound::playEffect(kClickSound);
            nearest = di;
            chosen = slot;
        }
    }
    if (chosen != 0 && chosen != topIndex) {
        // Quarter turns clockwise, kept in 0..3 because % can give a negative result: from slot 4
        // to 1, -3 becomes 1 and the wheel turns 90 degrees; from 1 to 4 it is 3, so 270.
        const int steps = ((chosen - topIndex) % 4 + 4) % 4;
        StatixData().changeTurntable();
        turntableRotate(chosen, steps * 90.0);
    }
    return engine::TouchClaim::Decline;
}

void TurntableSprite::turntableRotate(int index, double rotation) {
    if (isTurning) {
        host::app().engine.log.print("TurntableSprite: a switch is running; slot " + std::to_string(index) + " ignored");
        return;
    }
    item(index);  // a bad slot fails here, before anything changes
    isTurning = true;
    isCanTouch = false;
    slide_ = Slide::Leaving;
    sound::playSound(kTurnSound);
    // The old icon loses its highlight at once, while the new one gets its own only when the turn
    // has ended.
    item(topIndex).display(normalImage(shapeType_, topIndex));
    topIndex = index;
    // Each icon turns back by the same angle in the same time, which keeps it upright throughout
    // the turn.
    for (const auto& icon : itemTable_) icon->one(ValueList{"rotateBy", kTurnSeconds, -rotation});
    // The turn, the pause and the slide take 0.5 s each, so endSwitch comes after about 1.5 s. The
    // frame's slide is started just before the wheel's own, with the same length and easing, so
    // the two move together.
    line({ValueList{"rotateBy", kTurnSeconds, rotation},
          qx::weakStep(*this, [index](TurntableSprite& w) { w.item(index).display(topImage(w.shapeType_, index)); }),
          qx::delayStep(kPauseSeconds),
          qx::weakStep(*this, [](TurntableSprite& w) { w.slideFrame(-kSlide, "SineOut"); }),
          qx::easeStep("SineOut", ValueList{"moveBy", kSlideSeconds, Vec2{-kSlide, 0}}),
          qx::weakStep(*this, [index](TurntableSprite& w) { w.endSwitch(index); })});
}

// The frame is a sibling with its own action list; when the parent is no TurntableParent or has no
// frame, the wheel slides alone.
void TurntableSprite::slideFrame(double dx, const char* easing) {
    auto* owner = dynamic_cast<TurntableParent*>(parent());
    auto frame = owner ? owner->turntableFrame() : nullptr;
    if (frame) frame->one(qx::easeStep(easing, ValueList{"moveBy", kSlideSeconds, Vec2{dx, 0}}));
}

void TurntableSprite::endSwitch(int index) {
    // Set before enterNextItem, which may replace it with Cheer; turntableMoveOut accepts no state
    // but Out.
    slide_ = Slide::Out;
    auto& scene = shapeScene();
    auto& info = ControllInfo::get();
    auto* page = dynamic_cast<PageTimed*>(scene.getMainLayer().get());
    // info.topIndex still names the slot being left here, so the duration goes to the old item; it
    // must be sent before the new index is stored below. A main layer that is PageTimed can hold
    // the report back through takePageTiming.
    if (!page || page->takePageTiming()) StatixData().sendPageDuration(scene.sceneName, info.topIndex, true);
    StatixData().enterPlayScene(info.curSceneName, index);
    info.topIndex = index;
    enterNextItem(index);
    host::app().globals.GLOBAL_TOUCH_LOCK = false;
}

void TurntableSprite::enterNextItem(int index) {
    auto& scene = shapeScene();
    auto& globals = host::app().globals;
    globals.CYCLE_SCENE_COUNT += 1;
    // prepareShape starts the count at 1, so the first three switches bring it to 2, 3 and 4 and
    // the fourth reaches 5 and cheers, provided nothing else changes it.
    if (globals.CYCLE_SCENE_COUNT >= kCheerSwitches) {
        // From here turntableMoveOut is refused, so the wheel stays out and locked until the scene
        // changes.
        slide_ = Slide::Cheer;
        if (auto guide = scene.getGuideLayer()) guide->hide();
        auto layer = qx::createNode("app.common.encourage.MainLayer",
                                    engine::ValueMap{{"gameId", kEncourageGameId}, {"fun", Value(ptr())}});
        // Above the wheel and the next-shape button, so the cheer takes every touch.
        if (auto buttons = scene.getButtonLayer()) buttons->addChild(layer, kEncourageZ);
        auto* timed = dynamic_cast<DelayTimed*>(layer.get());
        double wait = 1;
        if (timed && timed->delayTime()) wait = *timed->delayTime();
        // Held weakly because the scene may be gone when the wait ends; the move to the next shape
        // is then dropped.
        std::weak_ptr<engine::Node> weakScene = scene.weak();
        delayCall(
            [weakScene] {
                auto s = std::dynamic_pointer_cast<ZemlikScene>(weakScene.lock());
                if (s && s->getButtonLayer()) s->getButtonLayer()->btnBackforwardEvent();
            },
            wait);
        return;
    }
    // Stored before the layers are rebuilt, so the new ones find the chosen item already set.
    ControllInfo::get().gameItemIndex = ControllInfo::itemIndex(scene.sceneName, index);
    remvoeOldLayer();
    addNewLayer();
}

// The scene's main and background slots still hold the removed layers afterwards, until
// addNewLayer records new ones; the guide layer itself stays and only its guidance is removed.
void TurntableSprite::remvoeOldLayer() {
    auto& scene = shapeScene();
    if (auto* guide = dynamic_cast<GuideHand*>(scene.getGuideLayer().get())) guide->removeGuidance();
    if (auto main = scene.getMainLayer()) main->remove();
    if (auto bg = scene.getBackgroundLayer()) bg->remove();
    if (scene.rainLayer) {
        scene.rainLayer->remove();
        scene.rainLayer = nullptr;
    }
}

void TurntableSprite::addNewLayer() {
    auto& scene = shapeScene();
    auto bg = qx::createNode(ZemlikScene::layerModule(scene.sceneName, "BackgroundLayer"));
    auto main = qx::createNode(ZemlikScene::layerModule(scene.sceneName, "MainLayer"));
    host::app().nv.addAd(host::AD_LAYOUT_TOP_CENTER);
    // Recorded before being added, since add() finds the z by comparing the layer with the
    // recorded slots: an unrecorded background would land at the main layer's z, 10 instead of 0.
    scene.setBackgroundLayer(bg);
    scene.setMainLayer(main);
    scene.add(bg);
    scene.add(main);
}

void TurntableSprite::turntableMoveOut() {
    if (slide_ != Slide::Out) {
        host::app().engine.log.print("TurntableSprite: turntableMoveOut with the wheel not slid out; ignored");
        return;
    }
    // Changed at once, so a second call during the slide is refused and the 500 px are undone only
    // once; the touch flags wait for the end of the slide.
    slide_ = Slide::Returning;
    slideFrame(kSlide, "SineIn");
    line({qx::easeStep("SineIn", ValueList{"moveBy", kSlideSeconds, Vec2{kSlide, 0}}),
          qx::weakStep(*this, [](TurntableSprite& w) {
              w.isTurning = false;
              w.isCanTouch = true;
              w.slide_ = Slide::Home;
          })});
}

}  // namespace zemlik
