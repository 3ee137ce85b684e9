/*
 * Runs one shopping game as three rounds laid out side by side, a screen width apart. The
 * constructor draws the rounds and the shopper, onRender builds the scene, and the walk-in list
 * opens touch. Shelves report goods through callbacks; a tap and a drag both end in fnForSuccess,
 * which raises _number, and fnForOnePlaceIsEnd, which closes the round at the wanted count.
 * fnForIsEnd then scrolls to the next round or ends the game. _tag counts rounds from 1, while
 * _shoppingDate is indexed from 0.
 */
#include "packs/number/app/shopping/layer/MainNode.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/armature_data.h"
#include "engine/context.h"
#include "engine/error.h"
#include "engine/particles.h"
#include "framework/action_lists.h"
#include "framework/points.h"
#include "host/app.h"
#include "packs/number/app/common/DragonBone/DragonBone.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/goods/config/GoodsKinds.h"
#include "packs/number/app/shopping/config/ShoppingArmatureConfig.h"
#include "packs/number/app/shopping/config/ShoppingArmatureExcitationConfig.h"
#include "packs/number/app/shopping/config/ShoppingFixPointConfig.h"
#include "packs/number/app/shopping/config/ShoppingMovekeys.h"
#include "packs/number/app/shopping/config/ZoderConfig.h"
#include "packs/number/app/shopping/node/AnimalArmature.h"
#include "packs/number/app/shopping/node/AssociationNode.h"
#include "packs/number/app/shopping/node/ShelvesNode.h"
#include "packs/number/app/shopping/node/ShoppingGoodBase.h"
#include "packs/number/app/shopping/node/ShoppingOtherGood.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/com/sound.h"

namespace number::shopping {

namespace {

double W() { return host::app().globals.V_w; }
double xOffset() { return host::app().globals.X_OFFSET; }
double lift() { return globals().consts.L_Y_FACTOR_CORE; }
const std::string& lang() { return host::app().settings.lang; }

// The shopper's place offset at its creation point.
engine::Vec2 animalOffset(const std::string& key) {
    if (key == "nuvanuva") return {-10, 13};
    if (key == "dobo") return {-36, 37};
    if (key == "walima") return {-47, 41};
    if (key == "monkey") return {21, -6};
    return {};
}

bool oneOf(const std::string& s, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* x) { return s == x; });
}

double voiceLength(const std::string& id) {
    // No voice means no length, so playSequence does not pause for it.
    if (id.empty()) return 0;
    return host::app().nv.soundDuration(sound::getFullPath("effect/" + id + ".mp3"));
}

}  // namespace

Shopping::Shopping(const engine::Value& params) : qx::NodeClass(params) {
    setName("shoppingMain");
    setContentSize({3 * W(), host::app().globals.V_h});
    // Shut until the whole game stands: a build that fails half-way takes no touch.
    unbindTouch();
    _shoppingDate = fnForInit();
    _number = 0;
    _tag = 1;
    // Must be drawn before initFile and the sound loading, which both look things up by this key.
    _animalKey = ShoppingDataMange::getRandomAnimal();
    initFile();
    sound::fnForLoadShoppingByKey(_animalKey);
}

// Needs a shared_ptr that already owns the node, so it cannot be called from the constructor; its
// first use is during onRender.
std::weak_ptr<Shopping> Shopping::weakSelf() { return std::static_pointer_cast<Shopping>(shared_from_this()); }

std::vector<ShoppingRound> Shopping::fnForInit() {
    std::vector<ShoppingRound> out;
    // The two null pointers are the round's shelf and background, filled in later by
    // loadShelvesNode and loadBgs.
    for (int i = 0; i < kRounds; ++i) out.push_back({ShoppingDataMange::getDate(), nullptr, nullptr});
    return out;
}

void Shopping::initFile() {
    LDragonBone().addFile(shoppingArmature(_animalKey).file);
    LDragonBone().addFile(shoppingExcitationArmature(_animalKey).file);
}

// The order matters: loadRenderOtherwise comes last because it takes the first round's shelf and
// sends the shopper walking, so both must exist by then.
void Shopping::onRender() {
    qx::NodeClass::onRender();
    loadBackUp();
    loadBgs();
    loadShelvesNode();
    loadAnimal();
    loadRenderOtherwise();
}

