/*
 * Registers a factory that stores the goods record, if one is given, and then builds the layer.
 * With a nil record the data already stored stays in place; a malformed one raises before anything
 * is stored.
 */
#include "packs/number/app/goods/register_goods.h"

#include "engine/error.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "packs/number/app/goods/layer/MainLayer.h"

namespace number {

void registerGoods(host::PackDef& def) {
    def.modules[goods::Main::kModule] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        const auto& record = params["goodsData"];
        if (!record.isNil()) {
            auto data = goodsDataFrom(record);
            if (!data) engine::raise("goods: goodsData is not a {sceneName, kind, number} record");
            goods::GoodsDataMange::setGoodsData(*data);
        }
        return std::make_shared<goods::Main>(params);
    };
}

}  // namespace number
