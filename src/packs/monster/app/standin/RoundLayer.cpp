/*
 * Runs one round from the stored progress to a result window. onRender picks the level, builds the
 * background, the monsters and the return layer, and only then binds touch. Each touch on a
 * monster is compared with next_, the index of the one due, and goes to right() or miss(). Both
 * endings set over_ and unbind touch, so a round ends once. A win goes through the map before its
 * window opens, while a loss opens the window directly.
 */
#include "packs/monster/app/standin/RoundLayer.h"

#include <algorithm>

#include "engine/error.h"
#include "engine/label.h"
#include "framework/display.h"
#include "framework/store.h"
#include "packs/monster/app/common/p_data.h"
#include "packs/monster/app/common/popup.h"
#include "packs/monster/app/common/pos_tools.h"
#include "packs/monster/app/common/scene/MonsterScene.h"
#include "packs/monster/app/standin/ReturnLayer.h"
#include "packs/monster/app/standin/RoundBackground.h"
#include "packs/monster/app/standin/RoundMonster.h"

namespace monster::standin {

RoundLayer::RoundLayer(int game, const engine::Value& params) : qx::LayerClass(params), game_(game) {
    auto folder = p_data::getFolder(game);
    // An unknown game stops here, before the station list is dereferenced below.
    if (!folder) engine::raise("stand-in round: no game " + std::to_string(game));
    folder_ = *folder;
    setName("round." + folder_);
    stations_ = int(p_data::getStation(game)->size());
}

std::string RoundLayer::storeKey(int game) { return "MONSTER_LEVEL_WON_" + std::to_string(game); }

int RoundLayer::monsterCount(int level) {
    // Levels outside 1 to 5 take the nearest count: level 7 gives 10 monsters.
    static constexpr int counts[] = {5, 6, 8, 9, 10};
    return counts[std::clamp(level, 1, 5) - 1];
}

void RoundLayer::onRender() {
    qx::LayerClass::onRender();
    int won = qx::ST::getInt(storeKey(game_), 0, 0, stations_);
    // Plays the level after the last one won, or the last level again when all are won: with 5
    // stations, 2 won gives level 3 and 5 won gives level 5.
    level_ = std::clamp(won + 1, 1, stations_);
    background_ = std::make_shared<RoundBackground>(folder_, level_, stations_);
    addChild(background_, -1);

    places_ = *p_data::getPoints(monsterCount(level_), level_);
    // The list holds pairs, colour before shape, one pair for each of the three kinds: monster i =
    // 4 has kind 1 and takes its shape from entry 3 and its colour from entry 2.
    auto makeup = *p_data::getInitData(level_);
    for (size_t i = 0; i < places_.size(); ++i) {
        size_t kind = i % 3;  // kinds 1, 2, 3 in turn
        auto m = std::make_shared<RoundMonster>(makeup[2 * kind + 1], makeup[2 * kind]);
        m->setPosition(places_[i]);
        // The order to tap them in, for whoever plays the stand-in.
        auto label = engine::Label::create(std::to_string(i + 1), 40);
        label->setName("order");
        label->setPosition(m->cw() / 2, m->ch() / 2 - 50);
        m->addChild(label);
        addChild(m, kMonsterZ);
        // monsters_ and places_ share their indexes, which right() relies on for the dots.
        monsters_.push_back(m);
    }

    returnLayer_ = std::make_shared<ReturnLayer>();
    // Added to the scene, not to this layer, so that its order counts among the scene's children.
    // The member is set even without a scene, since openWindow() hands it to the popup.
    if (auto* scene = getScene()) scene->addChild(returnLayer_, MonsterScene::kReturnZ);
    bindTouch();
}

// Null until onRender has made the background; the layer keeps ownership.
MapBackground* RoundLayer::_background() { return background_.get(); }

engine::TouchClaim RoundLayer::onTouchBegan(double x, double y) {
    if (over_) return engine::TouchClaim::Decline;
    // Goes backwards, so where two boxes overlap the monster added later takes the touch. A
    // monster already tapped is still tested and counts as a miss.
    for (size_t k = monsters_.size(); k-- > 0;) {
        if (!monsters_[k]->worldBoundingBox().contains({x, y})) continue;
        if (k == next_) right(k);
        else miss();
        return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
    }
    return engine::TouchClaim::Decline;
}

void RoundLayer::right(size_t i) {
    score_ += kRightScore;
    monsters_[i]->happy();
    // The first monster has no previous place to draw from.
    if (game_ == 2 && i > 0) {
        for (auto p : pos_tools::getSegment(places_[i - 1], places_[i])) {
            auto dot = qx::D::imgp(kDot, p.x, p.y);
            dot->setName("dot");
            addChild(dot, kDotZ);
        }
    }
    // With 5 monsters the fifth right tap brings next_ to 5 and wins, with a score of 100.
    if (++next_ == monsters_.size()) win();
}

void RoundLayer::miss() {
    // Misses add up over the whole round; a right tap does not reset them.
    if (++misses_ < kMisses) return;
    over_ = true;
    unbindTouch();
    openWindow(1);
}

void RoundLayer::win() {
    over_ = true;
    // Stored before the map runs, so the win does not depend on the map finishing. level_ is never
    // below the value read in onRender, so replaying the last level does not lower it.
    qx::ST::setNumber(storeKey(game_), level_);
    unbindTouch();
    map_ = std::make_shared<mapLayer>(engine::ValueMap{{"index", game_}, {"level", level_}});
    addChild(map_, kMapZ);
    // Held weakly, so the window step does nothing if the layer is gone when the map reports back.
    std::weak_ptr<engine::Node> weak = this->weak();
    map_->turnOn(level_, [weak](const engine::ValueList&) {
        if (auto self = weak.lock()) static_cast<RoundLayer&>(*self).openWindow(2);
    });
}

void RoundLayer::openWindow(int winflag) {
    auto layer = popup::create(score_, returnLayer_, game_, winflag);
    if (auto* scene = getScene()) scene->addChild(layer, MonsterScene::kPopupZ);
}

}  // namespace monster::standin
