/*
 * Shows three shape cards with a rope and its shadow piece, and opens the chosen shape's scene.
 * Nodes are created below the screen, then rise to their rest positions and bob there. Pressing a
 * card shrinks or grows it by kPressScale; releasing it drops the card, and only after the drop is
 * the game item stored in ControllInfo and the scene entered through loading.
 */
#include "packs/zemlik/app/gameplay/layer/DotMagicLayer.h"

#include "framework/action_lists.h"
#include "framework/display.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/common/tools/LSounds.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::gameplay {

namespace {

using engine::ValueList;
using engine::Vec2;

// start is where the node is created and rest is where its rise ends; sceneName is empty for
// pieces that are not cards.
struct Piece {
    const char* image;
    Vec2 start, rest;
    int z;
    const char* sceneName;
};
constexpr Piece kTouying{"gameplay/dot/touying.png", {480, -90}, {480, 340}, 0, ""};
constexpr Piece kRope{"gameplay/dot/rope.png", {480, -70}, {480, 350}, 10, ""};
// Matched to items_ by index, both when the cards are created and when they rise, so items_ must
// not have more entries than this table.
constexpr Piece kCards[] = {
    {"gameplay/dot/item_1.png", {471, -200}, {471, 166.5}, 1, "Semicircle"},
    {"gameplay/dot/item_2.png", {757.5, -200}, {757.5, 161}, 1, "Circle"},
    {"gameplay/dot/item_3.png", {200, -200}, {200, 211.7}, 1, "Oval"},
};

}  // namespace

// The remembered topIndex counts only for the shape that is current. With curSceneName "oval" and
// topIndex 3, "Oval" uses slot 3 while "Circle" uses slot 1. The name is lowered first because
// cards carry capitalised names.
int DotMagic::itemGameFor(const std::string& sceneName) {
    auto& info = ControllInfo::get();
    std::string shape = lowerCase(sceneName);
    int slot = info.curSceneName == shape ? info.topIndex : 1;
    return ControllInfo::itemIndex(shape, slot);
}

void DotMagic::loadNodes() {
    // The base goes first in both phases, so its nodes exist before the cards are added and its
    // actions start before theirs.
    GuideMain::loadNodes();
    auto place = [this](const Piece& piece, const std::string& name) {
        auto sprite = qx::D::img(piece.image);
        sprite->setName(name);
        sprite->p(piece.start);
        addChild(sprite, piece.z);
        return sprite;
    };
    touying_ = place(kTouying, "touying");
    rope_ = place(kRope, "rope");
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i].node = place(kCards[i], "item" + std::to_string(i + 1));
        items_[i].sceneName = kCards[i].sceneName;
    }
}

void DotMagic::loadRenderOtherwise() {
    GuideMain::loadRenderOtherwise();
    kptActions();
    for (const auto& card : items_) bindTouchShap(card);
}

void DotMagic::kptActions() {
    kptBtnShowAction();
    kptBtnShake(touying_);
    kptBtnShake(rope_);
    for (const auto& card : items_) kptBtnShake(card.node);
}

// Uses absolute targets, so each piece ends exactly at its rest position wherever it started.
void DotMagic::kptBtnShowAction() {
    auto rise = [](engine::Node& node, Vec2 rest) {
        node.one(qx::easeStep("elasticout", ValueList{"moveTo", 0.5, rest}, 1));
    };
    rise(*touying_, kTouying.rest);
    rise(*rope_, kRope.rest);
    for (size_t i = 0; i < items_.size(); ++i) rise(*items_[i].node, kCards[i].rest);
}

void DotMagic::kptBtnShake(const std::shared_ptr<engine::Node>& node) {
    if (!node) return;
    // The delay equals the 0.5 s of the rise, so the relative bobbing starts from the rest
    // position. Up 5 and down 5 cancel out, which keeps the piece from drifting.
    node->line({qx::delayStep(0.5),
                ValueList{"cycle", ValueList{ValueList{"moveBy", 0.3, Vec2{0, 5}}, ValueList{"moveBy", 0.3, Vec2{0, -5}}}}});
}

void DotMagic::bindTouchShap(const Card& card) {
    engine::TouchOptions press;
    press.pnSubmit = true;
    // The handlers are stored on the card's node, so a strong pointer in them would keep the node
    // alive. The scene name is copied because the handlers outlive this call.
    std::weak_ptr<engine::Node> weakCard = card.node;
    std::string sceneName = card.sceneName;
    card.node->bindTouch(
        press, {[weakCard](double, double) {
                    sound::playEffect(kPressSound);
                    if (auto node = weakCard.lock()) node->setScale(kPressScale);
                    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
                },
                nullptr,
                [weakCard, sceneName](double, double) {
                    auto node = weakCard.lock();
                    if (!node) return;
                    node->setScale(1);
                    sounds().kpt();
                    // Runs once the card has moved down 500, for the first card from about y 166.5
                    // to -333.5. gameItemIndex is set before the scene change, because itemGameFor
                    // reads the current scene name and entering comes last.
                    node->line({ValueList{"moveBy", 0.2, Vec2{0, -500}}, qx::fnStep([sceneName] {
                                    ControllInfo::get().gameItemIndex = itemGameFor(sceneName);
                                    ControllInfo::enterSceneWithLoading(sceneName, engine::ValueMap{});
                                })});
                }});
}

}  // namespace zemlik::gameplay