void Shopping::gate(bool on) {
    if (on) bindTouch();
    else unbindTouch();
}

void Shopping::loadBackUp() {
    _backup = engine::Sprite::create("node.png");
    _backup->setName("shoppingBackup");
    _backup->setPosition(0, 0);
    _backup->setVisible(false);  // it only carries the voice sequences
    addChild(_backup, ZoderConfig::backup);
}

void Shopping::loadBgs() {
    for (int i = 1; i <= kRounds; ++i) {
        auto bg = engine::Sprite::create(kBgImage);
        bg->setName("shoppingBg" + std::to_string(i));
        bg->setAnchor({0.5, 0});
        // The anchor is the bottom centre, so each picture is centred on its own screen: with a
        // width of 1000, round 2 stands at 1500.
        bg->setPosition(W() * (i - 0.5), 0);
        bg->setScale(1.15);
        addChild(bg, 0);
        _shoppingDate[size_t(i - 1)].bg = bg;
    }
}

void Shopping::loadShelvesNode() {
    // The shelves are children of this node and keep these callbacks. A strong pointer in them
    // would form a cycle and the node would never be freed.
    auto self = weakSelf();
    double x = xOffset();
    for (int i = 1; i <= kRounds; ++i) {
        auto& round = _shoppingDate[size_t(i - 1)];
        bool fish = round.name == "fish";
        ShelvesNodeParams p;
        p.id = round.kind;
        p.bg = kBgImage;
        p.shelvesImg = "shopping/" + round.name + ".png";
        p.shelvesPoint = fish ? engine::Vec2{511 + x, 290} : engine::Vec2{551 + x, 286};
        p.panelImg = kPanelImage;
        p.panelPoint = fish ? engine::Vec2{543 + x, 322} : engine::Vec2{544 + x, 390};
        p.panelScale = 1;
        p.goodPoints = ShoppingDataMange::fnGetPointByNameAndNumber(round.number);
        p.number = round.number;
        p.otherVecor = round.vector;
        p.numberPoint = fish ? engine::Vec2{555 + x, 325} : engine::Vec2{543 + x, 387};
        p.fnForTouchBegan = [self] {
            if (auto s = self.lock()) s->fnForTouchBegan();
        };
        p.fnForTouchEnd = [self] {
            if (auto s = self.lock()) s->fnForTouchEnd();
        };
        p.fnForClickGoods = [self](ShoppingGoodBase& good) {
            if (auto s = self.lock()) s->fnForClickGoods(good);
        };
        p.fnForGoodDetectCollision = [self](ShoppingGoodBase& good, bool isMove) {
            auto s = self.lock();
            // Once the game node is gone, the good counts as not taken.
            return s ? s->fnForGoodDetectCollision(good, isMove) : false;
        };
        p.fnForError = [self](ShoppingOtherGood& good) {
            if (auto s = self.lock()) s->fnForError(good);
        };
        auto shelf = std::make_shared<ShelvesNode>(std::move(p));
        shelf->setName("shoppingShelves" + std::to_string(i));
        // Round 1 is on screen at 0, and rounds 2 and 3 wait one and two widths to the right until
        // fnForChangeShelve scrolls them in.
        shelf->setPosition((i - 1) * W(), 0);
        addChild(shelf, 0);
        if (fish && shelf->getPanel()) shelf->getPanel()->setVisible(false);
        round.node = shelf;
    }
}

void Shopping::loadAnimal() {
    // A shopper whose skeleton cannot be read comes as the labelled stand-in (reported once) and
    // the game is played with it.
    const auto& entry = shoppingArmature(_animalKey);
    const auto& keys = shoppingMovekeys(_animalKey);
    AnimalArmature::Params p;
    p.id = _animalKey;
    p.file = entry.file;
    p.armatureName = entry.armatureName;
    // The walk's movement name: the {name, speed} record cannot be played as a name.
    p.animName = keys.walk.name;
    p.moveKeys = keys;
    _animal = std::make_shared<AnimalArmature>(p);
    auto off = animalOffset(_animalKey);
    // Starts left of the screen; the walk-in adds 500. For dobo x goes from -250 - 36 = -286 to
    // 214.
    _animal->setPosition(-250 + off.x, 130 + off.y + lift() / 2);
    addChild(_animal, ZoderConfig::animal);
    _animal->fnForWalk();
    _animal->unbindTouch();
}

