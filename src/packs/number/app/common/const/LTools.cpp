/*
 * Implements the pack's mixed tools: ordered tables, a push button, geometry helpers, the banner
 * switch and timed effects. The lifted points and the banner switch share state through globals(),
 * so they need initPack to have run first. Effects and the button's release are described as step
 * lists and handed to a node, which plays them after the call has returned; their callbacks
 * therefore hold copies or weak references. The table methods getKey and copy work only after
 * configTableEx has marked the table.
 */
#include "packs/number/app/common/const/LTools.h"

#include <cmath>

#include "engine/actions.h"
#include "engine/context.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "framework/action_lists.h"
#include "framework/display.h"
#include "framework/random.h"
#include "host/app.h"
#include "packs/number/app/common/const/LFactory.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/com/sound.h"
#include "packs/shared/scene/LoadingScene.h"

namespace number {

// ---- ConfigTable ----

ConfigTable::ConfigTable(std::initializer_list<Entry> entries) {
    for (auto& e : entries) set(e.first, e.second);
}

// Replacing a value keeps the key's place: setting a, b and then a again leaves the order a, b.
// The linear search also keeps keys unique.
void ConfigTable::set(const std::string& key, engine::Value value) {
    for (auto& e : entries_) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

// A found value is returned by reference into the entry vector, so a later set may invalidate it;
// the shared nil for absent keys stays valid.
const engine::Value& ConfigTable::get(const std::string& key) const {
    static const engine::Value nil;
    for (auto& e : entries_)
        if (e.first == key) return e.second;
    return nil;
}

bool ConfigTable::has(const std::string& key) const {
    for (auto& e : entries_)
        if (e.first == key) return true;
    return false;
}

std::vector<std::string> ConfigTable::keys() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.first);
    return out;
}

std::optional<std::string> ConfigTable::getKey(const engine::Value& value) const {
    if (!extended_) engine::raise("getKey: the table has not been through configTableEx");
    // Functions are skipped, so the entries "getKey" and "copy" themselves can't be the answer.
    for (auto& e : entries_)
        if (!e.second.isFunction() && e.second == value) return e.first;
    return std::nullopt;
}

ConfigTable ConfigTable::copy() const {
    if (!extended_) engine::raise("copy: the table has not been through configTableEx");
    // The result starts unextended and lacks the two callable entries, so it must go through
    // configTableEx before getKey or copy works on it.
    ConfigTable out;
    for (auto& e : entries_)
        if (!e.second.isFunction()) out.entries_.push_back(e);
    return out;
}

// Going through set means a second call adds no duplicates, but a table's own "getKey" or "copy"
// entry is overwritten.
void configTableExImpl(ConfigTable& table) {
    // Callable entries stand in the map as they would in a script table; the methods answer for them.
    table.set("getKey", engine::Value(engine::ValueFn([] {})));
    table.set("copy", engine::Value(engine::ValueFn([] {})));
    table.extended_ = true;
}

// ---- CommonButton ----

CommonButton::CommonButton(const CommonButtonParams& params)
    : qx::SpriteClass(engine::Value{}), button_(params), scale_(params.scale) {
    loadPictureOrStandIn(params.img, "loadCommonButton: image not found: " + params.img);
    setProperty("imgName", params.img);
    setScale(scale_);
    // The press claims and swallows every touch itself, which is what the button-style option does.
    setProperty("pnSubmit", params.pnSubmit);
    engine::TouchOptions options;
    options.pnSubmit = params.pnSubmit;
    bindTouch(options);
}

