/*
 * Builds an eye from stacked pictures and switches its views by showing and hiding the lid
 * children. The constructor keeps the running scene's main layer weakly, and moveEyeBall later
 * asks that layer for the pupil's place.
 */
#include "packs/zemlik/app/oval/node/Eye.h"

#include "engine/error.h"
#include "framework/display.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"

namespace zemlik::oval {

namespace {
std::shared_ptr<engine::Sprite> part(engine::Node& eye, const char* image, int z, bool shown) {
    auto s = qx::D::img(image);
    s->setPosition(Eye::kCentre);
    s->setVisible(shown);
    eye.addChild(s, z);
    return s;
}
}  // namespace

Eye::Eye() : qx::SpriteClass(kEye) {
    setName("eye");
    // In a running scene of another type mainLayer stays empty, and moveEyeBall then raises.
    if (auto scene = std::dynamic_pointer_cast<ZemlikScene>(qx::D::getRunningScene())) mainLayer = scene->getMainLayer();
    eyeball = part(*this, kEyeball, 1, true);
    maskUpBg = part(*this, kMaskUpBg, 2, false);
    maskUp = part(*this, kMaskUp, 3, false);
    maskDown = part(*this, kMaskDown, 3, false);
}

void Eye::showEye(std::optional<engine::Vec2> point) {
    eyeball->setPosition(point.value_or(kCentre));
    show();
    display(kEye);
    maskUp->hide();
    maskUpBg->hide();
    maskDown->hide();
}

void Eye::showMaskUp(std::optional<engine::Vec2> point, const std::string& img) {
    // Without a point the pupil stays where it last was, whereas showEye puts it back at kCentre.
    if (point) eyeball->setPosition(*point);
    show();
    display(img);
    maskUp->show();
    maskUp->setOpacity(255);
    maskUpBg->show();
    maskDown->hide();
}

void Eye::showMaskDown(std::optional<engine::Vec2> point, const std::string& img) {
    if (point) eyeball->setPosition(*point);
    show();
    display(img);
    maskUp->hide();
    maskUpBg->hide();
    maskDown->show();
}

void Eye::moveEyeBall(double x, double y) {
    auto owner = mainLayer.lock();
    auto* geometry = dynamic_cast<EyeOwner*>(owner.get());
    // A null owner gives a null cast, so an expired layer and one that is no EyeOwner both end
    // here.
    if (!geometry) engine::raise("Eye: its main layer is gone");
    // The eye's centre on the screen, wherever its parent stands.
    const engine::Vec2 centre = parent() ? parent()->toWorld(position()) : position();
    const engine::Vec2 target = geometry->getCurrentPoint(centre, {x, y}, kReach);
    // The target is a screen point, but the pupil is placed in the eye's own space.
    eyeball->setPosition(toNode(target));
}

}  // namespace zemlik::oval
