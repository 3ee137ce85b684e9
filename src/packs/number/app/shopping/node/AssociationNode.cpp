/*
 * Builds the bubble from a frame with two pictures, the good on the left and its count on the
 * right. The constructor only stores the values; the pictures are made on rendering, and the
 * bobbing waits for a separate call.
 */
#include "packs/number/app/shopping/node/AssociationNode.h"

#include <vector>


namespace number::shopping {

AssociationNode::AssociationNode(AssociationNodeParams params)
    : qx::SpriteClass(kFrameImage),
      _goodKind(std::move(params.goodKind)),
      _goodImg(std::move(params.goodImg)),
      _value(params.value) {
    setName("shoppingBubble");
}

void AssociationNode::onRender() {
    qx::SpriteClass::onRender();
    loadNumber(_value);
    loadGood(_goodKind, _goodImg);
    bindTouch();
}

// The value is part of the file name, so 3 loads "shopping/number/3.png" and a picture must exist
// for each value used.
void AssociationNode::loadNumber(int value) {
    _number = engine::Sprite::create("shopping/number/" + std::to_string(value) + ".png");
    _number->setPosition(150, 100);
    _number->setScale(0.8);
    addChild(_number);
}

double AssociationNode::goodScale(const std::string& kind) {
    return kind == "corn" || kind == "eggplant" || kind == "milk" || kind == "egg" ? 0.6 : 0.7;
}

void AssociationNode::loadGood(const std::string& kind, const std::string& img) {
    _good = engine::Sprite::create(img);
    _good->setPosition(80, 100);
    _good->setScale(goodScale(kind));
    addChild(_good);
}

// Both moves are relative and cancel out, so the bubble does not drift from where it was placed.
void AssociationNode::fnForBreathing() {
    cycle({engine::ValueList{"moveBy", 1, engine::Vec2{0, -5}}, engine::ValueList{"moveBy", 1, engine::Vec2{0, 5}}});
}

}  // namespace number::shopping
