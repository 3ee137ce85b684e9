// The circle scene's main layer ("app.circle.layer.MainLayer"): item game 4 is the honeycomb.
// Every tap on it releases a little bee and, unless a fat bee is squeezing out already, a fat
// bee, whose flight off the screen ends the act. The layer is the bees' parent: it holds their
// shared buzz, the greeting number (from 1) and the fat-bee flag, and stops the buzz when it
// leaves. Items 1 to 3 are stand-ins.
#pragma once
#include <memory>

#include "engine/sprite.h"
#include "packs/zemlik/app/circle/node/BeeParent.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"

namespace zemlik::circle {

class Main : public ShapeMain, public BeeParent {
public:
    static constexpr const char* kHoneycomb = "kpt/shape2/item4/honeycomb.png";
    static constexpr int kBeeZ = 20;

    explicit Main(const engine::Value& params = {});
    void onDestructor() override;

    std::shared_ptr<engine::Sprite> honeycomb() const { return honeycomb_; }
    std::shared_ptr<BeeList> beeLittles = std::make_shared<BeeList>();
    std::shared_ptr<BeeList> beeFats = std::make_shared<BeeList>();

protected:
    void loadItem(int n) override;

private:
    void touchHoneycomb();

    std::shared_ptr<engine::Sprite> honeycomb_;
};

}  // namespace zemlik::circle
