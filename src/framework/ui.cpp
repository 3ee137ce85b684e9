/*
 * Builds ready-to-use nodes from parameter structs and implements the press button's touch
 * behaviour. A press stores the button's scale and shrinks it; release puts that scale back and is
 * shared by the end of the touch and by destruction. The loaders create a node, apply the
 * parameters and return it without adding it to a parent, which is left to the caller.
 */
#include "framework/ui.h"

#include <algorithm>

#include "engine/context.h"
#include "engine/director.h"
#include "engine/error.h"
#include "framework/screen_size.h"

namespace qx {

engine::TouchClaim PressButton::onTouchBegan(double, double) {
    if (!enabled) return engine::TouchClaim::Decline;
    // A second touch while held must not store the shrunken scale as the base: with pressScale 0.9
    // the button would stay at 0.9 of its size after release.
    if (!pressed_) {
        baseX_ = scaleX();
        baseY_ = scaleY();
    }
    pressed_ = true;
    setScale(baseX_ * pressScale, baseY_ * pressScale);
    return engine::TouchClaim::Swallow;
}

void PressButton::release() {
    if (!pressed_) return;
    pressed_ = false;
    setScale(baseX_, baseY_);
}

void PressButton::onTouchEnded(double x, double y) {
    if (!pressed_) return;
    // The button is already unpressed and back at its own scale when onClick runs, so the callback
    // may change it freely.
    release();
    // Inside the box at its normal size.
    if (hitTest({x, y}) && onClick) onClick();
}

void PressButton::onDestructor() {
    release();
    engine::Sprite::onDestructor();
}

}  // namespace qx

namespace qx::U {

std::shared_ptr<engine::Label> loadLabel(const LabelParams& p) {
    auto label = engine::Label::create(p.text, p.size, p.font);
    label->setTextColor({p.color.r, p.color.g, p.color.b, 255});
    label->setHorizontalAlignment(p.align);
    label->setVerticalAlignment(p.valign);
    // One positive side is enough, so a width of 200 with height 0 is passed on as it is.
    if (p.dimensions.width > 0 || p.dimensions.height > 0) label->setDimensions(p.dimensions);
    return label;
}

std::shared_ptr<engine::ColorLayer> loadNodeMask(const NodeMaskParams& p) {
    engine::Size size = p.contentSize;
    // The screen size is used only if both sides are missing; a size with one positive side is
    // kept.
    if (size.width <= 0 && size.height <= 0) size = {V::w(), V::h()};
    auto mask = engine::Node::make<engine::ColorLayer>(engine::Color4{p.color.r, p.color.g, p.color.b, 255}, size);
    mask->setAnchor({0, 0});
    return mask;
}

std::shared_ptr<engine::Sprite> loadBg(const std::string& path) {
    auto bg = engine::Sprite::create(path);
    bg->bindProperty("imgName", path);
    engine::Size s = bg->contentSize();
    double scale = 1;
    // The larger ratio wins, so no edge stays bare: a 480 x 540 picture on a 960 x 540 screen has
    // ratios 2 and 1, is doubled and overflows vertically. An empty picture keeps scale 1.
    if (s.width > 0 && s.height > 0) scale = std::max(V::w() / s.width, V::h() / s.height);
    bg->setAnchor({0.5, 0.5});
    bg->setScale(scale);
    bg->setPosition(V::w_2(), V::h_2());
    return bg;
}

std::shared_ptr<PressButton> loadPressButton(const PressButtonParams& p) {
    auto button = engine::Node::make<PressButton>();
    button->loadPictureOrStandIn(p.image);
    button->bindProperty("imgName", p.image);
    button->onClick = p.onClick;
    button->pressScale = p.pressScale;
    button->bindTouch();
    return button;
}

std::shared_ptr<engine::Sprite> loadSpriteRipple(const RippleParams& p) {
    auto sprite = engine::Sprite::create(p.image);
    sprite->bindProperty("imgName", p.image);
    double seconds = std::max(p.seconds, engine::Director::kFrameStep);  // never an empty endless loop
    sprite->setScale(p.fromScale);
    // Growing and fading run together; the last two steps take no time and restore the start size
    // and opacity for the next round.
    sprite->cycle({engine::ValueList{"union", engine::ValueList{"scaleTo", seconds, p.toScale},
                                     engine::ValueList{"fadeTo", seconds, 0}},
                   engine::ValueList{"scaleTo", 0, p.fromScale}, engine::ValueList{"fadeTo", 0, 255}});
    return sprite;
}

}  // namespace qx::U
