/*
 * Plays one cactus of the row, from its lean to its way out. A cactus reaches the centre by
 * showCenterAction or moveToOut3, and there stabsToLayer hands its spines to the main layer and
 * opens it to touches. A touch inside the outline uses up a juice spot in oxidation, and the
 * spines near that spot fall off. counter waits for the last spine, records the cactus and either
 * calls the finale or has showCenter move the whole row one place on. The row's shared state,
 * currentCactus and cactusTab, lives with the owner, the parent node.
 */
#include "packs/zemlik/app/oval/node/CactusSprite.h"

#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/display.h"
#include "framework/particle_nodes.h"
#include "framework/random.h"
#include "host/app.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/constent/ZTools.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::oval {

namespace {

using engine::Value;
using engine::ValueList;
using engine::Vec2;

// Spines and spots are given in the sprite's own coordinates, so they follow its lean and scale.
const std::vector<Vec2> kStabPoints = {{145, 433}, {207, 392}, {104, 386}, {161, 344}, {252, 333}, {81, 325},
                                       {139, 285}, {226, 281}, {45, 253},  {283, 229}, {128, 220}, {211, 214},
                                       {74, 181},  {183, 150}, {268, 153}, {108, 124}, {220, 88},  {153, 74}};
const std::vector<Vec2> kSpotsLeft = {{206, 426}, {262, 387}, {142, 427}, {95, 386},  {164, 362}, {224, 350},
                                      {296, 332}, {311, 267}, {233, 270}, {165, 294}, {64, 329},  {105, 282},
                                      {46, 257},  {100, 214}, {171, 225}, {308, 194}, {244, 209}, {58, 182},
                                      {139, 152}, {205, 151}, {280, 126}, {88, 116},  {140, 64},  {222, 61}};
const std::vector<Vec2> kSpotsRight = {{149, 426}, {232, 398}, {280, 332}, {173, 347}, {78, 354},  {50, 287},
                                       {131, 281}, {220, 290}, {303, 263}, {53, 218},  {122, 211}, {191, 231},
                                       {260, 209}, {304, 181}, {208, 165}, {268, 113}, {66, 160},  {130, 142},
                                       {227, 62},  {185, 108}, {163, 46},  {100, 93},  {108, 399}, {197, 427}};
// The outlines are in touch coordinates before ox and do not follow the sprite: they fit only a
// cactus standing in the centre.
const std::vector<Vec2> kOutlineLeft = {{550.0, 448.0}, {430.5, 361.0}, {415.5, 239.0}, {457.5, 123.5},
                                        {545.0, 46.5},  {676.0, 49.0},  {740.0, 162.0}, {733.0, 284.5},
                                        {679.0, 387.5}, {636.5, 441.5}};
const std::vector<Vec2> kOutlineRight = {{636.5, 441.5}, {520.0, 420.0}, {443.0, 329.5}, {417.0, 210.0},
                                         {452.0, 92.5},  {572.0, 34.5},  {686.0, 102.0}, {742.0, 231.5},
                                         {720.0, 369.0}, {636.5, 441.5}};
constexpr double kInnerX = 580, kInnerY = 240;
// The first is measured in the sprite's own space, so at scale 0.9 it covers 45 outside it; the
// second is compared with spine positions in the main layer.
constexpr double kSpotReach = 50, kStabReach = 80;

int intParam(const Value& v, int fallback) { return v.isNumber() ? v.asInt() : fallback; }

}  // namespace

CactusSprite::CactusSprite(const Value& params) : qx::SpriteClass(params) {
    setName("cactus");
    isFirst = params["isFirst"].truthy();
    clsID = intParam(params["clsID"], 1);
    indexId = intParam(params["indexId"], 0);
    rotateNum = clsID == 1 ? -15 : 15;
}

// Has to come before onRender, which adds the spines given here and makes its own 18 only if there
// are none.
void CactusSprite::setStabs(std::vector<std::shared_ptr<engine::Sprite>> given) {
    stabs.clear();
    for (auto& s : given) stabs.push_back({std::move(s), false});
    stabsNum = stabs.empty() ? kStabCount : int(stabs.size());
}

