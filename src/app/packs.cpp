#include "app/packs.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "packs/number/register.h"

namespace app {

namespace {

// Packs whose games are not part of this build start on a scene that says so, instead of failing.
void registerPlaceholderPack(host::PackDef& p, const std::string& title) {
    p.firstScene = "home";
    p.scenes["home"] = [title](const engine::Value&) {
        auto scene = engine::Node::make<engine::Scene>();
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
    for (auto [name, title] : {std::pair{"zemlik", "Drawing"}, std::pair{"monster", "Monsters"},
                               std::pair{"feeling", "Feelings"}, std::pair{"vendrapo", "Number writing"}}) {
        std::string t = title;
        r.add(name, [t](host::PackDef& p) { registerPlaceholderPack(p, t); });
    }
    return r;
}

}  // namespace app
