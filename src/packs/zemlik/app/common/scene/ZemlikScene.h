// The drawing pack's scene: its main layer (built through the pack's module registry as
// "app.<name, lower-cased>.layer.MainLayer", handed the scene's parameters), a background layer
// when the pack has "app.<name>.layer.BackgroundLayer", and its button layer above them. The
// layer slots are what the pages and the shape scenes' layers reach through getScene().
//
// Each layer role has its own z (background < main < guide < buttons), so a layer rebuilt later
// lands in its role's place. A shape scene ("oval", "semicircle", "circle") also resets the
// pack's switch counter and touch lock, sets gameItemIndex to the item game of the wheel slot it
// will show (the stored topIndex while curSceneName names this shape, else slot 1), adds its
// guide layer ("app.<name>.layer.GuideLayer", else "app.common.layer.GuideLayer") and a button
// layer with the item wheel and the next-shape button.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/value.h"

namespace zemlik {

class ButtonLayer;

// A badge node that runs logic of its own (the Karvo button) and can be told to stop it.
class KarvoLogic {
public:
    virtual ~KarvoLogic() = default;
    virtual void stopKarvoLogic() = 0;
};

class ZemlikScene : public engine::Scene {
public:
    static constexpr int kBackgroundZ = 0;
    static constexpr int kMainZ = 10;
    static constexpr int kGuideZ = 500;
    static constexpr int kButtonZ = 1000;

    // A script error "scene <name> is not built yet" while its main layer is not registered.
    ZemlikScene(const std::string& name, const engine::Value& params);

    // "app.<name, lower-cased>.layer.<kind>".
    static std::string layerModule(const std::string& name, const std::string& kind = "MainLayer");

    // The setters only record the layer; add() puts a layer into the scene at its role's z
    // (the recorded background, main or guide layer; any other at the main layer's z).
    std::shared_ptr<engine::Node> getMainLayer() const { return main_; }
    void setMainLayer(std::shared_ptr<engine::Node> layer) { main_ = std::move(layer); }
    std::shared_ptr<engine::Node> getBackgroundLayer() const { return background_; }
    void setBackgroundLayer(std::shared_ptr<engine::Node> layer) { background_ = std::move(layer); }
    std::shared_ptr<engine::Node> getGuideLayer() const { return guide_; }
    void setGuideLayer(std::shared_ptr<engine::Node> layer) { guide_ = std::move(layer); }
    std::shared_ptr<ButtonLayer> getButtonLayer() const { return buttons_; }
    void add(const std::shared_ptr<engine::Node>& layer);
    void add(const std::shared_ptr<engine::Node>& layer, int z);
    bool isShapeScene() const { return shape_; }

    const engine::Value& params() const { return params_; }

    // The oval's rain layer while it runs.
    std::shared_ptr<engine::Node> rainLayer;
    // Badge nodes of the welcome scene (rating, settings, Karvo, side bar, mortarboard badge,
    // promotion, special back button). This build offers none; the pages skip empty slots.
    std::shared_ptr<engine::Node> wnode1_, wnode2_, wnode3_, wnode5_, wnode7_, wnode8_, specialBackButton;
    std::vector<std::shared_ptr<engine::Node>> badgeNodes() const {
        return {wnode1_, wnode2_, wnode3_, wnode5_, wnode7_, wnode8_, specialBackButton};
    }

private:
    void prepareShape();

    bool shape_ = false;
    engine::Value params_;
    std::shared_ptr<engine::Node> main_, background_, guide_;
    std::shared_ptr<ButtonLayer> buttons_;
};

// ASCII lower case ("Semicircle" -> "semicircle").
std::string lowerCase(std::string s);

// The drawing-pack scene a node is in, or none.
ZemlikScene* zemlikSceneOf(const engine::Node& node);

}  // namespace zemlik
