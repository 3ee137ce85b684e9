/*
 * A press enlarges the button and silences the audio, and the release does the leaving. leaving_
 * is set once and not cleared here, so it shuts out further touches and repeated calls of
 * doEnterScene. A separate one-second timer, its id in clickSchedule, dims the button and is
 * closed on restart, on expiry and on teardown.
 */
#include "packs/feeling/app/common/node/ReturnButton.h"

#include "engine/audio.h"
#include "engine/context.h"
#include "engine/scene.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "framework/display.h"
#include "framework/framework.h"
#include "framework/timers.h"
#include "host/app.h"
#include "host/unative.h"

namespace feeling {

namespace {
// The pack's sound module: every playing sound stops; an effect plays once.
void stopAllSounds() {
    auto& audio = engine::Context::current().audio();
    audio.stopAllEffects();
    audio.stopMusic();
}
void playSound(const std::string& path) { engine::Context::current().audio().playEffect(path); }
}  // namespace

ReturnButton::ReturnButton(const engine::Value&) : qx::SpriteTouch() { display(kImage); }

engine::TouchClaim ReturnButton::onTouchBegan(double, double) {
    if (leaving_) return engine::TouchClaim::Decline;
    setScale(1.1);
    stopAllSounds();
    return engine::TouchClaim::Swallow;
}

void ReturnButton::onTouchEnded(double, double) {
    if (leaving_) return;
    doEnterScene();
    onDestructor();
}

void ReturnButton::doEnterScene() {
    if (leaving_) return;
    // Set before the calls below, so a nested call during the scene's teardown returns at the
    // check above.
    leaving_ = true;
    auto& app = host::app();
    if (!qx::isios() && app.globals.ANDROID_AD_LOCK) qx::UNative::removeAd();
    // Must come before the click, which it would otherwise cut off.
    stopAllSounds();
    playSound(kClickSound);
    if (auto* holder = dynamic_cast<ReturnButtonScene*>(getScene())) holder->layerOnDestructor();
    else app.engine.log.warn("ReturnButton: its scene has no layers to tear down");
    app.game.enterScene("gameplay", engine::ValueMap{}, "fade", 1.0, {255, 255, 255});
}

void ReturnButton::setSchedule() {
    if (clickSchedule) qx::SC::close(*clickSchedule);
    auto self = std::static_pointer_cast<ReturnButton>(ptr());
    // The id exists only once open returns, after the lambda is built, so both share this int.
    auto handle = std::make_shared<int>(0);
    *handle = qx::SC::open(
        [weak = std::weak_ptr<ReturnButton>(self), handle] {
            // The weak pointer keeps the timer from owning the button; a tick that finds it gone
            // closes the timer itself.
            auto b = weak.lock();
            if (!b) {
                qx::SC::close(*handle);
                return;
            }
            ++b->TimeCount;
            // With CDTime 3 and TimeCount starting at 1, the ticks give 2, 3 and 4, so the third
            // one dims the button.
            if (b->TimeCount > b->CDTime) {
                qx::SC::close(*handle);
                b->clickSchedule.reset();
                b->setOpacity(125);
                b->TimeCount = 1;
            }
        },
        1.0);
    clickSchedule = *handle;
}

void ReturnButton::playPatical() {
    auto ring = qx::D::img(kRingImage);
    ring->setPosition(65, 65);
    ring->setScale(0.5);
    addChild(ring);
    circle = ring;
    ring->line({engine::ValueList{"scaleTo", 0.5, 3.0}, engine::ValueList{"remove"}});
}

void ReturnButton::onDestructor() {
    qx::SpriteTouch::onDestructor();
    if (clickSchedule) {
        qx::SC::close(*clickSchedule);
        clickSchedule.reset();
    }
    if (qx::isios()) {
        auto& ctx = engine::Context::current();
        ctx.frames().removeUnused();
        ctx.textures().removeUnused();
    }
}

}  // namespace feeling
