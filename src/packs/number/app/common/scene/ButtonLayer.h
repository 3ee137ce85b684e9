// The button layer of every counting-pack scene: the back button of the games, the frees before a
// scene change, the hand-back after the goods game and the encouragement after shopping.
#pragma once
#include <memory>
#include <string>

#include "framework/classes.h"

namespace number {

class CommonButton;

class ButtonLayer : public qx::LayerClass {
public:
    // sceneName: the scene it belongs to; the hub ("select") has no back button.
    explicit ButtonLayer(std::string sceneName);
    void onRender() override;

    // Frees the cached images (before a scene change).
    void releaseTex();
    // The goods game is done: the next round count and back to the hub. Once per scene.
    void goodsFinish();
    // The shopping game is done: a star and a cheer, then back to the hub. Once per scene.
    void loadEncourage();
    // The back button: to the hub (nothing on the hub itself).
    void btnBackforwardEvent();

    const std::string& sceneName() const { return sceneName_; }
    int releaseTexCount() const { return releaseTexCount_; }
    std::shared_ptr<CommonButton> backButton() const { return back_; }

    static constexpr const char* kHubScene = "select";
    static constexpr const char* kBackImage = "common/button/back.png";
    static constexpr const char* kEncourageImage = "common/encourage/star.png";
    static constexpr const char* kEncourageSound = "00800003";
    static constexpr double kEncourageSeconds = 3.0;

private:
    void backToHub();
    std::string sceneName_;
    std::shared_ptr<CommonButton> back_;
    int releaseTexCount_ = 0;
    bool leaving_ = false;
};

// The button layer of the counting-pack scene a node is in; a script error when there is none.
ButtonLayer& buttonLayerOf(const engine::Node& node);

}  // namespace number
