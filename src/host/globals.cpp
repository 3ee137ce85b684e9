/*
 * Derives the screen factors from the window size and restores the globals to their starting
 * values.
 */
#include "host/globals.h"

#include "engine/screen.h"

namespace host {

void Globals::setScreen(int width, int height) {
    engine::Size v = engine::designScreenFor(width, height);
    V_w = v.width;
    V_h = v.height;
    // A visible width of 1200 gives an offset of 120; a visible height of 720 gives a factor of
    // 1.333.
    X_OFFSET = (V_w - 960) / 2;
    Y_FACTOR = V_h / 540;
}

void Globals::reset(const Settings& s) {
    *this = Globals{};
    setScreen(s.width, s.height);
    MOVE_CENTRE = s.moveCentre;
    QX_CHANNEL_ID = s.channel;
}

}  // namespace host
