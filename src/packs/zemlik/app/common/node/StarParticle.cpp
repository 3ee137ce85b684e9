/*
 * Gives each star a repeating list of four legs that starts and ends at the star's own point, so
 * the loop closes without a jump. The constructor settles the parameters and onRender builds the
 * lists from them, so later changes to the public fields do not reach stars already made.
 * orbitPoint and scaleAt supply both the starting state and the goal of each leg.
 */
#include "packs/zemlik/app/common/node/StarParticle.h"

#include <algorithm>

#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/display.h"
#include "host/app.h"

namespace zemlik {

namespace {
using engine::Value;
using engine::ValueList;

double numberOr(const Value& v, double d) { return v.isNumber() ? v.asNumber() : d; }
int startZ(int point) { return point == 2 ? 1 : point == 4 ? -1 : 0; }
}  // namespace

StarParticle::StarParticle(const Value& params, double defaultRadius) : qx::SpriteClass(params) {
    setName("starParticle");
    if (!params["image"].isString()) engine::raise("StarParticle: image is required");
    image = params["image"].asString();
    starScale = numberOr(params["starScale"], 1);
    endScale = numberOr(params["endScale"], 1);
    lifeCycle = numberOr(params["lifeCycle"], 1);
    radius = numberOr(params["radius"], defaultRadius);
    int wanted = params["number"].isNumber() ? params["number"].asInt() : kPoints;
    // Star i starts at point i, so a fifth would land on the fourth's place; 6 becomes 4 and 0
    // becomes 1.
    number = std::clamp(wanted, 1, kPoints);
    if (number != wanted)
        host::app().engine.log.warn("StarParticle: " + std::to_string(wanted) + " stars asked for, " +
                                    std::to_string(number) + " made (one per orbit point)");
}

engine::Vec2 StarParticle::orbitPoint(int point) const {
    switch (point) {
        case 1: return {-radius, 0};
        case 2: return {0, -20};
        case 3: return {radius, 0};
        default: return {0, 20};
    }
}

double StarParticle::scaleAt(int point) const { return point % 2 == 1 ? starScale : endScale; }

void StarParticle::onRender() {
    qx::SpriteClass::onRender();
    const double leg = lifeCycle / kPoints;
    for (int i = 1; i <= number; ++i) {
        auto star = qx::D::img(image);
        star->setName("star");
        star->setTag(i);
        star->setPosition(orbitPoint(i));
        star->setScale(scaleAt(i));
        addChild(star, startZ(i));
        particles.push_back(star);
        ValueList orbit;
        for (int k = 0; k < kPoints; ++k) {
            // Points wrap from 4 to 1: star 3 runs 3 to 4, 4 to 1, 1 to 2 and 2 to 3, each leg
            // taking 0.25 s when lifeCycle is 1.
            const int from = (i - 1 + k) % kPoints + 1;
            const int to = from % kPoints + 1;
            if (from == 3 || from == 4) {
                // The depth is set before the leg it applies to: behind from point 3 to 4, then in
                // front from 4 until the star reaches 3 again.
                const int z = from == 3 ? -1 : 1;
                orbit.push_back(qx::weakStep(star, [z](engine::Node& s) { s.setLocalZ(z); }));
            }
            orbit.push_back(ValueList{"union", ValueList{"moveTo", leg, orbitPoint(to)}, ValueList{"scaleTo", leg, scaleAt(to)}});
        }
        star->cycle(orbit);
    }
}

}  // namespace zemlik
