/*
 * Adds two big buttons, each a face over a background, to the guide page. loadNodes() builds them
 * away from their rest places; loadRenderOtherwise() then binds the faces and starts the breathing
 * and the entrance, so it relies on loadNodes() having run. A press removes the hint, nudges the
 * button and enters "Select" with that button's id. Touches that reach the layer itself are
 * hit-tested and passed to the same node handlers, so both routes end in the same code.
 */
#include "packs/zemlik/app/gameplay/layer/NormalLayer.h"

#include "engine/context.h"
#include "framework/action_lists.h"
#include "framework/display.h"
#include "framework/node_boxes.h"
#include "host/app.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::gameplay {

namespace {

using engine::ValueList;
using engine::Vec2;

// Where a button part is built, where showActions() brings it, how long it waits first, and its
// layer order. A face and its background share one delay to arrive together, and the face has the
// higher z to be drawn on top.
struct Button {
    const char* image;
    Vec2 start, rest;
    double delay;
    int z;
};
constexpr Button kKPTbg{"gameplay/btnKPTbg.png", {-250, 200}, {250, 200}, 0.2, 0};
constexpr Button kKPT{"gameplay/btnKPT.png", {240, -210}, {240, 210}, 0.2, 1};
constexpr Button kZYHbg{"gameplay/btnZYHbg.png", {0, 200}, {710, 200}, 0.4, 0};  // starts at V.w + 250
constexpr Button kZYH{"gameplay/btnZYH.png", {700, -210}, {700, 210}, 0.4, 1};

ValueList breathing() { return {ValueList{"scaleTo", 1.0, 0.95}, ValueList{"scaleTo", 1.0, 1.0}}; }

}  // namespace

void Normal::loadNodes() {
    GuideMain::loadNodes();
    loadBtnLeft();
    loadBtnRight();
}

void Normal::loadBtnLeft() {
    btnKPTbg_ = qx::D::img(kKPTbg.image);
    btnKPTbg_->setName("btnKPTbg");
    btnKPTbg_->p(kKPTbg.start);
    addChild(btnKPTbg_, kKPTbg.z);
    btnKPT_ = qx::D::img(kKPT.image);
    btnKPT_->setName("btnKPT");
    btnKPT_->p(kKPT.start);
    addChild(btnKPT_, kKPT.z);
    // On the button's face: two ripples round a pointing hand.
    double w = btnKPT_->cw(), h = btnKPT_->ch();
    auto ripple1 = qx::D::img("gameplay/ripple.png");
    // Placed by fractions of the face's size, so it follows the image. The scale 0.5 is the one
    // the ripple cycle resets to.
    ripple1->p(w * 0.62, h * 0.42).scale(0.5);
    btnKPT_->addChild(ripple1);
    auto ripple2 = qx::D::img("gameplay/ripple.png");
    ripple2->p(w * 0.62, h * 0.42).scale(0.5);
    btnKPT_->addChild(ripple2);
    auto hand = qx::D::img("gameplay/hand.png");
    hand->p(w * 0.68, h * 0.30);
    btnKPT_->addChild(hand);
    setRippleActions(*ripple1, *ripple2);
}

void Normal::loadBtnRight() {
    btnZYHbg_ = qx::D::img(kZYHbg.image);
    btnZYHbg_->setName("btnZYHbg");
    // Only y comes from the table: x depends on the screen width, known at run time, and puts the
    // part 250 beyond the right edge as its partner starts 250 beyond the left.
    btnZYHbg_->p(host::app().globals.V_w + 250, kZYHbg.start.y);
    addChild(btnZYHbg_, kZYHbg.z);
    btnZYH_ = qx::D::img(kZYH.image);
    btnZYH_->setName("btnZYH");
    btnZYH_->p(kZYH.start);
    addChild(btnZYH_, kZYH.z);
    // Five sparkles on its face: three stars, then two dots.
    constexpr Vec2 at[] = {{0.25, 0.72}, {0.55, 0.80}, {0.78, 0.60}, {0.35, 0.45}, {0.70, 0.35}};
    std::array<std::shared_ptr<engine::Sprite>, 5> stars;
    for (size_t i = 0; i < stars.size(); ++i) {
        stars[i] = qx::D::img(i < 3 ? "gameplay/start.png" : "gameplay/dot.png");
        stars[i]->p(btnZYH_->cw() * at[i].x, btnZYH_->ch() * at[i].y);
        btnZYH_->addChild(stars[i]);
    }
    setStarActions(stars);
}

void Normal::setRippleActions(engine::Node& ripple1, engine::Node& ripple2) {
    auto ripple = [](engine::Node& node, double seconds, double scale) {
        // The ripple grows while it fades out, then two zero-length steps restore scale 0.5 and
        // full opacity, without which later rounds would stay invisible. The periods 1.0 and 1.4 s
        // keep the two out of step; they start together again only every 7 s.
        node.cycle({ValueList{"union", ValueList{ValueList{"scaleTo", seconds, scale}, ValueList{"fadeTo", seconds, 0}}},
                    ValueList{"scaleTo", 0.0, 0.5}, ValueList{"fadeTo", 0.0, 255}});
    };
    ripple(ripple1, 1.0, 1.0);
    ripple(ripple2, 1.4, 1.5);
}

