/*
 * Picks and plays single moves for the robot by reading the state of the running game. Each move
 * function looks its layer up afresh, makes at most one gesture through the robot and returns
 * false when nothing can be played at that moment. gameMoves ties a scene name to its move
 * function and sets the watch that reports the game's end; the garden's two functions are not
 * among those it hands out.
 */
#include "support/game_moves.h"

#include "engine/director.h"
#include "engine/scene.h"
#include "packs/number/app/common/layer/FeedLayer.h"
#include "packs/number/app/common/node/FeedGrownBase.h"
#include "packs/number/app/common/node/FeedYoungBase.h"
#include "packs/number/app/fish/layer/MainLayer.h"
#include "packs/number/app/fish/node/FishBase.h"
#include "packs/number/app/fish/node/PulseSprite.h"
#include "packs/number/app/plant/layer/MainLayer.h"
#include "packs/number/app/plant/node/SeedBag.h"
#include "packs/number/app/plant/node/ToolBase.h"
#include "support/goods_moves.h"

namespace testing_support {

namespace {
// Taken from the world box, so the result depends neither on the node's anchor nor on its parent's
// place.
engine::Vec2 middle(const engine::Node& n) {
    auto box = n.worldBoundingBox();
    return {box.midX(), box.midY()};
}
}  // namespace

bool playFeedingMove(Harness& h, Robot& r) {
    auto layer = h.findType<number::FeedLayer>();
    if (!layer) return false;
    // A tap on a food jumps it into the young animal; a tap on the grown one gives its goods.
    const auto& foods = layer->foods();
    // The empty check also keeps pick() from being asked for one of zero.
    if (!foods.empty() && layer->youngAnimal()) {
        r.tap(foods[size_t(r.pick(int(foods.size())))]->position());
        return true;
    }
    if (auto grown = h.findType<number::FeedGrownBase>()) {
        r.tap(middle(*grown));
        return true;
    }
    return false;
}

bool playFishMove(Harness& h, Robot& r) {
    auto layer = h.findType<number::fish::Main>();
    if (!layer) return false;
    // The catch, landed in its frames, tapped into the bucket in order.
    const auto& slots = layer->clearframeFishs();
    if (layer->isEnd()) {
        // The number serves as the index of the next slot: at 2 the third fish is tapped, and once
        // it reaches the slot count nothing is left to play.
        const size_t next = size_t(layer->fishJumpNumber());
        if (next >= slots.size()) return false;
        r.tap(middle(*slots[next]));
        return true;
    }
    if (!layer->geTisAllowFish()) return false;
    // A wanted fish swimming in sight, not under another.
    const auto screen = h.engine().director().screen;
    std::vector<engine::Vec2> wanted;
    auto fish = h.findAll([](engine::Node& n) { return dynamic_cast<number::fish::FishBase*>(&n) != nullptr; });
    for (auto& f : fish) {
        auto& one = static_cast<number::fish::FishBase&>(*f);
        if (one._type != "obj" || !one.isInAction() || one.touchState() == engine::TouchState::Off) continue;
        const auto p = middle(one);
        // The margins keep the tap well inside the screen: at 960 wide, a middle from x 60 to 900
        // passes.
        if (p.x < 60 || p.x > screen.width - 60 || p.y < 20 || p.y > screen.height - 20) continue;
        bool covered = false;
        // Compares boxes and not drawing order, against every fish found, wanted or not. Two fish
        // that hold each other's middle are therefore both passed over until they drift apart.
        for (auto& g : fish) covered = covered || (g != f && g->worldBoundingBox().contains(p));
        if (!covered) wanted.push_back(p);
    }
    if (wanted.empty()) return false;
    r.tap(wanted[size_t(r.pick(int(wanted.size())))]);
    return true;
}

bool choosePlant(Harness& h, Robot& r, const std::string& kind) {
    auto layer = h.findType<number::plant::Main>();
    if (!layer || layer->touchState() != engine::TouchState::On) return false;
    for (const auto& bag : layer->seedBagVector())
        if (bag->id() == kind) {
            r.tap(middle(*bag));
            return true;
        }
    return false;
}

bool playPlantMove(Harness& h, Robot& r) {
    auto layer = h.findType<number::plant::Main>();
    if (!layer || layer->touchState() != engine::TouchState::On) return false;
    for (const auto& tool : layer->toolVector())
        if (tool->touchState() == engine::TouchState::On && tool->isVisible()) {
            r.tap(tool->position());
            return true;
        }
    return false;
}

// The watch and the returned moves keep references to h, and the watch one to ended, so both must
// outlive their use by the robot. An unknown scene gives empty moves and sets no watch.
Robot::Moves gameMoves(Harness& h, Robot& r, const std::string& scene, bool& ended) {
    if (scene == "goods") {
        watchGoodsEnd(h, r, ended);
        return [&h](Robot& robot) { return playGoodsMove(h, robot); };
    }
    const bool feeding = scene == "chicken" || scene == "cow";
    if (!feeding && scene != "fish") return {};
    // Once true, ended stays true, even if the goods scene is left again.
    r.watch([&h, &ended] { ended = ended || (h.scene() && h.scene()->sceneName == "goods"); });
    if (feeding) return [&h](Robot& robot) { return playFeedingMove(h, robot); };
    return [&h](Robot& robot) { return playFishMove(h, robot); };
}

}  // namespace testing_support
