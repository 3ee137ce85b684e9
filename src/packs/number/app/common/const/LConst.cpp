/*
 * Computes the pack's screen-dependent constants and applies the stored lift to node positions;
 * the setters need initPack to have run, since globals() raises before it.
 */
#include "packs/number/app/common/const/LConst.h"

#include "packs/number/app/common/const/LInit.h"

namespace number {

LConstValues computeLConst(double yFactor, engine::Size screen) {
    LConstValues v;
    v.L_Y_FACTOR_CORE = (yFactor - 1) * 270;
    // A 960 x 640 screen gives (640 / 60 - 9) * 60 = 100, so IS_LIMIT_ALLOW_AD becomes false; 960
    // x 540 gives 0 and true.
    v.CONFIG_OFFSETY = (screen.height / (screen.width / 16) - 9) * 60;
    v.IS_LIMIT_ALLOW_AD = v.CONFIG_OFFSETY < 60;
    return v;
}

bool isL_DEBUG() { return globals().consts.L_DEBUG == 1; }

engine::Node& cp(engine::Node& node, double x, double y) {
    return node.p(x, y + globals().consts.L_Y_FACTOR_CORE);
}

engine::Node& cp(engine::Node& node, engine::Vec2 point) { return cp(node, point.x, point.y); }

engine::Vec2 cp(const engine::Node& node) { return node.p(); }

}  // namespace number
