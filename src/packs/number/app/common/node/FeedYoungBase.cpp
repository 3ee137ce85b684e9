/*
 * Keeps one sound handle, with 0 for none, so a repeated stopSound does nothing.
 */
#include "packs/number/app/common/node/FeedYoungBase.h"

#include "packs/number/com/sound.h"

namespace number {

void FeedYoungBase::stopSound() {
    if (!_sound) return;
    sound::stopSound(_sound);
    _sound = 0;
}

void FeedYoungBase::keepSound(const char* id) { _sound = sound::lplaySound(id); }

}  // namespace number