// Leaves the node shut. Touch opens with the last step of the walk-in list, so no good can be
// taken while the shopper is still coming.
void Shopping::loadRenderOtherwise() {
    gate(true);
    gate(false);
    // Goes before fnForEnterSound, whose list later shows the thought bubble that is made here.
    fnForNext(1);
    fnForEnterSound();
}

std::shared_ptr<ShelvesNode> Shopping::shelf() const { return shelf_; }

// Makes round k, counted from 1, the current one: shelf, number sprite, wanted kind and a new
// bubble. It leaves _number alone, since fnForRoundWon has already put it back to 0; a k outside
// the rounds throws from at().
void Shopping::fnForNext(int k) {
    const auto& round = _shoppingDate.at(size_t(k - 1));
    shelf_ = round.node;
    _numberSprite = shelf_ ? shelf_->getNumberSprite() : nullptr;
    _goodId = round.kind;
    removeAssociationNode();
    loadAssociationNode(round.number, round.kind);
}

void Shopping::removeAssociationNode() {
    if (_associationNode) _associationNode->remove();
    // Cleared so that a delayed showAssociationNode finds nothing to show. This happens when a
    // round is finished within the half second between touch opening and the bubble appearing.
    _associationNode = nullptr;
}

void Shopping::loadAssociationNode(int count, const std::string& kind) {
    _associationNode = std::make_shared<AssociationNode>(AssociationNodeParams{kind, goods::getGoodImgPath(kind), count});
    // Over the shopper, which stands where it does on the design screen on every screen shape.
    double y = (_animalKey == "monkey" ? 324 : 344) + lift() / 2;
    _associationNode->setPosition(148, y);
    addChild(_associationNode, ZoderConfig::ui);
    // Made hidden; the walk-in and scroll lists show it once the shopper has stopped.
    _associationNode->setVisible(false);
    _associationNode->fnForBreathing();
}

void Shopping::showAssociationNode() {
    if (_associationNode) _associationNode->setVisible(true);
}

// Starts two lists side by side. The shopper's own list walks it in, stops it, shows the bubble
// 0.5 s later and opens touch after another 0.5 s, so touch opens kWalkSeconds + 1 s after the
// start. The list on this node starts the voice at 0.5 s, without waiting for the walk.
void Shopping::fnForEnterSound() {
    auto self = weakSelf();
    _animal->effectForEnter();
    _animal->line({qx::weakStep(self, [](Shopping& s) { s.gate(false); }),
                   engine::ValueList{"moveBy", kWalkSeconds, engine::Vec2{500, 0}},
                   qx::weakStep(self, [](Shopping& s) { s._animal->fnForStop(); }), qx::delayStep(0.5),
                   qx::weakStep(self, [](Shopping& s) { s.showAssociationNode(); }), qx::delayStep(0.5),
                   qx::weakStep(self, [](Shopping& s) { s.gate(true); })});
    line({qx::delayStep(0.5), qx::weakStep(self, [](Shopping& s) { s.playEnterSound(); })});
}

// ---- voices ----

std::string Shopping::getHelpSoundTag(const std::string& animalKey) {
    if (animalKey == "nuvanuva") return "008034";
    if (animalKey == "dobo") return "008038";
    if (animalKey == "walima") return "008036";
    if (animalKey == "monkey") return "008040";
    return "";
}

std::string Shopping::getHelpAgainSoundTag(const std::string& animalKey) {
    if (animalKey == "nuvanuva") return "008035";
    if (animalKey == "dobo") return "008039";
    if (animalKey == "walima") return "008037";
    if (animalKey == "monkey") return "008041";
    return "";
}

