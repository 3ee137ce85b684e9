#include "app/packs.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "host/app.h"
#include "packs/feeling/app/common/node/ReturnButton.h"
#include "packs/monster/register.h"
#include "packs/number/register.h"
#include "packs/zemlik/register.h"

namespace app {

namespace {

// The page of a pack whose games are not part of this build. It holds no layers of its own, so a
// return button placed on it has nothing to tear down.
class NoGamesScene : public engine::Scene, public feeling::ReturnButtonScene {
public:
    void layerOnDestructor() override {}
};

// Such packs start on that page, under the scene name their code leaves for, instead of failing.
void registerPlaceholderPack(host::PackDef& p, const std::string& title, const std::string& sceneName) {
    p.firstScene = sceneName;
    p.scenes[sceneName] = [title](const engine::Value&) {
        auto scene = engine::Node::make<NoGamesScene>();
        engine::Size s = scene->contentSize();
        scene->addChild(engine::Node::make<engine::ColorLayer>(engine::Color4{40, 44, 60, 255}, s));
        auto label = engine::Label::create(title + ": no games in this build yet", 32);
        label->setPosition(s.width / 2, s.height / 2);
        scene->addChild(label);
        return scene;
    };
}

}  // namespace

host::PackRegistry allPacks() {
    host::PackRegistry r;
    r.add("number", number::registerPack);
    r.add("zemlik", zemlik::registerPack);
    r.add("monster", monster::registerPack);
    for (auto [name, title] : {std::pair{"feeling", "Feelings"}, std::pair{"vendrapo", "Number writing"}}) {
        std::string t = title;
        std::string pack = name;
        r.add(name, [t, pack](host::PackDef& p) {
            // The feelings pack's return button leaves for "gameplay".
            registerPlaceholderPack(p, t, pack == "feeling" ? "gameplay" : "home");
            if (pack == "feeling") {
                p.modules["app.common.node.ReturnButton"] = [](const engine::Value& params) {
                    return engine::Node::make<feeling::ReturnButton>(params);
                };
            }
        });
    }
    return r;
}

}  // namespace app