const std::vector<Vec2>& CactusSprite::stabPoints() { return kStabPoints; }
const std::vector<Vec2>& CactusSprite::spots() const { return clsID == 1 ? kSpotsLeft : kSpotsRight; }

std::vector<Vec2> CactusSprite::outline() const {
    std::vector<Vec2> points = clsID == 1 ? kOutlineLeft : kOutlineRight;
    for (auto& p : points) p.x += ox();
    // Closed: the last point joins the first (the lean-right list repeats it already).
    if (points.front() != points.back()) points.push_back(points.front());
    return points;
}

CactusOwner* CactusSprite::owner() const { return dynamic_cast<CactusOwner*>(parent()); }

double CactusSprite::ox() const {
    const auto& g = host::app().globals;
    return g.X_OFFSET + g.MOVE_CENTRE;
}

void CactusSprite::onRender() {
    qx::SpriteClass::onRender();
    display(kImage);
    if (stabs.empty()) {
        for (size_t i = 0; i < kStabPoints.size(); ++i) createStab();
        stabsNum = int(stabs.size());
    } else {
        for (auto& s : stabs) addChild(s.node);
    }
    incline();
}

void CactusSprite::createStab() {
    auto stab = qx::D::img(kStab);
    stab->setName("stab");
    stab->setRotation(qx::RD::number(-110, -70));
    // The place follows from the number of spines so far; a 19th would wrap round to the first
    // point.
    stab->setPosition(kStabPoints[stabs.size() % kStabPoints.size()]);
    addChild(stab);
    stabs.push_back({stab, false});
}

void CactusSprite::incline() {
    if (isFirst) {
        // These two steps take the 1 s that loadCactusRow waits before it calls showCenterAction.
        // The other cacti wait already tilted.
        line({ValueList{"rotateBy", 0.5, rotateNum}, ValueList{"moveBy", 0.5, Vec2{20, 0}}});
    } else {
        setRotation(rotateNum);
    }
}

void CactusSprite::showCenterAction(Vec2 sPoint, Vec2 point) {
    // Goes first to a point a little above the centre, then sinks into place while growing to 0.9.
    // The spines are handed over last, when the cactus stands where the outline lies.
    line({ValueList{"moveTo", 0.5, sPoint}, qx::fnStep([] { sound::playEffect(kCactusSound); }),
          ValueList{"union", ValueList{"scaleTo", 0.2, 0.9}, ValueList{"moveTo", 0.2, point}},
          qx::weakStep(*this, [](CactusSprite& c) {
              c.setLocalZ(kZCentre);
              c.stabsToLayer();
          })});
}

void CactusSprite::stabsToLayer() {
    auto* scene = zemlikSceneOf(*this);
    auto layer = scene ? scene->getMainLayer() : nullptr;
    if (!layer) engine::raise("CactusSprite: the scene has no main layer for the spines");
    for (auto& s : stabs) {
        // Worked out before reparent, while the old parent can still convert it; converted back
        // afterwards, the spine stays where it was seen.
        const Vec2 world = s.node->parent() ? s.node->parent()->toWorld(s.node->position()) : s.node->position();
        s.node->reparent(layer, 10);
        s.node->setPosition(layer->toNode(world));
        // Replaces the random angle with one for the whole cactus, -105 for clsID 1 and -75
        // otherwise. The lean has to be added here, as the spine no longer inherits it.
        s.node->setRotation(rotateNum - 90);
        // Until now a spine does not count as living, so no touch could knock it off.
        s.isLife = true;
    }
    bindTouch();
}

void CactusSprite::stabsGrow() {
    for (auto& s : stabs) s.node->one(qx::framesStep(kStabFrames, 5, 1.0 / 30));
}

