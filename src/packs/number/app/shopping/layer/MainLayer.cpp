#include "packs/number/app/shopping/layer/MainLayer.h"

#include "host/app.h"
#include "packs/number/app/shopping/layer/MainNode.h"
#include "packs/number/com/NativeAd.h"

namespace number::shopping {

// The scene's arguments are not read: every game draws its own rounds.
Main::Main(const engine::Value&) : qx::LayerClass(engine::Value{}) { setName("shoppingLayer"); }

void Main::onRender() {
    qx::LayerClass::onRender();
    mainNode_ = std::make_shared<Shopping>();
    addChild(mainNode_);
    bindTouch();
    nativeAd(host::app()).delayCall();
}

}  // namespace number::shopping
