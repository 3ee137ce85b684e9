// The shape-choice page ("app.choose.layer.MainLayer"): the welcome-page layer in its
// shape-choice state alone, the shapes without the MOVE_CENTRE shift, the Karvo button stopped
// at every build.
#pragma once
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"

namespace zemlik::choose {

class Main : public gameplay::Main {
public:
    explicit Main(const engine::Value& params = {}) : gameplay::Main(params, Variant{false, true}) {}
};

}  // namespace zemlik::choose
