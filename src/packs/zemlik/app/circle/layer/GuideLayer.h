// The circle scene's guide layer ("app.circle.layer.GuideLayer"): the common guide layer as it is.
#pragma once
#include "packs/zemlik/app/common/layer/GuideLayer.h"

namespace zemlik::circle {

class Guide : public zemlik::Guide {
public:
    using zemlik::Guide::Guide;
};

}  // namespace zemlik::circle
