/*
 * Builds the road from the p_data tables and walks the monster along it as a chain of callbacks.
 * turnOn checks its input and starts hop, which queues one jump; when that ends, land lights the
 * point and hop runs again until the level's station is passed. arrive then picks the closing
 * delay, and loadAddEnd shrinks the map and calls back. _correntStation is the 1-based number of
 * the next point to land on and is kept between calls, so a later turnOn goes on from there.
 */
#include "packs/monster/app/common/mapLayer.h"

#include <cmath>

#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/ui.h"
#include "host/app.h"
#include "packs/monster/app/common/locusPoint.h"
#include "packs/monster/app/common/mapMonster.h"
#include "packs/monster/app/common/p_data.h"
#include "packs/monster/app/common/station.h"
#include "packs/monster/com/sound.h"

namespace monster {

namespace {
// Runs in the initialiser list, so the constructor can dereference the p_data optionals unchecked.
// A missing or non-numeric index becomes 0, which has no hero and raises.
int gameOf(const engine::Value& params) {
    int index = params["index"].isNumber() ? params["index"].asInt() : 0;
    if (!p_data::getHeroName(index)) engine::raise("mapLayer: no game " + params["index"].toString());
    return index;
}
}  // namespace

mapLayer::mapLayer(const engine::Value& params) : qx::SpriteClass(params), _gameIndex(gameOf(params)) {
    setName("mapLayer");
    _identityOfPoints = *p_data::getIdentity(_gameIndex);
    _locusPos = *p_data::getLocusPos(_gameIndex);
    _stationIndex = *p_data::getStation(_gameIndex);
    initLayer();
}

engine::Vec2 mapLayer::startPlace(int index) {
    double dx = host::app().globals.X_OFFSET;
    switch (index) {
        case 1: return {210 + dx, 455};
        case 2: return {235 + dx, 445};
        case 3: return {180 + dx, 460};
        default: engine::raise("mapLayer: no game " + std::to_string(index));
    }
}

void mapLayer::initLayer() {
    std::string g = std::to_string(_gameIndex);
    auto bg = qx::U::loadBg("reward/bg" + g + ".png");
    bg->setName("mapBg");
    addChild(bg);
    auto road = std::make_shared<qx::SpriteClass>("reward/road" + g + ".png");
    road->setName("mapRoad");
    road->p(480 + host::app().globals.X_OFFSET, 265);
    addChild(road);
    auto start = std::make_shared<qx::SpriteClass>("reward/startpoint.png");
    start->setName("startpoint");
    start->p(startPlace(_gameIndex));
    addChild(start);
    loadMapMonster();
    const size_t last = _locusPos.size();
    for (size_t i = 0; i < last; ++i) {
        std::shared_ptr<engine::Node> node;
        // Flag 1 marks a station, but the last point gets the end picture instead. Game 1 has 27
        // points: 4, 8, 12, 16, 20 and 23 become stations and 27 the end.
        if (_identityOfPoints[i] == 1 && i + 1 < last) {
            node = std::make_shared<station>();
        } else if (_identityOfPoints[i] == 1) {
            node = std::make_shared<qx::SpriteClass>("reward/endPoint1.png");
            node->setName("endPoint");
            node->setAnchor({0.38, 0.2});
        } else {
            node = std::make_shared<locusPoint>();
        }
        node->setPosition(_locusPos[i]);
        addChild(node);
        // Kept in road order, so that an index means the same point here and in _locusPos.
        _locusPoints.push_back(node);
    }
    // No handlers: the map takes no touch of its own (the game switches its own touch off).
    bindTouch();
}

void mapLayer::loadMapMonster() {
    _mapMonster = std::make_shared<mapMonster>(engine::ValueMap{{"index", _gameIndex}});
    _mapMonster->setAnchor({0.5, 0});
    _mapMonster->setPosition(startPlace(_gameIndex));
    addChild(_mapMonster, kMonsterZ);
}

// Looks the parent up on each call, so the map must already be added to a MapParent when turnOn
// runs.
MapBackground& mapLayer::background() const {
    auto* owner = dynamic_cast<MapParent*>(parent());
    if (!owner) engine::raise("mapLayer: the map's parent has no _background");
    auto* bg = owner->_background();
    if (!bg) engine::raise("mapLayer: the map's parent has no _background");
    return *bg;
}

void mapLayer::turnOn(int level, Callback callback, engine::Value promptFlag) {
    if (level < 1 || level > int(_stationIndex.size()))
        engine::raise("mapLayer.turnOn: game " + std::to_string(_gameIndex) + " has no level " + std::to_string(level));
    background();  // checked now, while the caller can still be told
    hop(level, std::move(callback), std::move(promptFlag));
}

void mapLayer::hop(int level, Callback callback, engine::Value promptFlag) {
    // For game 1, level 1, the station is point 4: from 1 the monster lands on points 1 to 4, and
    // at 5 it arrives. A station already passed is answered by arriving at once, without a jump.
    if (_correntStation > _stationIndex[size_t(level - 1)]) {
        arrive(level, std::move(callback), std::move(promptFlag));
        return;
    }
    auto self = std::static_pointer_cast<mapLayer>(ptr());
    auto next = qx::weakFn(self, [level, callback, promptFlag](mapLayer& m) {
        m.land();
        m.hop(level, callback, promptFlag);
    });
    _mapMonster->line({engine::ValueList{"jumpTo", kHopSeconds, _locusPos[size_t(_correntStation - 1)], kHopHeight, 1},
                       qx::fnStep(next)});
}

void mapLayer::land() {
    sound::playSound("effect/reward/jump.mp3");
    size_t i = size_t(_correntStation - 1);
    if (i + 1 < _locusPoints.size()) {
        if (auto* s = dynamic_cast<station*>(_locusPoints[i].get())) s->turn_on();
        else if (auto* l = dynamic_cast<locusPoint*>(_locusPoints[i].get())) l->turn_on();
    } else {
        // The cast holds because initLayer puts a sprite at the last index in either case.
        static_cast<engine::Sprite&>(*_locusPoints[i]).display("reward/endPoint2.png");
    }
    // Advanced last, since the index above is derived from it and hop tests the new value.
    ++_correntStation;
}

void mapLayer::arrive(int level, Callback callback, engine::Value promptFlag) {
    sound::playSound("effect/reward/jumpto.mp3");
    _mapMonster->dance();
    double delay = kCloseDelay;
    auto& g = host::app().globals;
    if (g.SHOW_NATIVE_AD_IMAGE) {
        g.IS_ADD_SCREEN_AD += 1;
        // The count lives in the app's globals, so it carries over from one map to the next.
        // Whenever it reaches a positive multiple of 3, the map closes after 0.2 s instead of 1.9
        // s.
        if (g.IS_ADD_SCREEN_AD > 0 && std::fmod(g.IS_ADD_SCREEN_AD, 3) == 0) delay = kShortCloseDelay;
    }
    loadAddEnd(level, std::move(callback), std::move(promptFlag), delay);
}

void mapLayer::loadAddEnd(int level, Callback callback, engine::Value promptFlag, double delayTime) {
    // The background changes at once, while the callback waits for the whole line: 1.9 + 0.4 + 0.1
    // = 2.4 s with the normal delay.
    background().changeBg(level);
    auto self = std::static_pointer_cast<mapLayer>(ptr());
    auto close = qx::weakFn(self, [callback, promptFlag](mapLayer& m) {
        m.hide();
        // An empty callback is allowed; the map has been hidden by then all the same.
        if (!callback) return;
        if (promptFlag.truthy()) callback({0, promptFlag});
        else callback({});
    });
    line({qx::delayStep(delayTime), engine::ValueList{"scaleTo", 0.4, 0}, qx::delayStep(0.1), qx::fnStep(close)});
}

}  // namespace monster
