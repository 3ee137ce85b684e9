/*
 * Runs the garden's whole render first, then starts the delayed native ad.
 */
#include "packs/number/app/plant/layer/MainLayer.h"

#include "host/app.h"
#include "packs/number/com/NativeAd.h"

namespace number::plant {

void Main::onRender() {
    MainLogic::onRender();
    nativeAd(host::app()).delayCall();
}

}  // namespace number::plant