engine::TouchClaim CommonButton::onTouchBegan(double, double) {
    // Ends a grow-back still running from an earlier release. That release's endTouch is the last
    // step of the same line, so a new press within the 0.2 s drops it.
    stopAllActions();
    if (button_.beginTouch) button_.beginTouch();
    // Computed from the resting scale, not the current one, so quick repeated presses don't shrink
    // the button further: a resting scale of 0.5 always gives 0.3.
    setScale(0.6 * scale_);
    sound::playEffect_common_click();
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void CommonButton::onTouchMoved(double, double) {}

void CommonButton::onTouchEnded(double, double) {
    if (button_.endTouchBegin) button_.endTouchBegin();
    // Copied so that the delayed step owns its callback and does not reach back into the button.
    auto endTouch = button_.endTouch;
    using engine::ValueList;
    line({qx::easeStep("out", ValueList{"scaleTo", 0.2, scale_}, 1), qx::fnStep([endTouch] {
              if (endTouch) endTouch();
          })});
}

namespace LTools {

namespace {

double lift() { return globals().consts.L_Y_FACTOR_CORE; }

}  // namespace

std::shared_ptr<engine::Scene> enterSceneWithLoading(const std::string& moduleName, const engine::Value& args,
                                                     const engine::Value& transitionType, const engine::Value& time,
                                                     const engine::Value& more) {
    return shared::enterSceneWithLoading(moduleName, args, transitionType, time, more);
}

engine::Vec2 CP(double x, double y) { return {x, y + lift()}; }
engine::Vec2 CP(engine::Vec2 point) { return CP(point.x, point.y); }
engine::Vec2 CP_2(double x, double y) { return {x, y + lift() / 2}; }
engine::Vec2 CP_2(engine::Vec2 point) { return CP_2(point.x, point.y); }

void configTableEx(ConfigTable& table) { configTableExImpl(table); }

std::vector<std::string> getImgsByNums(const std::string& pathbase, const std::vector<int>& nums,
                                       const std::string& suffix) {
    std::vector<std::string> out;
    out.reserve(nums.size());
    for (int n : nums) out.push_back(pathbase + std::to_string(n) + suffix);
    return out;
}

std::vector<bool> getProbabilityTabs(int total) {
    std::vector<bool> out;
    for (int i = 0; i < total; ++i) out.push_back(qx::RD::boolean());
    return out;
}

// With radii 3 and 2 the sum is 5: distance 6 gives 0, exactly 5 gives 1 and 4 gives 2.
int assertCircleDistance(engine::Vec2 a, engine::Vec2 b, double radiusA, double radiusB) {
    double d = qx::PT::distance(a, b);
    double s = radiusA + radiusB;
    if (d > s) return CIRCLE_APART;
    if (d == s) return CIRCLE_TOUCHING;
    return CIRCLE_OVERLAPPING;
}

double getLineToPoint(double a, double b, double c, double x, double y) {
    // Both zero would make the divisor below 0. For 3x + 4y - 10 = 0 and the point (0, 0) the
    // result is 10 / 5 = 2.
    if (a == 0 && b == 0) engine::raise("getLineToPoint: a and b are both 0, that is no line");
    return std::abs(a * x + b * y + c) / std::sqrt(a * a + b * b);
}

// Tests whether the straight path from fixedPoint is free of border and counts no crossings, so
// fixedPoint must itself lie inside for true to mean inside. Fewer than two border points give
// true.
bool isPointInArea(const std::vector<engine::Vec2>& borderPoints, engine::Vec2 fixedPoint, engine::Vec2 touchPoint) {
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < borderPoints.size(); ++i)
        if (engine::segmentsIntersect(fixedPoint, touchPoint, borderPoints[i], borderPoints[i + 1])) return false;
    return true;
}

double getMoveTime(engine::Vec2 posStart, engine::Vec2 posEnd, double speed) {
    if (speed == 0) engine::raise("getMoveTime: the speed is 0");
    return qx::PT::distance(posStart, posEnd) / speed;
}

std::optional<int> getRelativeDoirectionNodes(engine::Vec2 src, engine::Vec2 dst, std::optional<double> lenth) {
    double dx = dst.x - src.x;
    double dy = dst.y - src.y;
    // Left or right wins whenever dx is not 0, unless lenth is given and the height difference
    // exceeds it. From (0, 0) to (10, 50) the answer is right without lenth or with 50, and up
    // with 30.
    if (dx != 0) {
        if (lenth && std::abs(dy) > *lenth) return dy > 0 ? DIRECTION_UP : DIRECTION_DOWN;
        return dx < 0 ? DIRECTION_LEFT : DIRECTION_RIGHT;
    }
    if (dy < 0) return DIRECTION_DOWN;
    if (dy > 0) return DIRECTION_UP;
    return std::nullopt;
}

std::optional<int> getRelativeDoirectionNodes(const engine::Node& src, const engine::Node& dst,
                                              std::optional<double> lenth) {
    return getRelativeDoirectionNodes(src.point(), dst.point(), lenth);
}

void fnForIsAddAd(bool show, const std::string& adtype) {
    auto& g = globals();
    auto& nv = host::app().nv;
    if (show) {
        // While a banner is marked as shown, a further request is dropped even if it names another
        // adtype; call with false first to change the type.
        if (!g.isAd) nv.addAd(adtype);
    } else {
        nv.removeAd();
    }
    g.isAd = show;
}

bool isAd() { return globals().isAd; }

// Each leg crosses the width and the next starts on that side, one step higher. With centre (0,
// 100), width 100, height 200, count 4 and flag 1, the legs start at x -50, 50, -50, 50 and y 0,
// 50, 100, 150. The last leg covers half the width in half the time and so ends at the centre x.
// flag also multiplies the distances, so 1 or -1 picks the starting side without changing the
// size.
void aroundParticle(engine::Vec2 centerPos, engine::Node& parentNode, double width, double height, double time,
                    int count, int z, int flag, const std::string& pathPrefix, std::function<void()> callback) {
    std::weak_ptr<engine::Node> weakParent = parentNode.weak();
    for (int i = 1; i <= count; ++i) {
        // Captures by value because it runs after this function has returned; the weak parent lets
        // a late launch do nothing once the node is gone.
        auto launch = [=] {
            auto parent = weakParent.lock();
            if (!parent) return;
            int d = (i % 2 == 1) ? flag : -flag;
            engine::Vec2 at{centerPos.x - d * width / 2, centerPos.y - height / 2 + height * (i - 1) / count};
            double legWidth = i == count ? width / 2 : width;
            double legTime = i == count ? time / 2 : time;
            // Builds a fresh list on each call, since the star appends a scale step to its own.
            // The reference captures are fine because it is only called within this launch.
            auto moves = [&] {
                return engine::ValueList{
                    "union",
                    qx::easeStep(i == 1 ? "out" : "inout",
                                 engine::ValueList{"moveBy", legTime, engine::Vec2{d * legWidth, 0}}, 1.8),
                    engine::ValueList{"moveBy", legTime, engine::Vec2{0, height / count}}};
            };
            if (auto particle = engine::ParticleSystem::create(pathPrefix + ".plist")) {
                particle->setAutoRemoveOnFinish(true);
                particle->setPosition(at);
                // The sign of d alternates the z order, so with z 1 successive legs lie at 1 and
                // -1, which makes the path seem to pass round the centre.
                parent->addChild(particle, d * z);
                particle->one(engine::Value(moves()));
            }
            if (auto star = engine::Sprite::tryCreate(kFallStarImage)) {
                star->setPosition(at);
                star->setScale(0);
                parent->addChild(star, d * z);
                auto first = moves();
                first.push_back(engine::ValueList{"scaleTo", 0.1, 0.5});
                star->line({engine::Value(first), engine::ValueList{"scaleTo", 0.2, 0}, engine::ValueList{"remove"}});
            }
        };
        // Every leg is its own line on the parent with its own delay, so stopping the parent's
        // actions also cancels the legs not yet launched.
        parentNode.line({qx::delayStep((i - 1) * time), qx::fnStep(launch)});
    }
    if (callback) parentNode.line({qx::delayStep(count * time), qx::fnStep(callback)});
}

std::shared_ptr<const engine::Action> edgeParallelogramMove(engine::Rect rect, double time) {
    double x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    // Time is shared out by length for an even speed: a 30 x 20 rectangle in 10 s has a perimeter
    // of 100, so 0.1 s per unit and legs of 2, 3, 2 and 3 s. An empty rectangle gets 0 instead of
    // a division by zero.
    double perUnit = (w + h) > 0 ? time / (2 * (w + h)) : 0;
    struct Leg {
        engine::Vec2 from, to;
        double length;
    };
    const Leg legs[] = {{{x, y}, {x, y + h}, h},
                        {{x, y + h}, {x + w, y + h}, w},
                        {{x + w, y + h}, {x + w, y}, h},
                        {{x + w, y}, {x, y}, w}};
    std::vector<engine::ActionPtr> steps;
    for (auto& leg : legs) {
        // The zero-time move puts the node exactly on the leg's starting corner; the first one
        // makes it jump to (x, y) from wherever it stands.
        steps.push_back(std::make_unique<engine::MoveTo>(0, leg.from));
        steps.push_back(std::make_unique<engine::MoveTo>(std::abs(leg.length) * perUnit, leg.to));
    }
    return std::make_shared<engine::Sequence>(std::move(steps));
}

std::shared_ptr<CommonButton> loadCommonButton(const CommonButtonParams& params) {
    return std::make_shared<CommonButton>(params);
}

void removeRes() {
    auto& ctx = host::app().engine;
    ctx.textures().removeAll();
    ctx.frames().removeUnused();
}

}  // namespace LTools
}  // namespace number
