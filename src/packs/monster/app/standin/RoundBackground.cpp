/*
 * Shows a numbered picture from the game's folder and scales it to fill the screen, at the start
 * and again after each change.
 */
#include "packs/monster/app/standin/RoundBackground.h"

#include <algorithm>

#include "framework/screen_size.h"

namespace monster::standin {

// The base is initialised first, so image() reads folder before it is moved into folder_.
RoundBackground::RoundBackground(std::string folder, int level, int stations)
    : qx::SpriteClass(image(folder, level)), folder_(std::move(folder)), stations_(stations) {
    setName("roundBg");
    cover();
}

void RoundBackground::changeBg(int level) {
    changedTo_ = level;
    // The last station has no next picture: with 5 stations, level 3 shows bg4 and level 5 stays
    // on bg5.
    std::string path = image(folder_, std::min(level + 1, stations_));
    display(path);
    bindProperty("imgName", path);
    cover();
}

void RoundBackground::cover() {
    engine::Size s = contentSize();
    // The larger ratio leaves no bare edge: a 500x500 picture on a 1000x600 screen takes max(2,
    // 1.2) = 2 and overflows in height. An empty size is skipped, as it would divide by zero.
    if (s.width > 0 && s.height > 0) setScale(std::max(qx::V::w() / s.width, qx::V::h() / s.height));
    setPosition(qx::V::w_2(), qx::V::h_2());
}

}  // namespace monster::standin
