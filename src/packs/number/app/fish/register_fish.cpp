#include "packs/number/app/fish/register_fish.h"

#include "packs/number/app/common/const/LFactory.h"
#include "packs/number/app/fish/layer/MainLayer.h"
#include "packs/number/app/fish/node/FishObj.h"
#include "packs/number/app/fish/node/FishOther.h"
#include "packs/number/app/fish/node/WaveNode.h"

namespace number {

void registerFish(host::PackDef& def) {
    def.modules[fish::Main::kModule] = moduleFactory<fish::Main>();
    def.modules[fish::FishObj::kModule] = moduleFactory<fish::FishObj>();
    def.modules[fish::FishOther::kModule] = moduleFactory<fish::FishOther>();
    def.modules[fish::WaveNode::kModule] = moduleFactory<fish::WaveNode>();
    // WaveNode, the short class name the fish layer looks the wave up by, is an alias of
    // app.fish.node.WaveNode, which lives in app/fish/node/WaveNode.
    def.modules[fish::WaveNode::kClassName] = moduleFactory<fish::WaveNode>();
}

}  // namespace number
