/*
 * Adds the background picture at its own size, with no scaling step.
 */
#include "packs/zemlik/app/choose/layer/BaseMainLayer.h"

#include "framework/display.h"

namespace zemlik::choose {

void BaseMain::loadBg() {
    auto bg = qx::D::img(kBackground);
    bg->setName("background");
    bg->pc();
    addChild(bg);
}

}  // namespace zemlik::choose
