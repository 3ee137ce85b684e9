/*
 * Carries one item game from opening to end. onRender reads the item and slot from ControllInfo
 * and opens the page timing before the base builds the nodes; a tap on the picture calls
 * playActionEnd, which changes gameState and moves the wheel. The timing is closed by whoever
 * takes it first, or else on destruction.
 */
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"

#include "engine/label.h"
#include "framework/display.h"
#include "host/app.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/node/Turntable.h"
#include "packs/zemlik/app/common/scene/ShapeButtonLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"

namespace zemlik {

ShapeMain::ShapeMain(std::string shape, const engine::Value& params) : BaseMain(params), shape_(std::move(shape)) {
    setName("mainLayer");
}

engine::Vec2 ShapeMain::playPoint() {
    const auto& g = host::app().globals;
    return {620 + g.X_OFFSET + g.MOVE_CENTRE, 240 * g.Y_FACTOR};
}

void ShapeMain::onRender() {
    auto& info = ControllInfo::get();
    // Read before BaseMain::onRender, which reaches loadNodes and needs item_. The slot is kept as
    // a copy so that the closing report names the same page as the opening one, even if topIndex
    // has moved on.
    item_ = info.gameItemIndex;
    slot_ = info.curSceneName == shape_ ? info.topIndex : 1;
    StatixData().sendPageDuration(shape_, slot_, false);
    pageOpen_ = true;
    info.gameState = "showItem";
    BaseMain::onRender();
}

void ShapeMain::loadNodes() {
    BaseMain::loadNodes();
    loadItem(item_);
    loadButtons();
}

void ShapeMain::onDestructor() {
    BaseMain::onDestructor();
    // Skipped when another caller has already taken the timing, so the page is not closed twice.
    if (takePageTiming()) StatixData().sendPageDuration(shape_, slot_, true);
}

bool ShapeMain::takePageTiming() {
    bool open = pageOpen_;
    pageOpen_ = false;
    return open;
}

void ShapeMain::playActionEnd() {
    ControllInfo::get().gameState = "showRef";
    if (auto wheel = turntableOf(*this)) wheel->turntableMoveOut();
}

void ShapeMain::loadItem(int n) { loadStandIn(n); }

void ShapeMain::loadStandIn(int n) {
    // Searches the table backwards: semicircle item 4 is in slot 2. A number not in the table
    // keeps slot 1.
    int slot = 1;
    for (int s = 1; s <= ControllInfo::kSlots; ++s)
        if (ControllInfo::itemIndex(shape_, s) == n) slot = s;
    standIn_ = qx::D::img(TurntableSprite::topImage(shape_, slot));
    standIn_->setName("standInItem");
    standIn_->setScale(2);
    standIn_->setPosition(playPoint());
    addChild(standIn_, 5);
    auto label = engine::Label::create(shape_ + " item game " + std::to_string(n) + " (stand-in): tap it", 20);
    label->setName("standInText");
    label->setPosition(playPoint() + engine::Vec2{0, -110});
    addChild(label, 5);
    std::weak_ptr<engine::Node> weak = this->weak();
    auto picture = std::weak_ptr<engine::Node>(standIn_);
    standIn_->bindTouch({}, {[weak, picture](double, double) {
                                 // Unbinding first keeps a second tap from ending the act again.
                                 if (auto p = picture.lock()) p->unbindTouch();
                                 if (auto self = weak.lock()) static_cast<ShapeMain&>(*self).playActionEnd();
                                 return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
                             },
                             nullptr, nullptr});
}

ActEnd* actOwnerOf(const engine::Node& node) {
    auto* scene = zemlikSceneOf(node);
    if (!scene || !node.getScene()) return nullptr;
    // Gives null when there is no main layer or it does not implement ActEnd.
    return dynamic_cast<ActEnd*>(scene->getMainLayer().get());
}

}  // namespace zemlik
