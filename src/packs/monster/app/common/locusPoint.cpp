/*
 * Starts with the dark image; turn_on records the lit state and swaps the image.
 */
#include "packs/monster/app/common/locusPoint.h"

namespace monster {

locusPoint::locusPoint(const engine::Value& params) : qx::SpriteClass(_img2, params) { setName("locusPoint"); }

void locusPoint::turn_on() {
    lit_ = true;
    display(_img1);
}

}  // namespace monster
