/*
 * Plays the goods game through the robot, one random tap or drag at a time, while a per-frame
 * watch notes the end.
 */
#include "support/goods_moves.h"

#include "packs/number/app/goods/layer/MainLayer.h"
#include "packs/number/app/goods/node/GoodState.h"
#include "packs/number/app/goods/node/GoustBase.h"

namespace testing_support {

void watchGoodsEnd(Harness& h, Robot& r, bool& ended) {
    r.watch([&h, &ended] {
        if (ended) return;
        auto layer = h.findType<number::goods::Main>();
        if (layer && layer->isEnded()) ended = true;
    });
}

bool playGoodsMove(Harness& h, Robot& r) {
    auto layer = h.findType<number::goods::Main>();
    if (!layer || !layer->goodState() || layer->goustVector().empty()) return false;
    auto pile = layer->goodState()->position();
    if (r.chance(0.3)) {
        r.tap(pile);
        return true;
    }
    // The list was checked as non-empty above, so pick() has a slot to choose; the drag then takes
    // 4 to 15 steps.
    const auto& free = layer->goustVector();
    auto slot = free[size_t(r.pick(int(free.size())))]->position();
    r.drag(pile, slot, 4 + r.pick(12));
    return true;
}

}  // namespace testing_support
