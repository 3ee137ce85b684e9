// The counting pack's tool table: scene change through the loading scene, the y-lifted points,
// configuration tables that keep their order, list and geometry helpers, the banner switch, two
// particle and move effects, the common push button and the purge of cached images.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/value.h"
#include "framework/classes.h"
#include "framework/points.h"
#include "host/native_bridge.h"

namespace number {

// Direction codes of getRelativeDoirectionNodes.
enum Direction { DIRECTION_UP = 1, DIRECTION_DOWN = 2, DIRECTION_LEFT = 3, DIRECTION_RIGHT = 4 };
// Circle relations of assertCircleDistance.
enum CircleRelation { CIRCLE_APART = 0, CIRCLE_TOUCHING = 1, CIRCLE_OVERLAPPING = 2 };

// A configuration map that keeps the order its entries were put in. configTableEx adds the two
// callable entries "getKey" and "copy"; the methods of the same names answer for them.
class ConfigTable {
public:
    using Entry = std::pair<std::string, engine::Value>;
    ConfigTable() = default;
    ConfigTable(std::initializer_list<Entry> entries);

    void set(const std::string& key, engine::Value value);  // a new key goes last
    const engine::Value& get(const std::string& key) const;  // nil when absent
    bool has(const std::string& key) const;
    size_t size() const { return entries_.size(); }
    std::vector<std::string> keys() const;
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool extended() const { return extended_; }

    // A key whose value equals value (the first in order), or none. Only on an extended table.
    std::optional<std::string> getKey(const engine::Value& value) const;
    // The entries that are not functions, in order (shallow). Only on an extended table.
    ConfigTable copy() const;

private:
    friend void configTableExImpl(ConfigTable&);
    std::vector<Entry> entries_;
    bool extended_ = false;
};

template <class P>
struct MinNode {
    P node{};
    double distance = 1000;
};

struct CommonButtonParams {
    std::string img = "node.png";
    bool pnSubmit = false;
    std::function<void()> beginTouch;     // at touch-down
    std::function<void()> endTouchBegin;  // at release, at once
    std::function<void()> endTouch;       // at release, once the button has grown back
    double scale = 1;
};

// The common push button: shrinks to 0.6 of its scale on touch-down with the click sound and
// grows back over 0.2 s after the release, wherever the finger is lifted.
class CommonButton : public qx::SpriteClass {
public:
    // An image that is missing or cannot be used is reported (once while its stand-in is cached)
    // and the labelled stand-in shows, as every other picture does.
    explicit CommonButton(const CommonButtonParams& params);
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;
    double restingScale() const { return scale_; }

private:
    CommonButtonParams button_;
    double scale_ = 1;
};

namespace LTools {

constexpr const char* TAG = "LTools";

// Builds the target with wrapScene (not shown), shows the pack's loading scene, which leads on to
// it, and gives the target. transitionType, time and more go to the loading scene as they are.
std::shared_ptr<engine::Scene> enterSceneWithLoading(const std::string& moduleName, const engine::Value& args = {},
                                                     const engine::Value& transitionType = {},
                                                     const engine::Value& time = {}, const engine::Value& more = {});

// Design points lifted by L_Y_FACTOR_CORE (CP) or half of it (CP_2).
engine::Vec2 CP(double x, double y);
engine::Vec2 CP(engine::Vec2 point);
engine::Vec2 CP_2(double x, double y);
engine::Vec2 CP_2(engine::Vec2 point);

void configTableEx(ConfigTable& table);

// The first key, in iteration order, whose value equals value; "" when none does.
template <class Map, class V>
std::string getKeyByValueOfTabs(const Map& tabs, const V& value) {
    for (const auto& [key, item] : tabs)
        if (item == value) return std::string(key);
    return "";
}

// How many entries equal value (maps: over their values).
template <class Map, class V>
int countSameValueNumInTable(const Map& tab, const V& value) {
    int n = 0;
    for (const auto& [key, item] : tab)
        if (item == value) ++n;
    return n;
}
template <class Item, class V>
int countSameValueNumInTable(const std::vector<Item>& tab, const V& value) {
    int n = 0;
    for (const auto& item : tab)
        if (item == value) ++n;
    return n;
}

// pathbase + n + suffix for each n, in order.
std::vector<std::string> getImgsByNums(const std::string& pathbase, const std::vector<int>& nums,
                                       const std::string& suffix = ".png");
// total coin flips.
std::vector<bool> getProbabilityTabs(int total);

// 0 apart (d > rA + rB), 1 touching (d == rA + rB exactly), 2 overlapping (one inside included).
int assertCircleDistance(engine::Vec2 a, engine::Vec2 b, double radiusA, double radiusB);
// Distance from (x, y) to the line a x + b y + c = 0; a script error when a and b are both 0.
double getLineToPoint(double a, double b, double c, double x, double y);
// False when the segment fixedPoint-touchPoint meets a border segment (point i to i + 1; touching
// counts). The outline is not closed: a closed one repeats its first point at the end.
bool isPointInArea(const std::vector<engine::Vec2>& borderPoints, engine::Vec2 fixedPoint, engine::Vec2 touchPoint);
// Distance / speed; a script error for speed 0.
double getMoveTime(engine::Vec2 posStart, engine::Vec2 posEnd, double speed);
// Where dst lies seen from src (Direction), or none when they stand at the same place.
std::optional<int> getRelativeDoirectionNodes(engine::Vec2 src, engine::Vec2 dst,
                                              std::optional<double> lenth = std::nullopt);
std::optional<int> getRelativeDoirectionNodes(const engine::Node& src, const engine::Node& dst,
                                              std::optional<double> lenth = std::nullopt);

// The nodes, in list order, strictly nearer than length to node.
template <class P>
std::vector<P> getCollisionNodeFromTableByNode(const std::vector<P>& dstTable, const engine::Node& node,
                                               double length) {
    std::vector<P> out;
    for (const auto& n : dstTable)
        if (n && qx::PT::distance(n->point(), node.point()) < length) out.push_back(n);
    return out;
}

// The node nearest to the point and its distance; only nodes strictly nearer than 1000 and than
// every earlier one count, so ties keep the earlier node. Empty: none and 1000.
template <class P>
MinNode<P> getMinLethtNode(const std::vector<P>& table, engine::Vec2 pointDrc) {
    MinNode<P> best;
    for (const auto& n : table) {
        if (!n) continue;
        double d = qx::PT::distance(n->point(), pointDrc);
        if (best.distance > d) {
            best.node = n;
            best.distance = d;
        }
    }
    return best;
}

// Banner: true asks for it unless already shown; false asks for its removal every time.
void fnForIsAddAd(bool show, const std::string& adtype = host::AD_LAYOUT_TOP_CENTER);
bool isAd();

// Stars that climb in a zig-zag round a centre: count particles (pathPrefix + ".plist"), one
// every `time` seconds, each with a star image; callback after count x time seconds.
void aroundParticle(engine::Vec2 centerPos, engine::Node& parentNode, double width, double height, double time,
                    int count, int z, int flag, const std::string& pathPrefix,
                    std::function<void()> callback = nullptr);
// The star image of aroundParticle.
constexpr const char* kFallStarImage = "common/particle/fallstar.png";

// Once round the edge of the rectangle in `time` (not started): up the left side, along the
// top, down the right side, back along the bottom.
std::shared_ptr<const engine::Action> edgeParallelogramMove(engine::Rect rect, double time);

std::shared_ptr<CommonButton> loadCommonButton(const CommonButtonParams& params);

// Every texture out of the texture cache, then the sprite frames nothing uses.
void removeRes();

}  // namespace LTools
}  // namespace number
