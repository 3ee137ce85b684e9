/*
 * Builds a title screen and starts its animations. Rendering runs in two phases: loadNodes creates
 * the background, title, shadow and stars off screen or hidden, then loadRenderOtherwise starts
 * music and motion and binds touches on those same sprites. Both phases are virtual, so a derived
 * layer can add its own nodes and actions to each. Positions for title and stars come from
 * TitleUtil by language.
 */
#include "packs/zemlik/app/gameplay/layer/BaseMainLayer.h"

#include "framework/action_lists.h"
#include "framework/display.h"
#include "framework/text_format.h"
#include "framework/ui.h"
#include "host/app.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/tools/LSounds.h"
#include "packs/zemlik/app/gameplay/util/TitleUtil.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::gameplay {

namespace {

using engine::Value;
using engine::ValueList;
using engine::Vec2;

Value elasticMoveTo(double seconds, Vec2 to) {
    return qx::easeStep("elasticout", ValueList{"moveTo", seconds, to}, 1);
}

// The second move undoes the first, so repeating the pair for any length of time does not make the
// node drift.
ValueList wobble(Vec2 by) {
    return {ValueList{"moveBy", 1.0, by}, ValueList{"moveBy", 1.0, Vec2{-by.x, -by.y}}};
}

}  // namespace

BaseMain::BaseMain(const engine::Value& params) : qx::LayerClass(params) { setName("mainLayer"); }

void BaseMain::onRender() {
    qx::LayerClass::onRender();
    // Must come first: the second phase dereferences title_, titleBg_ and the stars without null
    // checks. An override that skips its base would leave them empty.
    loadNodes();
    loadRenderOtherwise();
}

void BaseMain::loadNodes() {
    loadBg();
    loadTitle();
    loadTitleStars();
}

void BaseMain::loadBg() {
    auto bg = qx::U::loadBg(kBackground);
    bg->setName("background");
    addChild(bg);
}

void BaseMain::loadTitle() {
    titleBg_ = qx::D::img(kShadow);
    titleBg_->setName("titleBg");
    // The shadow waits beyond the left edge and the title 480 past the right one, so the two fly
    // in from opposite sides.
    titleBg_->p(-480, 500).scale(1.01);
    addChild(titleBg_, 0);
    title_ = qx::D::img(kTitle);
    title_->setName("title");
    title_->p(host::app().globals.V_w + 480, 510);
    addChild(title_, 4);
}

void BaseMain::loadTitleStars() {
    auto points = TitleUtil::getTitleStarPointsByLanguage(host::app().settings.lang);
    // Indexed by star below, so the list must hold at least four points; the same goes for the end
    // points in showTitleAndStars.
    for (size_t i = 0; i < stars_.size(); ++i) {
        auto star = qx::D::img(qx::S::format(kStarPattern, int(i + 1)));
        star->setName("star" + std::to_string(i + 1));
        star->p(points[i]).hide();
        // The second and third stars lie above the other two, and all four stay between the shadow
        // at 0 and the title at 4, so they emerge from behind the title.
        addChild(star, (i == 1 || i == 2) ? 3 : 2);
        stars_[i] = star;
    }
}

void BaseMain::loadRenderOtherwise() {
    // Only the music waits for the spoken title; the animations and touch bindings below start at
    // once in either case.
    double wait = sounds().kpt().seconds;
    if (wait > 0) {
        // The layer may be gone before the wait ends, so the callback holds it weakly and then
        // does nothing.
        delayCall([weak = weak()] {
            if (auto self = weak.lock()) static_cast<BaseMain&>(*self).playBgMusic();
        }, wait);
    } else {
        playBgMusic();
    }
    showTitleAndStars();
    titleStarActions();
    bindTouchTile();
    bindTouch();
}

void BaseMain::playBgMusic() { sound::playMusic(kMusic); }

Value BaseMain::getActionScaleAndMove(double scale, Vec2 by) {
    return ValueList{"union", ValueList{"scaleTo", 0.1, scale}, ValueList{"moveBy", 0.1, by}};
}

void BaseMain::showTitleAndStars() {
    const auto& lang = host::app().settings.lang;
    auto ends = TitleUtil::getTitleStarEndPointsByLanguage(lang);
    auto points = TitleUtil::getTitlePointsByLanguage(lang);
    titleBg_->one(elasticMoveTo(0.5, points[0]));
    title_->one(elasticMoveTo(0.5, points[1]));
    constexpr double delays[] = {0.3, 0.1, 0.4, 0.2};
    for (size_t i = 0; i < stars_.size(); ++i) starShowAction(*stars_[i], delays[i], ends[i]);
}

// The 0.3 s added here lets the title's flight get under way first. With the delays above, the
// stars appear at 0.6, 0.4, 0.7 and 0.5 s and each travels for 0.5 s.
void BaseMain::starShowAction(engine::Sprite& star, double delayTime, Vec2 point) {
    star.line({qx::delayStep(delayTime + 0.3), ValueList{"show"}, elasticMoveTo(0.5, point)});
}

void BaseMain::titleStarActions() {
    stars_[0]->cycle(wobble({-5, 5}));
    stars_[2]->cycle(wobble({5, 5}));
    // The second and fourth stars finish popping out at 0.9 and 1.0 s, so their wobble starts
    // after that. One wobble lasts 2 s, which puts them half a cycle behind the other two.
    stars_[1]->line({qx::delayStep(1.0), ValueList{"cycle", wobble({-5, 5})}});
    stars_[3]->line({qx::delayStep(1.0), ValueList{"cycle", wobble({5, 5})}});
}

void BaseMain::bindTouchTile() {
    engine::TouchOptions cool;
    cool.pnCool = true;
    cool.coolTime = kTitleCoolTime;
    // The handler is stored on title_, which the layer owns; a weak reference avoids a cycle
    // between the two. Once the layer is gone the touch is declined.
    title_->bindTouch(cool, {[weak = weak()](double, double) {
                                 if (auto self = weak.lock()) return static_cast<BaseMain&>(*self).onTitleTouch();
                                 return engine::TouchClaim::Decline;
                             },
                             nullptr, nullptr});
}

engine::TouchClaim BaseMain::onTitleTouch() {
    // The moves are relative and must cancel out (10 down, 10 up), or the title would shift with
    // each touch. The two halves take 0.2 s together, equal to kTitleCoolTime.
    title_->line({getActionScaleAndMove(1.01, {0, -10}),
                  qx::weakStep(*this, [](BaseMain& m) { m.soundTitle_ = sound::playEffect(kTitleSound); }),
                  getActionScaleAndMove(1.0, {0, 10})});
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

engine::TouchClaim BaseMain::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

void BaseMain::onDestructor() { qx::LayerClass::onDestructor(); }

}  // namespace zemlik::gameplay
