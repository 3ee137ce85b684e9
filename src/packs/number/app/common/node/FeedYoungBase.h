// The young animal of a feeding game (chick, calf): it rests breathing with idle moves, opens its
// mouth when an item is touched, eats, and cheers after the last item. It plays its own sounds
// and never calls into the layer; a touch on it is swallowed and changes nothing.
#pragma once
#include "packs/number/app/common/node/FeedActor.h"

namespace number {

class FeedYoungBase : public FeedActor {
public:
    using FeedActor::FeedActor;

    // An item took a touch (the chick's fnForEatStandby, the calf's fnForEatBegin).
    virtual void fnForItemTouched() = 0;
    // An item was eaten (the chick's fnForEat, the calf's fnForEatEnd).
    virtual void fnForItemEaten() = 0;
    // The cheer after the last item.
    virtual void fnForHappy() = 0;

    // Stops the current sound, if any.
    void stopSound();
    int soundHandle() const { return _sound; }

protected:
    // Plays a sound and keeps its handle as the current one (the old one is not stopped).
    void keepSound(const char* id);

    int _sound = 0;
};

}  // namespace number