void Normal::setStarActions(const std::array<std::shared_ptr<engine::Sprite>, 5>& stars) {
    ValueList twinkle{ValueList{"scaleTo", 0.5, 1.5}, ValueList{"scaleTo", 0.5, 1.0}, qx::delayStep(1.5)};
    stars[0]->cycle(twinkle);
    // Star i starts i * 0.5 s after the first, the last one at 2.0 s. One twinkle lasts 0.5 + 0.5
    // + 1.5 = 2.5 s, so the first star begins again just 0.5 s after the last and the wave runs on
    // evenly.
    ValueList starts;
    for (size_t i = 1; i < stars.size(); ++i) {
        starts.push_back(qx::delayStep(0.5));
        starts.push_back(qx::weakStep(stars[i], [twinkle](engine::Node& s) { s.cycle(twinkle); }));
    }
    // Runs on the first star beside its own twinkle; the other stars are held weakly by their
    // steps.
    stars[0]->line(starts);
}

void Normal::setBtnShakeActions() {
    btnKPT_->cycle(breathing());
    btnKPTbg_->cycle(breathing());
    // One breath takes 2 s, so the 1 s delay below makes the right pair shrink while the left pair
    // grows.
    btnZYH_->line({qx::delayStep(1.0), ValueList{"cycle", breathing()}});
    btnZYHbg_->line({qx::delayStep(1.0), ValueList{"cycle", breathing()}});
}

void Normal::showActions() {
    auto enter = [](engine::Node& node, const Button& b) {
        // The target is absolute, so a part lands on its rest place wherever it was built. The
        // left pair moves from 0.2 to 0.7 s, the right from 0.4 to 0.9 s.
        node.line({qx::delayStep(b.delay), qx::easeStep("elasticout", ValueList{"moveTo", 0.5, b.rest}, 1)});
    };
    enter(*btnKPTbg_, kKPTbg);
    enter(*btnKPT_, kKPT);
    enter(*btnZYHbg_, kZYHbg);
    enter(*btnZYH_, kZYH);
}

void Normal::loadRenderOtherwise() {
    GuideMain::loadRenderOtherwise();
    bindTouchBtn(*btnKPT_, 1);
    bindTouchBtn(*btnZYH_, 2);
    setBtnShakeActions();
    showActions();
}

void Normal::bindTouchBtn(engine::Sprite& node, int sceneId) {
    engine::TouchOptions press;
    press.pnSubmit = true;
    std::weak_ptr<engine::Node> weakLayer = weak();
    // The handler is stored on this very button, so a strong capture would make the button own
    // itself.
    std::weak_ptr<engine::Node> weakBtn = node.weak();
    node.bindTouch(press, {[weakLayer, weakBtn, sceneId](double, double) {
                               auto self = weakLayer.lock();
                               auto btn = weakBtn.lock();
                               if (!self || !btn) return engine::TouchClaim::Decline;
                               static_cast<Normal&>(*self).removeGuidance();
                               sound::playEffect(kPressSound);
                               // The two moves cancel out, and the scene changes after the 0.2 s
                               // they take.
                               btn->line({ValueList{"moveBy", 0.1, Vec2{10, -10}}, ValueList{"moveBy", 0.1, Vec2{-10, 10}},
                                          qx::fnStep([sceneId] {
                                              host::app().game.enterScene("Select",
                                                                          engine::ValueMap{{"sceneId", sceneId}});
                                          })});
                               return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
                           },
                           nullptr, nullptr});
}

bool Normal::pointInSprite(const std::shared_ptr<engine::Node>& spr, double x, double y) {
    return spr && qx::ND::isPointInNode(*spr, {x, y});
}

engine::TouchClaim Normal::onTouchBegan(double x, double y) {
    // The title keeps its cool-down when reached through the layer.
    if (auto t = title(); pointInSprite(t, x, y)) {
        double now = engine::Context::current().time();
        // Calling the node's handler directly skips the usual cool-down check, so it is repeated
        // here on the node's own time stamp. With a coolTime of 0.2, a touch at 10.1 s after one
        // accepted at 10.0 s is dropped, and one at 10.3 s passes.
        if (now - t->lastTouchAccepted >= t->touchOptions().coolTime) {
            t->lastTouchAccepted = now;
            t->onTouchBegan(x, y);
        }
    } else if (pointInSprite(btnKPT_, x, y)) {
        btnKPT_->onTouchBegan(x, y);
    } else if (pointInSprite(btnZYH_, x, y)) {
        btnZYH_->onTouchBegan(x, y);
    }
    // The answer is the same whether or not the touch hit anything.
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void Normal::onDestructor() {
    GuideMain::onDestructor();
    // The title sound may never have been started, so it is stopped only when there is a handle.
    if (auto handle = soundTitle()) sound::stopSound(*handle);
}

}  // namespace zemlik::gameplay
