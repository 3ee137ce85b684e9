// The goods game's part of the counting pack's registration.
#pragma once
#include "host/pack.h"

namespace number {

// Adds the module "app.goods.layer.MainLayer". Given scene parameters with a goodsData record,
// it hands the record to GoodsDataMange before the layer is made (and so before it renders).
void registerGoods(host::PackDef& def);

}  // namespace number
