// A number panel: a line image, a panel image with a NumberSprite in its middle and a CycleNode;
// shows a new number by flying a large copy onto the panel.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/sprite.h"
#include "framework/classes.h"
#include "packs/number/app/common/node/CycleNode.h"
#include "packs/number/app/common/node/NumberSprite.h"

namespace number {

class PanelNode : public qx::NodeClass {
public:
    struct Params {
        std::optional<std::string> numberPrefix;  // "common/number/frame/"
        std::optional<int> value;                 // 1
        std::optional<std::string> paneImg;       // "common/panel/panel_blue.png"
        std::optional<engine::Vec2> panePoint;    // (0, 0)
        std::optional<std::string> lineImg;       // "common/panel/line_white.png"
        std::optional<engine::Vec2> linePoint;    // (100, 577)
        std::optional<engine::Vec2> centerPoint;  // (859, 359)
        std::optional<engine::Vec2> particlePoint;  // (759, 359)
    };
    explicit PanelNode(const Params& params);

    // Builds the line, the panel with its number, and the star node, in that order.
    void onRender() override;

    // The new number flies in, is said, lands on the panel; the star circles and the panel pulses.
    void fnForChangeNumber(int number);
    // One pulse of the panel image: to 0.9 of its resting scale and back in 0.1 s.
    void actionScale();
    // The flying number: made at point at 4 x baseScale, shrinking to baseScale in 0.2 s.
    std::shared_ptr<NumberSprite> fnForAddNumber(int number, engine::Vec2 point, double baseScale);

    std::shared_ptr<NumberSprite> getNumberSprite() const { return _numberSprite; }
    std::shared_ptr<engine::Sprite> getPlane() const { return _plane; }
    std::shared_ptr<engine::Sprite> getLine() const { return _line; }
    std::shared_ptr<CycleNode> getCycleNode() const { return _cycleNode; }

    void loadLine(const std::string& img, engine::Vec2 point);
    std::shared_ptr<engine::Sprite> loadPlane(const std::string& img, engine::Vec2 point);
    std::shared_ptr<NumberSprite> loadNumberSprite(const std::string& prefix, int value);
    void loadCycleNode();

    std::string _numberPrefix;
    int _value;
    std::string _paneImg;
    engine::Vec2 _panePoint;
    std::string _lineImg;
    engine::Vec2 _linePoint;
    engine::Vec2 _centerPoint, _particlePoint;
    std::optional<double> _scale;  // the panel image's resting scale, taken at its first pulse

    std::shared_ptr<engine::Sprite> _line, _plane;
    std::shared_ptr<NumberSprite> _numberSprite;
    std::shared_ptr<CycleNode> _cycleNode;
};

}  // namespace number
