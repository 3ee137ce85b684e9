/*
 * Tracks the current movement name from both play requests and movement events, and calls the
 * subclass's touch hook only when a bone lies under the touch.
 */
#include "packs/number/app/common/node/FeedActor.h"

namespace number {

FeedActor::FeedActor(const Params& params) : AnimalArmatureBase(params) {
    // Without an animName, moveId() stays empty until a movement is played or reported.
    if (params.animName) _moveId = *params.animName;
}

void FeedActor::lPlay(const std::string& animName, double fps, bool loop) {
    _moveId = animName;
    PlayOptions options;
    options.loop = loop ? 1 : 0;
    play(engine::Value(animName), fps, options);
}

void FeedActor::movementHandler(int evtType, const std::string& moveId) {
    _moveId = moveId;
    onMovement(evtType, moveId);
}

engine::TouchClaim FeedActor::onTouchBegan(double x, double y) {
    if (!getTouchBone(x, y)) return engine::TouchClaim::Decline;
    onBonesTouched();
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

}  // namespace number