// Finds the recording for a count of a kind. Each group has five consecutive numbers, and first is
// the one for its smallest count. Corn 5 gives 57 + 5 - 1 = 61, so "008061"; lobster 8 has index 3
// and gives 72 + 3 - 1 = 74, so "008074".
std::string Shopping::fnForSoundNumberGood(const std::string& kind, int number) {
    int first = 0, index = number;
    if (oneOf(kind, {"corn", "eggplant", "tomato", "egg"})) {
        first = 57;  // getGoodNumberATag: 1 to 5
    } else if (kind == "milk") {
        // Asked before the family test, so that lobster gets its own group whatever family it
        // belongs to.
        first = 62;  // getGoodNumberBTag: 1 to 5
    } else if (kind == "lobster") {
        first = 72;  // getGoodNumberDTag: 6 to 10
        index = number - 5;
    } else if (goods::goodsFamily(kind) == goods::GoodsFamily::Fish) {
        first = 67;  // getGoodNumberCTag: 6 to 10
        index = number - 5;
    }
    // A kind without a group, or a count outside its group's range, gives an empty id: a grouper
    // count of 5 has index 0. The sums stay between 57 and 76, so two digits always follow the
    // prefix.
    if (first == 0 || index < 1 || index > 5) return "";
    return "0080" + std::to_string(first + index - 1);
}

std::string Shopping::getGoodsSoundTag(const std::string& kind, const std::string& language) {
    if (kind == "egg") return "008077";
    if (kind == "milk") return "008078";
    if (kind == "corn") return "008013";
    if (kind == "eggplant") return "008014";
    if (kind == "tomato") return language == "zht" ? "008095" : "008015";
    // Fish kinds have no word of their own here and end up with an empty id.
    return "";
}

void Shopping::playEnterSound() {
    // In other languages the shopper enters without a spoken request. playAgainSound covers fewer
    // languages still, so vi and id hear the request in the first round only.
    if (oneOf(lang(), {"zh", "zht", "vi", "id"})) playSequence(getHelpSoundTag(_animalKey));
}

void Shopping::playAgainSound() {
    if (oneOf(lang(), {"zh", "zht"})) playSequence(getHelpAgainSoundTag(_animalKey));
}

// Speaks the given voice, then the count, then the good's word for the current round. The lengths
// are read beforehand and used as pauses, so each part starts when the one before it should be
// over; nothing waits after the last.
void Shopping::playSequence(const std::string& first) {
    if (!_backup) return;
    // The clamp keeps the index valid after the last round, when _tag has grown to kRounds + 1.
    const auto& round = _shoppingDate.at(size_t(std::clamp(_tag, 1, kRounds) - 1));
    std::string number = fnForSoundNumberGood(round.kind, round.number);
    std::string word = getGoodsSoundTag(round.kind, lang());
    double firstLength = voiceLength(first);
    double numberLength = voiceLength(number);
    auto self = weakSelf();
    auto say = [self](std::string id) {
        // Keeps the handle of the latest part, which is the one fnForStopEffectSound has to stop.
        return qx::weakStep(self, [id](Shopping& s) { s._numberSoundTag = sound::lplaySound(id); });
    };
    _backup->line({say(first), qx::delayStep(firstLength), say(number), qx::delayStep(numberLength), say(word)});
}

void Shopping::fnForStopEffectSound() {
    // The list is stopped first, or its next step would start another voice after the current one
    // was cut. It runs on _backup, so stopping it leaves this node's other lists running.
    if (_backup) _backup->stopAllActions();
    if (_numberSoundTag) {
        sound::stopSound(*_numberSoundTag);
        _numberSoundTag.reset();
    }
}

// ---- goods ----

void Shopping::fnForTouchBegan() {
    if (_animal) _animal->setBreathingCount(0);
}

std::vector<engine::Vec2> Shopping::cartTestPoints() {
    // Over the drawn cart, which the shopper pushes where it stands on the design screen (no
    // X_OFFSET, as the cart slots).
    double y = 100 + lift() / 2;
    // Three circles of radius kCartRadius, 20 apart, together form a catch area that is wider than
    // it is high.
    return {{370, y}, {390, y}, {410, y}};
}

// Slots lie 9 apart along the cart and the kind's offset is added on top. Slot 3 with an egg gives
// x = 360 + 27 + 0 = 387 and y = 100 - 20 = 80, plus half the lift.
engine::Vec2 Shopping::cartSlot(int k, const std::string& kind) {
    auto off = ShoppingFixPoint(kind);
    return {360 + 9.0 * k + off.x, 100 + lift() / 2 + off.y};
}

engine::Vec2 Shopping::getRandomPoint(const std::string& kind) { return cartSlot(_randomPoint.draw(), kind); }

