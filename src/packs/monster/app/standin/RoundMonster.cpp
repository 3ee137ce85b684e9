/*
 * Plays the frame lists that p_data gives for a shape and colour. Breathing is the resting loop,
 * started on render, and happy() interrupts it once and then returns to it.
 */
#include "packs/monster/app/standin/RoundMonster.h"

#include "framework/action_lists.h"
#include "packs/monster/app/common/p_data.h"

namespace monster::standin {

namespace {
std::string firstBreath(int shape, int color) { return p_data::getAnimate(shape, color, "breath")->front(); }
// Shapes count from 1, the delay list from 0.
double delayOf(const char* name, int shape) { return p_data::getAnimateTime().at(name)[size_t(shape - 1)]; }
}  // namespace

RoundMonster::RoundMonster(int shape, int color) : qx::SpriteClass(firstBreath(shape, color)), shape_(shape), color_(color) {
    setName("roundMonster");
}

void RoundMonster::onRender() {
    qx::SpriteClass::onRender();
    breathe();
}

void RoundMonster::breathe() {
    // Clears the running actions first, so that two loops never drive the frames together.
    stopAllActions();
    cycle({qx::framesStep(*p_data::getAnimate(shape_, color_, "breath"), delayOf("breath", shape_))});
}

void RoundMonster::happy() {
    stopAllActions();
    auto self = std::static_pointer_cast<RoundMonster>(ptr());
    line({qx::framesStep(*p_data::getAnimate(shape_, color_, "happy"), delayOf("happy", shape_)),
          qx::weakStep(self, [](RoundMonster& m) { m.breathe(); })});
}

}  // namespace monster::standin
