/*
 * Takes the child home on the first touch: the layer starts with touch off and asks the game for
 * the home scene once.
 */
#include "packs/monster/app/standin/ReturnLayer.h"

#include "host/app.h"
#include "packs/monster/app/common/scene/MonsterScene.h"

namespace monster::standin {

ReturnLayer::ReturnLayer() : qx::LayerClass(engine::Value{}) {
    setName("returnLayer");
    setTouchState(engine::TouchState::Off);
}

engine::TouchClaim ReturnLayer::onTouchBegan(double, double) {
    // Later touches are still swallowed but do not enter the scene again.
    if (!leaving_) {
        leaving_ = true;
        host::app().game.enterScene(MonsterScene::kHome, engine::ValueMap{{"index", 2}});
    }
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

}  // namespace monster::standin