engine::TouchClaim CactusSprite::onTouchBegan(double x, double y) {
    // With the last spine gone, a touch is swallowed without sound or juice.
    if (dropCount >= stabsNum) return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
    if (!isTouchA(x, y)) return engine::TouchClaim::Decline;
    sound::playEffect(kTouchSound);
    // Without a free spot in reach the touch still sounds and is swallowed, but no spine falls.
    if (auto spot = oxidation(x, y)) {
        if (isFirst) stabsDropFirst(*spot);
        else stabsDrop(*spot);
    }
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

bool CactusSprite::isTouchA(double x, double y) const {
    const auto border = outline();
    const Vec2 inner{kInnerX + ox(), kInnerY};
    return constent::ZTools::isPointInArea(border, inner, {x, y});
}

void CactusSprite::initPoints() {
    oPoints = spots();
    pointsReady = true;
}

std::optional<Vec2> CactusSprite::oxidation(double x, double y) {
    if (!pointsReady) initPoints();
    const Vec2 touch = worldToNodeSpace({x, y});
    for (auto it = oPoints.begin(); it != oPoints.end(); ++it) {
        if (touch.distance(*it) >= kSpotReach) continue;
        // Copied before erase, which ends the iterator's validity. The spot leaves the list, so it
        // gives juice once; the first spot within reach is taken, not the nearest.
        const Vec2 spot = *it;
        oPoints.erase(it);
        auto mark = qx::D::img(std::string(kSpotPrefix) + std::to_string(qx::RD::number(1, 2)) + ".png");
        mark->setName("juiceSpot");
        mark->setPosition(spot);
        mark->setScale(0.6);
        addChild(mark);
        if (auto* o = owner()) o->oxidationPointTab.push_back(mark);
        if (auto burst = qx::P::newParticle(kBurst, touch.x, touch.y)) {
            addChild(burst, 100);
            if (auto* o = owner()) o->removeParticle(burst, 0.5);
        }
        // Back in world coordinates, because the spines it is compared with no longer belong to
        // this sprite.
        return nodeToWorldSpace(spot);
    }
    return std::nullopt;
}

void CactusSprite::stabsDrop(Vec2 spot) {
    for (auto& s : stabs)
        if (s.isLife && s.node->position().distance(spot) < kStabReach) dropStabAction(s);
    // The last three or fewer fall together, so no single spine has to be hunted for when the
    // nearby spots are used up.
    if (living() < 4)
        for (auto& s : stabs)
            if (s.isLife) dropStabAction(s);
}

void CactusSprite::dropStabAction(Stab& stab) {
    // Cleared before counting, so that a spine is counted once and living() no longer sees it.
    stab.isLife = false;
    counter();
    auto& node = *stab.node;
    node.setLocalZ(20);
    const Vec2 to{node.position().x + qx::RD::number(-200, 200), -100};
    node.line({ValueList{"jumpTo", 0.4, to, double(qx::RD::number(50, 100)), 1}, ValueList{"hide"}});
}

void CactusSprite::stabsDropFirst(Vec2 spot) {
    // living() is asked again for each spine out of reach, so the rule can set in halfway through
    // the list. With 8 left and the third and fourth hit, 6 remain and the fifth to eighth fall
    // too; the first two, already passed over, go in the sweep below.
    for (auto& s : stabs)
        if (s.isLife && (s.node->position().distance(spot) < kStabReach || living() < 7)) dropAction(s);
    if (living() < 4)
        for (auto& s : stabs)
            if (s.isLife) dropAction(s);
}

void CactusSprite::dropAction(Stab& stab) {
    stab.isLife = false;
    counter();
    auto& node = *stab.node;
    // These spines drop to y 50, bounce once or twice and stay visible, whereas dropStabAction
    // hides its spines below the scene. Each turn lasts as long as the jump it goes with.
    const Vec2 first{node.position().x + qx::RD::number(-50, 50), 50};
    const double h1 = qx::RD::number(0, 20);
    const double r1 = qx::RD::number(-360, 360);
    const Vec2 second{double(qx::RD::number(-100, 100)), 0};
    const double h2 = qx::RD::number(10, 30);
    const int jumps = qx::RD::number(1, 2);
    const double r2 = qx::RD::number(-360, 360);
    node.line({ValueList{"union", ValueList{"jumpTo", 0.3, first, h1, 1}, ValueList{"rotateBy", 0.3, r1}},
               ValueList{"union", ValueList{"jumpBy", 0.5, second, h2, jumps}, ValueList{"rotateBy", 0.5, r2}}});
}

void CactusSprite::counter() {
    ++dropCount;
    // Tested for equality, so the ending runs once, at the spine that completes the count.
    if (dropCount != stabsNum) return;
    setTouchState(engine::TouchState::Off);
    if (auto* act = actOwnerOf(*this)) act->playActionEnd();
    isDie = true;
    delayCall(
        [weak = std::weak_ptr<engine::Node>(this->weak())] {
            // The cactus may be gone after the 0.5 s, and so may its owner; both are looked up
            // again.
            auto self = weak.lock();
            if (!self) return;
            auto* o = static_cast<CactusSprite&>(*self).owner();
            if (!o || !o->currentCactus) return;
            auto cur = o->currentCactus;
            switch (cur->indexId) {
                case 1: StatixData().cactus1(); break;
                case 2: StatixData().cactus2(); break;
                case 3: StatixData().cactus3(); break;
                default: break;
            }
            // The third has no successor, so the row stays and the finale plays. For the others
            // showCenter brings up the next one.
            if (cur->indexId == 3) {
                cur->setTouchState(engine::TouchState::Off);
                o->scaleToCenter();
            } else {
                cur->showCenter();
            }
        },
        0.5);
}

void CactusSprite::showCenter() {
    if (isMoveToCenter) return;
    // Set before the tests below, so a second call cannot move the row twice.
    isMoveToCenter = true;
    auto* o = owner();
    if (!o || !o->currentCactus) return;
    auto cur = o->currentCactus;
    auto at = [o](int place) -> std::shared_ptr<CactusSprite> {
        auto it = o->cactusTab.find(place);
        return it == o->cactusTab.end() ? nullptr : it->second;
    };
    // With place 1 there is no place 0: cactus 1 leaves, 2 comes to the centre and 3 moves up.
    // With place 2, cactus 1 goes further out, 2 leaves, 3 comes in and place 4 is not found.
    const int place = cur->indexId;
    if (auto c = at(place - 1)) c->moveToOut1();
    cur->moveToOut2();
    if (auto c = at(place + 1)) c->moveToOut3(cur->position());
    if (auto c = at(place + 2)) c->moveToOut4();
}

void CactusSprite::moveToOut1() {
    const double mc = host::app().globals.MOVE_CENTRE;
    // Relative to where moveToOut2 left it: from y -242 it sinks to -984 while growing to 2.7.
    const Vec2 by{(clsID == 1 ? 200 : -200) + mc, -742};
    setLocalZ(kZGone);
    one(ValueList{"union", ValueList{"moveBy", 0.5, by}, ValueList{"scaleTo", 0.5, 2.7}});
}

void CactusSprite::moveToOut2() {
    const Vec2 to{(clsID == 1 ? 391 : 753) + ox(), -242};
    setLocalZ(kZLeaving);  // grows towards the child: over the one arriving in the centre
    one(ValueList{"union", ValueList{"moveTo", 0.5, to}, ValueList{"scaleTo", 0.5, 1.6}});
}

void CactusSprite::moveToOut3(Vec2 point) {
    // The ground was laid for the first cactus; it is hidden before the next one arrives.
    if (auto* o = owner(); o && o->ground) {
        o->ground->hide();
        o->ground->setPosition(o->ground->position().x, -700 + host::app().globals.MOVE_CENTRE);
        o->ground->setScale(2.0);
    }
    setLocalZ(kZCentre);
    // The spines change parent only on arrival, since the touch outline fits the centre alone.
    // Until then currentCactus is still the one leaving.
    line({ValueList{"union", ValueList{"moveTo", 0.5, point}, ValueList{"scaleTo", 0.5, 0.9}},
          qx::weakStep(*this, [](CactusSprite& c) {
              sound::playEffect(kCactusSound);
              c.stabsToLayer();
              if (auto* o = c.owner()) o->currentCactus = std::static_pointer_cast<CactusSprite>(c.ptr());
          })});
}

void CactusSprite::moveToOut4() {
    // The row's far place is given without X_OFFSET.
    const double mc = host::app().globals.MOVE_CENTRE;
    // In the row of three this moves the third cactus, of clsID 1, up from scale 0.3 to 0.5, the
    // scale at which the second one waited.
    const Vec2 to = clsID == 1 ? Vec2{510 + mc, 430} : Vec2{697 + mc, 493};
    one(ValueList{"union", ValueList{"moveTo", 0.5, to}, ValueList{"scaleTo", 0.5, 0.5}});
}

}  // namespace zemlik::oval
