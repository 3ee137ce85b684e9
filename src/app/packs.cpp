#include "app/packs.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "host/app.h"
#include "packs/feeling/app/common/node/ReturnButton.h"
#include "packs/number/register.h"
#include "packs/zemlik/register.h"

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
    r.add("zemlik", zemlik::registerPack);
    for (auto [name, title] : {std::pair{"monster", "Monsters"},
                               std::pair{"feeling", "Feelings"}, std::pair{"vendrapo", "Number writing"}}) {
        std::string t = title;
        std::string pack = name;
        r.add(name, [t, pack](host::PackDef& p) {
            registerPlaceholderPack(p, t);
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
