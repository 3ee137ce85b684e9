/*
 * Runs the game build first, then sends an entry event guarded by a stored flag and starts the
 * music and ad timer. If the build throws, none of these happen.
 */
#include "packs/number/app/fish/layer/MainLayer.h"

#include "framework/analytics.h"
#include "framework/store.h"
#include "host/app.h"
#include "packs/number/com/NativeAd.h"
#include "packs/number/com/sound.h"

namespace number::fish {

void Main::onRender() {
    MainLogic::onRender();
    addFirstEnterFishStatix();
    loadRenderOtherwise();
}

void Main::addFirstEnterFishStatix() {
    if (!qx::ST::getBool(kFirstEnterFlag, true)) return;
    qx::ST::setBool(kFirstEnterFlag, false);
    qx::DA::sendEvent("wdy034");
}

void Main::loadRenderOtherwise() {
    sound::lplaymMusic(kMusic);
    nativeAd(host::app()).delayCall();
}

}  // namespace number::fish
