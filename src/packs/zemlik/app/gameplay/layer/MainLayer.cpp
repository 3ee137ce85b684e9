/*
 * Builds the page in one of two states, picked on render from curSceneName or the variant, and
 * carries taps through to the next scene. onRender() creates the nodes before it starts motion and
 * binds touches, because those steps use the nodes without checking them. Shapes and Home are
 * created in both states, but only the shape-choice state brings them into view. Play, video,
 * shape and Home taps run a short action line whose last step leaves the page or opens the video,
 * and the flags playTouched_, videoTouched_, leaving_ and isTouched turn away repeated taps
 * meanwhile.
 */
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"

#include "engine/node.h"
#include "framework/action_lists.h"
#include "framework/analytics.h"
#include "framework/display.h"
#include "framework/text_format.h"
#include "framework/ui.h"
#include "host/app.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/app/gameplay/util/TitleUtil.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::gameplay {

namespace {

using engine::Value;
using engine::ValueList;
using engine::Vec2;

// Parallel tables sharing one index with items_, so reorder them together: index 1 is
// "Semicircle", item game 2, x 475, image kpt/item_2.png.
constexpr const char* kShapeScenes[] = {"Oval", "Semicircle", "Circle"};
constexpr int kShapeItems[] = {1, 2, 4};
constexpr double kShapeX[] = {185, 475, 775};
constexpr double kShapeDropY[] = {10, 10, 20};  // rest this far below the screen's middle
constexpr double kShapeRise = 550;              // built this far above the rest
constexpr double kDropDelay[] = {0.2, 0.1, 0.3};
constexpr double kBobDelay[] = {0.4, 0.0, 0.8};

Value squash(double seconds, double sx, double sy) { return ValueList{"scaleTo", seconds, sx, sy}; }

// The scale is absolute but the move is relative, so callers follow {0, -5} with {0, 5} to bring
// the node back to its place.
Value scaleAndMove(double seconds, double scale, Vec2 by) {
    return ValueList{"union", ValueList{"scaleTo", seconds, scale}, ValueList{"moveBy", seconds, by}};
}

// The idle wobble: four squashes, back to 1, a 3 s pause (4 s a cycle).
ValueList wobble() {
    return {squash(0.3, 1.15, 0.85), squash(0.2, 0.85, 1.15), squash(0.2, 1.10, 0.90), squash(0.2, 0.90, 1.10),
            squash(0.1, 1.0, 1.0),   qx::delayStep(3.0)};
}

}  // namespace

Main::Main(const engine::Value& params) : Main(params, Variant{}) {}

Main::Main(const engine::Value& params, Variant variant) : qx::LayerTouch(params), variant_(variant) {
    setName("mainLayer");
}

// For the shapes only: the title, Play and video add MOVE_CENTRE whatever the variant says.
double Main::offsetX() const {
    const auto& g = host::app().globals;
    return g.X_OFFSET + (variant_.moveCentre ? g.MOVE_CENTRE : 0);
}

void Main::onRender() {
    qx::LayerTouch::onRender();
    // Any name but "select" (back from a shape scene, say) gives the welcome page.
    bool select = variant_.onlyShapeChoice || ControllInfo::get().curSceneName == "select";
    state_ = select ? State::Select : State::Welcome;
    loadNodes();
    if (state_ == State::Welcome) startWelcome();
    else startShapeChoice();
    // Bound in both states, though the welcome state never calls dropShapes(), so there the shapes
    // stay at their raised position.
    for (size_t i = 0; i < items_.size(); ++i) bindShape(i);
}

void Main::loadNodes() {
    sound::playMusic(kMusic);
    auto bg = qx::U::loadBg(kBackground);
    bg->setName("background");
    addChild(bg);
    if (state_ == State::Welcome) loadWelcome();
    else one(qx::weakStep(*this, [](Main& m) { m.stopKarvo(); }));
    loadShapes();
}

