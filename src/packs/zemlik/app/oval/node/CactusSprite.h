// A cactus of the oval scene's row ("app.oval.node.CactusSprite"): 18 spines; a touch inside the
// outline of the cactus in the centre makes a dark juice spot at the first of its 24 spots near
// the touch, and the spines around it fall. When all have fallen the row moves on: the cacti
// shift and grow, and the next one arrives in the centre with its spines. Its parent is the
// owner of the row (a CactusOwner).
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "framework/classes.h"

namespace zemlik::oval {

class CactusSprite;

// The row's owner: the parent of the cacti.
class CactusOwner {
public:
    virtual ~CactusOwner() = default;
    virtual void removeParticle(const std::shared_ptr<engine::Node>& node, double seconds) = 0;
    virtual void scaleToCenter() = 0;

    std::map<int, std::shared_ptr<CactusSprite>> cactusTab;  // place 1..3
    std::shared_ptr<CactusSprite> currentCactus;
    std::vector<std::shared_ptr<engine::Node>> oxidationPointTab;
    std::shared_ptr<engine::Node> ground;
};

class CactusSprite : public qx::SpriteClass {
public:
    static constexpr const char* kImage = "kpt/shape3/item2/item2_1.png";
    static constexpr const char* kStab = "kpt/shape3/item2/item2_dot_5.png";
    static constexpr const char* kStabFrames = "kpt/shape3/item2/item2_dot_";
    static constexpr const char* kSpotPrefix = "kpt/shape3/item2/item2_dot2_";
    static constexpr const char* kBurst = "particle/s3/i2/stab.plist";
    static constexpr const char* kCactusSound = "effect/oval/item2/cactus.mp3";
    static constexpr const char* kTouchSound = "effect/oval/item2/touchCactus.mp3";
    static constexpr int kStabCount = 18;
    // Drawing orders in the row, nearer in front: the cacti waiting up the row, the one in the
    // centre, the one leaving it and the one before that, which leaves the view.
    static constexpr int kZWaiting = 0;
    static constexpr int kZCentre = 1;
    static constexpr int kZLeaving = 2;
    static constexpr int kZGone = 3;

    struct Stab {
        std::shared_ptr<engine::Sprite> node;
        bool isLife = false;
    };

    // {isFirst, clsID, indexId}; spines may be handed in with setStabs before it renders.
    explicit CactusSprite(const engine::Value& params = {});
    void setStabs(std::vector<std::shared_ptr<engine::Sprite>> stabs);
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;

    void showCenterAction(engine::Vec2 sPoint, engine::Vec2 point);
    void stabsToLayer();
    void stabsGrow();
    void showCenter();
    void moveToOut1();
    void moveToOut2();
    void moveToOut3(engine::Vec2 point);
    void moveToOut4();

    // Inner steps, open for the tests.
    void createStab();
    void incline();
    bool isTouchA(double x, double y) const;
    // The screen point of the spot used, or none.
    std::optional<engine::Vec2> oxidation(double x, double y);
    void initPoints();
    engine::Vec2 worldToNodeSpace(engine::Vec2 p) const { return toNode(p); }
    engine::Vec2 nodeToWorldSpace(engine::Vec2 p) const { return toWorld(p); }
    void stabsDrop(engine::Vec2 spot);
    void dropStabAction(Stab& stab);
    void stabsDropFirst(engine::Vec2 spot);
    void dropAction(Stab& stab);
    void counter();

    // The outline of the centre cactus of this lean, in screen units, closed.
    std::vector<engine::Vec2> outline() const;
    static const std::vector<engine::Vec2>& stabPoints();
    const std::vector<engine::Vec2>& spots() const;  // this lean's 24 juice spots

    bool isFirst = false;
    std::vector<Stab> stabs;
    int stabsNum = kStabCount;
    int dropCount = 0;
    int clsID = 1;
    double rotateNum = -15;
    int indexId = 0;
    std::vector<engine::Vec2> oPoints;
    bool pointsReady = false;
    bool isMoveToCenter = false;
    bool isDie = false;

private:
    CactusOwner* owner() const;
    double ox() const;
    int living() const { return stabsNum - dropCount; }
};

}  // namespace zemlik::oval
