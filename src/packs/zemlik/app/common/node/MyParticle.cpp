/*
 * Emits sprites from a repeating action on the emitter itself and removes the emitter once enough
 * of them have ended. Both routines share start(), step() and emit(); routine_ decides how a
 * sprite turns and when the emitter is done. Each sprite gets its own action list, whose last step
 * raises finished_, and step() polls that count.
 */
#include "packs/zemlik/app/common/node/MyParticle.h"

#include "engine/error.h"
#include "engine/sprite.h"
#include "framework/action_lists.h"
#include "framework/random.h"

namespace zemlik {

namespace {
using engine::ValueList;
}  // namespace

MyParticle::MyParticle(MyParticleParams params) : p_(std::move(params)) {
    if (p_.imgPrefix.empty()) engine::raise("MyParticle: imgPrefix is required");
    // Raised to at least 1 before the default frame time divides by it: imgNum 4 gives 0.25 s a
    // frame, while imgNum 0 becomes 1 and gives 1 s.
    imgNum_ = std::max(1, p_.imgNum.value_or(1));
    imgTime_ = p_.imgTime.value_or(1.0 / imgNum_);
    time_ = p_.time.value_or(10);
    num_ = p_.num.value_or(3);
    size_ = p_.size.value_or(0.4);
    rotate_ = p_.rotate.value_or(10);
    s_ = p_.s.value_or(100);
    interval_ = p_.interval.value_or(0.13);
    isCycle_ = p_.isCycle.value_or(false);
    setName("MyParticle");
}

void MyParticle::onRender() {
    qx::SpriteClass::onRender();
    if (routine_ == Routine::None) createParticle2();
}

void MyParticle::createParticle2() { start(Routine::Turned); }
void MyParticle::createParticle() { start(Routine::Turning); }

void MyParticle::start(Routine routine) {
    stopAllActions();
    routine_ = routine;
    cycle({qx::weakStep(*this, [](MyParticle& p) { p.step(); }), qx::delayStep(interval_)});
}

// Runs ahead of each delay, so the first sprite does not wait. With the defaults sprites leave at
// about 0, 0.13 and 0.26 s, later steps only wait, and the emitter goes at the first step after
// the third has finished, a little past 10 s.
void MyParticle::step() {
    bool done = routine_ == Routine::Turning ? finished_ == num_ : !isCycle_ && finished_ >= num_;
    if (done) {
        stopAllActions();
        remove();
        return;
    }
    if (!isCycle_ && emitted_ >= num_) return;
    emit();
    if (!isCycle_) ++emitted_;
}

void MyParticle::emit() {
    auto particle = engine::Sprite::create(p_.imgPrefix + "1.png");
    particle->setName("particle");
    particle->setPosition(0, 0);
    particle->setScale(size_);
    addChild(particle);
    int travel = int(s_);
    const engine::Value animation = qx::framesStep(p_.imgPrefix, imgNum_, imgTime_);
    engine::Vec2 by;
    if (routine_ == Routine::Turned) {
        particle->setRotation(qx::RD::number(0, 360));
        particle->cycle(ValueList{animation});
        by = {double(qx::RD::number(-travel, travel)), double(qx::RD::number(-travel, travel))};
    } else {
        int turn = int(rotate_);
        int degrees = qx::RD::number(-turn, turn);
        particle->cycle(ValueList{engine::Value(ValueList{"union", animation, ValueList{"rotateBy", imgTime_, degrees}})});
        by = {double(qx::URandom::number(-travel, travel)), double(qx::URandom::number(-travel, travel))};
    }
    // Weak handles, because the particle's own action list holds the callback: a strong one would
    // let the particle keep itself alive.
    std::weak_ptr<engine::Node> self = this->weak();
    std::weak_ptr<engine::Node> weakParticle = particle;
    particle->line({ValueList{"union", ValueList{"moveBy", time_, by}, ValueList{"scaleTo", time_, 0}},
                    qx::fnStep([self, weakParticle] {
                        if (auto p = weakParticle.lock()) {
                            p->stopAllActions();
                            p->remove();
                        }
                        if (auto e = self.lock()) ++static_cast<MyParticle&>(*e).finished_;
                    })});
}

}  // namespace zemlik