void Main::loadWelcome() {
    auto& app = host::app();
    auto& g = globals();
    // Stored before isMvVisit() is asked below, since that answer decides both whether the video
    // button exists and where Play stands.
    if (app.nv.hasGetChannelConfig()) g.IS_MV_VISIT = app.nv.getChannelConfig("mv_state");
    app.nv.removeAd();

    const auto& lang = app.settings.lang;
    double S = app.globals.X_OFFSET + app.globals.MOVE_CENTRE;
    auto points = TitleUtil::getTitlePointsByLanguage(lang);
    title_ = qx::D::img(kTitle);
    title_->setName("title");
    title_->setScale(scaleNum());
    // points[0] is where the title starts; startWelcome() moves it to points[1].
    title_->setPosition(points[0].x + S, points[0].y);
    addChild(title_, 4);
    sound::playEffect(kTitleFallSound);
    auto cloud = qx::D::img(kCloud);
    cloud->setName("cloud");
    cloud->setPosition(TitleUtil::getTitleCloudPointByLanguage(lang));
    title_->addChild(cloud, -5);

    bool video = isMvVisit();
    // A taller screen lifts the buttons a little: Y_FACTOR 1.2 gives 40 + 0.2 * 100 = 60.
    double y = 40 + (app.globals.Y_FACTOR - 1) * 100;
    playBtn_ = qx::D::img(kPlay);
    playBtn_->setName("playBtn");
    playBtn_->setAnchor({0.5, 0});
    playBtn_->setPosition((video ? 365 : 520) + S, y);
    addChild(playBtn_, 0);
    // Without video MVBtn_ stays null, which is why later code tests the pointer before using it.
    if (video) {
        MVBtn_ = qx::D::img(kVideo);
        MVBtn_->setName("MVBtn");
        MVBtn_->setAnchor({0.5, 0});
        MVBtn_->setPosition(645 + S, y);
        addChild(MVBtn_, 0);
    }
}

void Main::loadShapes() {
    const auto& g = host::app().globals;
    for (size_t i = 0; i < items_.size(); ++i) {
        auto& shape = items_[i];
        shape.sceneName = kShapeScenes[i];
        shape.itemGame = kShapeItems[i];
        shape.node = qx::D::img(qx::S::format("kpt/item_%d.png", int(i + 1)));
        shape.node->setName("item" + std::to_string(i + 1));
        // With Y_FACTOR 1 the first shape is built at 270 - 10 + 550 = 810, and the drop of 550
        // brings it to rest at 260.
        shape.node->setPosition(kShapeX[i] + offsetX(), 270 * g.Y_FACTOR - kShapeDropY[i] + kShapeRise);
        addChild(shape.node, 1);
    }
    btnBack_ = qx::D::img(kHome);
    btnBack_->setName("btnBack");
    btnBack_->setPosition(g.getButtonX_Left(), 540 * g.Y_FACTOR - 60);
    // Stays hidden until dropShapes() shows it together with the falling shapes.
    btnBack_->hide();
    addChild(btnBack_, 100);
    std::weak_ptr<engine::Node> weak = this->weak();
    // The layer owns the button and the button keeps this handler, so a strong capture would be an
    // ownership cycle that keeps the layer alive.
    btnBack_->bindTouch({}, {[weak](double, double) {
                                 if (auto self = weak.lock()) static_cast<Main&>(*self).onHome();
                                 return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
                             },
                             nullptr, nullptr});
}

void Main::startWelcome() {
    qx::DA::sendPageBegin(kPageWelcome);
    // Tells onDestructor() that a welcome timing is open, so an end is sent only after a begin.
    welcomePageOpen_ = true;
    auto rest = TitleUtil::getTitlePointsByLanguage(host::app().settings.lang)[1];
    const auto& g = host::app().globals;
    rest.x += g.X_OFFSET + g.MOVE_CENTRE;
    title_->one(qx::easeStep("elasticout", ValueList{"moveTo", 0.5, rest}, 1));
    playBtn_->cycle(wobble());
    // The wobble moves for 1 s of its 4 s cycle, so a 2 s head start makes the buttons take turns:
    // Play at 0 to 1 s, video at 2 to 3 s, Play again at 4 s.
    if (MVBtn_) MVBtn_->line({qx::delayStep(2.0), ValueList{"cycle", wobble()}});

    std::weak_ptr<engine::Node> weak = this->weak();
    // Wraps a member function as a touch handler that holds the layer weakly and does nothing once
    // the layer is gone.
    auto call = [weak](void (Main::*method)()) {
        return [weak, method](double, double) {
            if (auto self = weak.lock()) (static_cast<Main&>(*self).*method)();
            return engine::TouchClaim::Decline;
        };
    };
    engine::TouchOptions cool;
    cool.pnCool = true;
    // As long as the two 0.1 s halves of onTitle(), which has no flag of its own against quick
    // repeated taps.
    cool.coolTime = 0.2;
    title_->bindTouch(cool, {[weak](double, double) {
                                 if (auto self = weak.lock()) static_cast<Main&>(*self).onTitle();
                                 return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
                             },
                             nullptr, nullptr});
    playBtn_->bindTouch({}, {call(&Main::onPlay), nullptr, nullptr});
    if (MVBtn_) {
        MVBtn_->bindTouch({}, {call(&Main::onVideo), nullptr, [weak](double, double) {
                                   if (auto self = weak.lock()) static_cast<Main&>(*self).videoTouched_ = false;
                               }});
    }
}

