// The common part of the shape scenes' main layers ("app.<shape>.layer.MainLayer"): the layer
// builds the item game that ControllInfo's gameItemIndex names, the back and refresh buttons, and
// times the page of its wheel slot (the stored topIndex while curSceneName names this shape, else
// slot 1). gameState is "showItem" while the item's act runs and "showRef" once it has ended;
// playActionEnd() ends the act and brings the item wheel back. Item games this build has not
// made are stand-ins: a labelled picture at the guide's play point whose tap ends the act.
#pragma once
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "packs/zemlik/app/common/layer/BaseMainLayer.h"
#include "packs/zemlik/app/common/layer/ShapeRoles.h"

namespace zemlik {

class ShapeMain : public BaseMain, public ActEnd, public PageTimed {
public:
    ShapeMain(std::string shape, const engine::Value& params = {});
    void onRender() override;
    void onDestructor() override;
    void loadBg() override {}  // the scene's background layer draws the ground
    void loadNodes() override;
    void playActionEnd() override;
    bool takePageTiming() override;

    const std::string& shape() const { return shape_; }
    int item() const { return item_; }
    int slot() const { return slot_; }
    // The guide's play point: (620 + X_OFFSET + MOVE_CENTRE, 240 Y_FACTOR).
    static engine::Vec2 playPoint();
    std::shared_ptr<engine::Sprite> standIn() const { return standIn_; }

protected:
    // Builds item game n (1..4); the base builds a stand-in.
    virtual void loadItem(int n);
    void loadStandIn(int n);

private:
    std::string shape_;
    int item_ = 1;
    int slot_ = 1;
    bool pageOpen_ = false;
    std::shared_ptr<engine::Sprite> standIn_;
};

// The running scene's main layer as an act owner, or none.
ActEnd* actOwnerOf(const engine::Node& node);

}  // namespace zemlik
