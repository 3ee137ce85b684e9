// One building of the hub: a plain and a white-edged picture, the scene it opens, and a touch
// that opens it (only the first building touched during a visit may).
#pragma once
#include <string>

#include "framework/classes.h"

namespace number::select {

// What a building asks of the layer it stands on.
class BuildingOwner {
public:
    // True once per visit: the first building touched takes the right to open its scene.
    virtual bool takeBuildingTouch() = 0;
    // Every building: touch off, plain picture, its actions stopped.
    virtual void allBuildWithNullSide() = 0;

protected:
    ~BuildingOwner() = default;
};

class BuildingNode : public qx::SpriteClass {
public:
    // {img, whiteImg, sceneName}; defaults "node.png", "node.png", "select".
    explicit BuildingNode(const engine::Value& params = {});

    void onRender() override;
    void changeToWhiteSide();
    void changeToNullSide();
    // Three rounds of white edge and plain picture, 0.2 s each.
    void flash();
    // Shows the white edge and opens the building's scene 0.2 s later.
    void enterScene();

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    const std::string& img() const { return _img; }
    const std::string& whiteImg() const { return _whiteImg; }
    const std::string& sceneName() const { return _sceneName; }
    // The picture shown now.
    const std::string& shownImage() const { return shown_; }
    std::string _id;  // the building's key, set by the layer

private:
    void show(const std::string& image);
    BuildingOwner* owner() const;

    std::string _img;
    std::string _whiteImg;
    std::string _sceneName;
    std::string shown_;
};

}  // namespace number::select
