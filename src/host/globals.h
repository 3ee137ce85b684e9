// The host's named globals, kept in one object of the app and set in their documented order.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "host/settings.h"

namespace host {

struct Globals {
    double V_w = 960, V_h = 540;  // visible design size
    double X_OFFSET = 0;
    double Y_FACTOR = 1;
    double MOVE_CENTRE = 0;
    std::string QX_CHANNEL_ID;
    std::optional<std::string> QX_CURRENT_UPDATE_MODULE;
    int CYCLE_SCENE_COUNT = 1;
    bool ANDROID_AD_LOCK = false;
    bool GLOBAL_TOUCH_LOCK = false;
    bool SHOW_NATIVE_AD_IMAGE = false;
    double IS_ADD_SCREEN_AD = 0;
    // Present only with a crash-reporting service.
    std::function<void(const std::string& text, const std::string& trace)> crashReportScriptException;

    // Corner buttons sit 60 units in from the visible edges.
    double getButtonX_Left() const { return 60; }
    double getButtonX_Right() const { return V_w - 60; }

    // Screen factors for a window of w x h pixels: 540 high at 16:9 or wider, else 960 wide.
    void setScreen(int width, int height);
    void reset(const Settings& s);
};

}  // namespace host