// Moves the good under this node, whose coordinates the cart slots use, and shuts its touch so
// that it cannot be taken and counted twice.
void Shopping::fnForAddGood(ShoppingGoodBase& good) {
    good.reparent(shared_from_this(), ZoderConfig::cart);
    good.unbindTouch();
    ++cartCount_;
}

// A tapped good leaves the shelf at once but is counted only when it lands. Touch stays open
// during the jump, so several goods can be in the air together, each with its own drawn slot.
void Shopping::fnForClickGoods(ShoppingGoodBase& good) {
    if (!_animal) return;
    auto target = getRandomPoint(good.id());
    // Read before fnForAddGood gives the good another parent.
    auto start = good.position();
    fnForAddGood(good);
    CountEffects::loadJumpParticle(*this, start, target, ShoppingGoodBase::kJumpSeconds, 50, ZoderConfig::good);
    auto self = weakSelf();
    std::weak_ptr<engine::Node> item = good.weak();
    good.fnForJumpTo(target, [self, item, target] {
        auto s = self.lock();
        auto g = item.lock();
        // Either node may be gone by the time the jump ends; the good is then not counted.
        if (!s || !g) return;
        s->fnForSuccess(static_cast<ShoppingGoodBase&>(*g), target);
        s->fnForOnePlaceIsEnd();
    });
}

// Tests a dragged good against the cart. A hit puts it straight on a slot, without a jump, counts
// it and returns true.
bool Shopping::fnForGoodDetectCollision(ShoppingGoodBase& good, bool isMove) {
    if (!_animal) return false;
    // The good is still under its old parent here, so its position is converted through that
    // parent before it is compared.
    auto q = good.parent() ? good.parent()->toWorld(good.position()) : good.position();
    auto points = cartTestPoints();
    bool hit = std::any_of(points.begin(), points.end(),
                           [&](engine::Vec2 p) { return qx::PT::distance(p, q) < kCartRadius; });
    if (hit) {
        auto target = getRandomPoint(good.id());
        fnForAddGood(good);
        good.setPosition(target);
        fnForSuccess(good, target);
        fnForOnePlaceIsEnd();
        return true;
    }
    // A miss while the good is still moving changes nothing; only the final test sends it back to
    // its place.
    if (!isMove) fnForFail(good);
    return false;
}

void Shopping::fnForFail(ShoppingGoodBase& good) {
    good.fnForMoveBack([] {});
}

void Shopping::fnForError(ShoppingOtherGood&) {
    if (_animal) _animal->fnForError();
}

void Shopping::fnForSuccess(ShoppingGoodBase&, engine::Vec2 point) {
    const int count = ++_number;
    // The number flies to the shelf's number sprite, or to the good's slot in a round without one.
    fnForAddNumber(count, _numberSprite ? _numberSprite->position() : point);
    auto self = weakSelf();
    // The burst shows the count this good made, however soon the next one comes.
    line({qx::delayStep(0.5), qx::weakStep(self, [point, count](Shopping& s) {
              CountEffects::loadFramBornParticle(s, point, ZoderConfig::ui);
              CountEffects::loadParticleBoom(s, count, point, ZoderConfig::ui);
          })});
}

void Shopping::fnForAddNumber(int n, engine::Vec2 point) {
    double target = _numberSprite ? _numberSprite->scaleX() : ShelvesNode::kNumberScale;
    // These belong to the round in which the number took off. If fnForNext switches shelves during
    // the flight, the landing still updates the old shelf, and does nothing for one that is gone.
    std::weak_ptr<ShelvesNode> shelf = shelf_;
    std::weak_ptr<NumberSprite> numberSprite = _numberSprite;
    auto big = CountEffects::flyNumber(*this, kNumberPrefix, n, point, ZoderConfig::flyingNumber, target,
                                       [shelf, numberSprite, n] {
                                           if (auto s = shelf.lock()) s->actionScale();
                                           if (auto ns = numberSprite.lock()) {
                                               // The shelf's number changes only on landing, so it
                                               // does not show the new count ahead of the flying
                                               // one.
                                               ns->loadDisplay(n);
                                               ns->setVisible(true);
                                           }
                                       });
    big->setName("shoppingFlyingNumber");
}

// ---- round end ----

