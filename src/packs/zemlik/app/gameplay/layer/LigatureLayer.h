// The free-drawing home ("app.gameplay.layer.LigatureLayer", also "app.choose.layer.LigatureLayer"):
// the guide base's title page and nothing of its own.
#pragma once
#include "packs/zemlik/app/gameplay/layer/GuideMainLayer.h"

namespace zemlik::gameplay {

class Ligature : public GuideMain {
public:
    using GuideMain::GuideMain;
};

}  // namespace zemlik::gameplay
