/*
 * Builds a number panel and animates its changes. A change starts a large copy that is spoken and
 * shrinks over 0.2 s while the resting number is hidden; on landing the resting number takes the
 * new image, the star runs and the panel pulses. onRender must have run first, because
 * fnForChangeNumber returns at once without the panel image and its number.
 */
#include "packs/number/app/common/node/PanelNode.h"

#include "framework/action_lists.h"
#include "framework/display.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/com/extend.h"

namespace number {

PanelNode::PanelNode(const Params& p)
    : _numberPrefix(ifnil(p.numberPrefix, "common/number/frame/")),
      _value(ifnil(p.value, 1)),
      _paneImg(ifnil(p.paneImg, "common/panel/panel_blue.png")),
      _panePoint(ifnil(p.panePoint, engine::Vec2{0, 0})),
      _lineImg(ifnil(p.lineImg, "common/panel/line_white.png")),
      _linePoint(ifnil(p.linePoint, engine::Vec2{100, 577})),
      _centerPoint(ifnil(p.centerPoint, engine::Vec2{859, 359})),
      _particlePoint(ifnil(p.particlePoint, engine::Vec2{759, 359})) {
    setName("PanelNode");
}

void PanelNode::onRender() {
    qx::NodeClass::onRender();
    loadLine(_lineImg, _linePoint);
    loadPlane(_paneImg, _panePoint);
    // Needs _plane, which it measures for the middle and uses as the number's parent.
    loadNumberSprite(_numberPrefix, _value);
    loadCycleNode();
}

void PanelNode::loadLine(const std::string& img, engine::Vec2 point) {
    _line = qx::D::img(img);
    _line->p(point).to(*this);
}

std::shared_ptr<engine::Sprite> PanelNode::loadPlane(const std::string& img, engine::Vec2 point) {
    _plane = qx::D::img(img);
    _plane->p(point).to(*this);
    return _plane;
}

std::shared_ptr<NumberSprite> PanelNode::loadNumberSprite(const std::string& prefix, int value) {
    _numberSprite = std::make_shared<NumberSprite>(NumberSprite::Params{prefix, value});
    _numberSprite->p(_plane->cw() / 2, _plane->ch() / 2).to(*_plane);
    return _numberSprite;
}

void PanelNode::loadCycleNode() {
    _cycleNode = std::make_shared<CycleNode>(CycleNode::Params{_centerPoint, _particlePoint});
    _cycleNode->to(*this);
}

void PanelNode::actionScale() {
    if (!_plane) return;
    // Read once only: a later pulse may interrupt one at 0.95 of the resting scale, and taking
    // that as rest would leave the panel smaller.
    if (!_scale) _scale = _plane->scaleX();
    CountEffects::actionScale(*_plane, *_scale);
}

void PanelNode::fnForChangeNumber(int number) {
    if (!_numberSprite || !_plane) return;
    // The resting number is a child of the panel image, the flying one of this node, so the scales
    // multiply: 0.5 in a panel at 0.8 gives 0.4, and the flight starts at 1.6.
    double s = _numberSprite->scaleX() * _plane->scaleX();
    fnForAddNumber(number, _panePoint, s);
}

std::shared_ptr<NumberSprite> PanelNode::fnForAddNumber(int number, engine::Vec2 point, double baseScale) {
    auto flying = std::make_shared<NumberSprite>(NumberSprite::Params{_numberPrefix, _value});
    flying->p(point).to(*this);
    // The number is said here; the landing uses the silent loadDisplay.
    flying->changeDisplay(number);
    flying->scale(4 * baseScale);
    if (_numberSprite) _numberSprite->hide();

    flying->line({engine::ValueList{"scaleTo", 0.2, baseScale}, qx::weakStep(*this, [number](PanelNode& panel) {
                      if (panel._numberSprite) {
                          panel._numberSprite->show();
                          panel._numberSprite->loadDisplay(number);
                      }
                      if (panel._cycleNode) panel._cycleNode->fnForCycleParticle();
                      panel.actionScale();
                  }),
                  engine::ValueList{"remove"}});
    return flying;
}

}  // namespace number
