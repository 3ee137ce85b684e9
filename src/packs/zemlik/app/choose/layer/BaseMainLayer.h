// The shape-choice copy of the title base ("app.choose.layer.BaseMainLayer"): the same layer, but
// its background picture is placed at the centre of the screen as it is, not scaled to cover it.
// The choose copies of the guide base and the mode homes are the gameplay classes themselves.
#pragma once
#include "packs/zemlik/app/gameplay/layer/BaseMainLayer.h"

namespace zemlik::choose {

class BaseMain : public gameplay::BaseMain {
public:
    using gameplay::BaseMain::BaseMain;

protected:
    void loadBg() override;
};

}  // namespace zemlik::choose