void Main::startShapeChoice() {
    auto& app = host::app();
    // The ad button is attached to the parent, so a layer rendered without one goes without it.
    if (parent()) app.game.loadAdButton(*parent());
    qx::DA::sendPageBegin(kPageShapes);
    line({qx::delayStep(0.01), qx::fnStep([weak = std::weak_ptr<engine::Node>(this->weak())] {
              // The variant can force this state under another scene name, so the "select" timing
              // begins only when that name is really set. onShape() and onHome() test the same
              // name before ending it.
              if (ControllInfo::get().curSceneName == "select") qx::DA::sendPageBegin(kPageSelect);
              if (auto self = weak.lock()) static_cast<Main&>(*self).hideSceneNodes();
          }),
          qx::delayStep(0.5), qx::weakStep(*this, [](Main& m) { m.dropShapes(); })});
}

void Main::dropShapes() {
    btnBack_->show();
    sound::playEffect(kDropSound);
    // Each shape gets two independent lines, a drop and an endless bob. Both are relative moves
    // and neither names an end position, since they overlap: the middle shape bobs from 0 s and
    // drops from 0.1 to 0.4 s.
    for (size_t i = 0; i < items_.size(); ++i) {
        auto& node = *items_[i].node;
        node.line({qx::delayStep(kDropDelay[i]),
                   qx::easeStep("elasticOut", ValueList{"moveBy", 0.3, Vec2{0, -kShapeRise}}, 1.0)});
        node.line({qx::delayStep(kBobDelay[i]),
                   ValueList{"cycle", ValueList{ValueList{"moveBy", 1.0, Vec2{0, -10}}, ValueList{"moveBy", 1.0, Vec2{0, 10}}}}});
    }
}

// Does nothing when the layer is not inside a ZemlikScene; badge entries that are null or already
// detached are passed over.
void Main::hideSceneNodes() {
    auto* scene = zemlikSceneOf(*this);
    if (!scene) return;
    for (const auto& node : scene->badgeNodes())
        if (node && node->parent()) node->hide();
}

void Main::stopKarvo() {
    auto* scene = zemlikSceneOf(*this);
    if (!scene || !scene->wnode3_ || !scene->wnode3_->parent()) return;
    // wnode3_ may hold some other kind of node, and the cast then gives null and nothing is
    // stopped.
    if (auto* karvo = dynamic_cast<KarvoLogic*>(scene->wnode3_.get())) karvo->stopKarvoLogic();
}

void Main::bindShape(size_t i) {
    std::weak_ptr<engine::Node> weak = this->weak();
    engine::TouchOptions press;
    press.pnSubmit = true;
    items_[i].node->bindTouch(press, {[weak, i](double, double) {
                                          if (auto self = weak.lock()) static_cast<Main&>(*self).onShape(i);
                                          return engine::TouchClaim::Decline;
                                      },
                                      nullptr, nullptr});
}

void Main::onTitle() {
    double s = scaleNum();
    // scaleTo sets an absolute scale, so both steps multiply by scaleNum(), the scale
    // loadWelcome() gave the title. A plain 1.0 would leave it at the wrong size after a tap.
    title_->line({scaleAndMove(0.1, 0.98 * s, {0, -5}), qx::fnStep([] { sound::playEffect(kTitleSound); }),
                  scaleAndMove(0.1, 1.0 * s, {0, 5})});
}

void Main::onPlay() {
    // Play and video shut each other out while either is under way. Nothing lowers playTouched_
    // again, so Play answers once in the life of the layer.
    if (playTouched_ || (MVBtn_ && videoTouched_)) return;
    playTouched_ = true;
    // The idle wobble also drives the scale and has to end before the press squash starts.
    if (playBtn_->isInAction()) playBtn_->stopAllActions();
    sound::playEffect(kTitleSound);
    playBtn_->line({squash(0.1, 1.1, 0.8), squash(0.05, 1.0, 1.0), qx::fnStep([] {
                        // Set before the scene is entered, because onRender() reads this name to
                        // choose the shape-choice state.
                        ControllInfo::get().curSceneName = "select";
                        host::app().game.enterScene("choose");
                    })});
}

