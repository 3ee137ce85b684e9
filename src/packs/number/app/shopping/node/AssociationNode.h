// The shopper's thought bubble: the wanted good and how many, bobbing gently. It swallows any
// touch on it, so nothing behind it is reached.
#pragma once
#include <memory>
#include <string>

#include "framework/classes.h"

namespace number::shopping {

struct AssociationNodeParams {
    std::string goodKind = "corn";
    std::string goodImg = "node.png";
    int value = 1;
};

class AssociationNode : public qx::SpriteClass {
public:
    static constexpr const char* kFrameImage = "shopping/frame.png";

    explicit AssociationNode(AssociationNodeParams params);
    void onRender() override;

    void loadNumber(int value);
    void loadGood(const std::string& kind, const std::string& img);
    // For ever: down 5 in 1 s, up 5 in 1 s.
    void fnForBreathing();
    // The scale of a kind's picture inside the bubble.
    static double goodScale(const std::string& kind);

    engine::TouchClaim onTouchBegan(double, double) override { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

    const std::string& goodKind() const { return _goodKind; }
    int value() const { return _value; }
    std::shared_ptr<engine::Sprite> numberImage() const { return _number; }
    std::shared_ptr<engine::Sprite> goodImage() const { return _good; }

private:
    std::string _goodKind, _goodImg;
    int _value;
    std::shared_ptr<engine::Sprite> _number, _good;
};

}  // namespace number::shopping