void Shopping::fnForOnePlaceIsEnd() {
    if (!_animal || _number < _shoppingDate.at(size_t(_tag - 1)).number) return;
    removeAssociationNode();
    // Also drops an end list that is already waiting. A good that lands after the count is reached
    // therefore starts the wait anew, and the round is not won twice.
    _animal->stopAllActions();
    _animal->setBreathingCount(0);
    _animal->setBreathingCountMax(AnimalArmature::kBreathingCountMax);
    _animal->fnForBreathing();
    gate(false);
    auto self = weakSelf();
    _animal->line({qx::delayStep(0.5), qx::weakStep(self, [](Shopping& s) {
                       s.fnForStopEffectSound();
                       s._animal->effectForThanks();
                   }),
                   qx::delayStep(1), qx::weakStep(self, [](Shopping& s) { s.fnForRoundWon(); })});
}

// One step: it stops the shopper's actions, this list among them.
void Shopping::fnForRoundWon() {
    // Reset here, while touch is shut, so that the next round counts from 0.
    _number = 0;
    _animal->setBreathingCount(0);
    _animal->stopAllActions();
    _animal->fnForHappy();
    loadFlowers();
    sound::lplaySound(kCheerSound);
}

void Shopping::loadFlowers() {
    for (int i = 1; i <= 6; ++i) loadFlower(i);
}

void Shopping::loadFlower(int i) {
    auto flower = engine::ParticleSystem::create(kFlowersPlist);
    // Without the particle file the flower is left out, whereas a missing picture is only logged
    // and the emitter is still added.
    if (!flower) return;
    flower->setName("shoppingFlower" + std::to_string(i));
    auto image = "common/particle/flowers/" + std::to_string(i) + ".png";
    if (!flower->setTexture(image)) engine::Context::current().log.warn("shopping: missing image " + image);
    flower->setPosition(LTools::CP(W() / 2, 620));
    flower->setEmissionRate(10);
    addChild(flower, ZoderConfig::ui + 3);
}

// Reports the finished round before moving _tag on. After round 1, _tag becomes 2 and the next
// shelf scrolls in; after round 3 it becomes 4, which is past kRounds, and the game ends.
void Shopping::fnForIsEnd() {
    fnForSendStatix(_tag);
    ++_tag;
    if (_tag <= kRounds) {
        _animal->effectForCar();
        // Switches to the new round before the scroll, so the request spoken at its end already
        // names the new goods.
        fnForNext(_tag);
        fnForChangeShelve(kScrollSeconds, -W());
    } else {
        fnForEnd();
    }
}

void Shopping::fnForSendStatix(int tag) {
    if (tag == 1) LStatix::sendStatixShoppingOne();
    else if (tag == 2) LStatix::sendStatixShoppingTwo();
    else if (tag == 3) LStatix::sendStatixShoppingThree();
}

// Moves the shelves and backgrounds of all rounds together: with a length of -W, places 0, W and
// 2W become -W, 0 and W. The shopper is not moved and walks on the spot, so it seems to travel.
// Touch is shut for the scroll and opens when it ends, 0.5 s before the bubble appears.
void Shopping::fnForChangeShelve(double time, double length) {
    for (auto& round : _shoppingDate) {
        if (round.node) round.node->runAction(engine::MoveBy(time, {length, 0}));
        if (round.bg) round.bg->runAction(engine::MoveBy(time, {length, 0}));
    }
    auto self = weakSelf();
    line({qx::weakStep(self, [](Shopping& s) {
              s.gate(false);
              s._animal->fnForWalk();
          }),
          qx::delayStep(time), qx::weakStep(self, [](Shopping& s) {
              s._animal->fnForStop();
              s.gate(true);
              s.playAgainSound();
          }),
          qx::delayStep(0.5), qx::weakStep(self, [](Shopping& s) { s.showAssociationNode(); })});
}

void Shopping::fnForEnd() {
    _animal->setIsEnd(true);
    _animal->fnForBreathing();
    fnForExcitation();
}

void Shopping::fnForExcitation() {
    // The flag is set before the call, so the end display is loaded once even if this is reached
    // again.
    if (encouraged_) return;
    encouraged_ = true;
    buttonLayerOf(*this).loadEncourage();
}

}  // namespace number::shopping
