#include "packs/number/app/fish/register_fish.h"

#include "packs/number/app/fish/layer/MainLayer.h"
#include "packs/number/app/fish/node/FishObj.h"
#include "packs/number/app/fish/node/FishOther.h"
#include "packs/number/app/fish/node/WaveNode.h"

namespace number {

namespace {
template <class T>
host::ModuleFactory factoryOf() {
    return [](const engine::Value& params) -> std::shared_ptr<engine::Node> { return std::make_shared<T>(params); };
}
}  // namespace

void registerFish(host::PackDef& def) {
    def.modules[fish::Main::kModule] = factoryOf<fish::Main>();
    def.modules[fish::FishObj::kModule] = factoryOf<fish::FishObj>();
    def.modules[fish::FishOther::kModule] = factoryOf<fish::FishOther>();
    def.modules[fish::WaveNode::kModule] = factoryOf<fish::WaveNode>();
    def.modules[fish::WaveNode::kClassName] = factoryOf<fish::WaveNode>();
}

}  // namespace number