void Main::onVideo() {
    if (videoTouched_ || playTouched_) return;
    videoTouched_ = true;
    sound::playEffect(kTitleSound);
    std::weak_ptr<engine::Node> weak = this->weak();
    MVBtn_->line({squash(0.2, 1.1, 0.8), squash(0.1, 1.0, 1.0), qx::fnStep([weak] {
                      StatixData().enterMVScene();
                      auto& app = host::app();
                      if (app.settings.lang == "zh" && app.globals.QX_CHANNEL_ID != "A005") {
                          // The list is played without a scene change here, so the flag is lowered
                          // to let the button answer again. The "movie" branch leaves the page and
                          // keeps it raised.
                          if (auto self = weak.lock()) static_cast<Main&>(*self).videoTouched_ = false;
                          app.nv.playVideoList(engine::ValueMap{{"packageName", kVideoPackage}});
                      } else {
                          app.game.enterScene("movie", engine::ValueMap{});
                      }
                  })});
}

void Main::onShape(size_t i) {
    auto& shape = items_[i];
    // leaving_ covers the whole page, so a second shape or Home tapped during the 1.2 s wait is
    // ignored too.
    if (shape.isTouched || leaving_) return;
    shape.isTouched = true;
    leaving_ = true;
    sound::stopMusic(true);
    sound::playEffect(kShapeSound);
    std::string s = lowerCase(shape.sceneName);
    // The steps below get copies of these values and need the layer itself only for the failure
    // path, where it is held weakly.
    std::string sceneName = shape.sceneName;
    int itemGame = shape.itemGame;
    std::weak_ptr<engine::Node> weak = this->weak();
    // For "Oval" s is "oval" and the sound updatesounds/oval/oval.mp3. The steps take 0.1 + 0.1 +
    // 1.0 = 1.2 s, the time kShapeSeconds names.
    shape.node->line({qx::fnStep([s] {
                          sound::playSound(qx::S::format("updatesounds/%s/%s.mp3", s, s));
                          StatixData().chooseItem(s);
                      }),
                      scaleAndMove(0.1, 0.98, {0, -5}), scaleAndMove(0.1, 1.0, {0, 5}), qx::delayStep(1.0),
                      qx::fnStep([weak, i, s, sceneName, itemGame] {
                          sound::stopMusic();
                          qx::DA::sendPageEnd(kPageShapes);
                          StatixData().enterPlayScene(s, 1);
                          auto& info = ControllInfo::get();
                          // Has to be in place before enterSceneWithLoading(), so that the scene
                          // being entered can find its item game.
                          info.gameItemIndex = itemGame;
                          if (info.curSceneName == "select") qx::DA::sendPageEnd(kPageSelect);
                          try {
                              ControllInfo::enterSceneWithLoading(sceneName);
                          } catch (...) {
                              if (auto self = weak.lock()) static_cast<Main&>(*self).onShapeFailed(i);
                              throw;  // for the trap
                          }
                      })});
}

void Main::onShapeFailed(size_t i) {
    // The shape's scene could not be built: the page stays, and answers again.
    items_[i].isTouched = false;
    // Lowering only isTouched would not be enough, since leaving_ blocks Home and every shape. The
    // music restarts because onShape() stopped it.
    leaving_ = false;
    sound::playMusic(kMusic);
}

void Main::onHome() {
    if (leaving_) return;
    leaving_ = true;
    sound::playEffect(kHomeSound);
    btnBack_->setScale(0.7);
    // Checked now, because the last step below overwrites curSceneName with "gameplay".
    if (ControllInfo::get().curSceneName == "select") qx::DA::sendPageEnd(kPageSelect);
    // The button jumps to 0.7, waits 0.1 s and grows back in 0.1 s, so the scene changes about 0.2
    // s after the tap.
    btnBack_->line({qx::delayStep(0.1), qx::easeStep("Out", ValueList{"scaleTo", 0.1, 1.0}, 1),
                    qx::fnStep([] {
                        qx::DA::sendPageEnd(kPageShapes);
                        // Any name other than "select" makes the next onRender() choose the
                        // welcome state, unless its variant forbids that.
                        ControllInfo::get().curSceneName = "gameplay";
                        host::app().game.enterScene("gameplay");
                    })});
}

void Main::onDestructor() {
    qx::LayerTouch::onDestructor();
    // The welcome page's timing ends when its layer leaves.
    if (welcomePageOpen_) {
        welcomePageOpen_ = false;
        qx::DA::sendPageEnd(kPageWelcome);
    }
}

}  // namespace zemlik::gameplay
