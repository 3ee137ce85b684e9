// The global error trap __G__TRACKBACK__: every script error ends here. It logs four release-log
// lines, then hands the error to the native error hook (iOS) and to the crash reporter (when one
// is present). It keeps no state and never fails on its own account.
#pragma once
#include <functional>
#include <string>

#include "engine/value.h"

namespace host {
class App;
}

namespace app {

// "logcat-error" and fifteen em dashes: the first and the last of the four log lines.
std::string trapRuleLine();
// Logged after the crash reporter was called.
std::string crashReportMarkerLine();
// A stack trace as the runtime gives it: "stack traceback:" and then one frame a line. Taken with
// a message (even an empty one), the message and a line feed come first.
std::string tracebackText(const std::string& frames);
std::string tracebackText(const std::string& message, const std::string& frames);

// "[Name]", "[noNameScene]" or "[nullScene]"; "(module)[Name]" while a scene runs and a current
// update module is set. "[nullScene]" while the scene framework is not loaded yet.
std::string sceneTag(host::App& app);

// The trap: the error as text and the trace of the place that raised it (taken here when empty).
// A text longer than kMaxMessage is cut for every line and hook it reaches.
void trackback(host::App& app, const std::string& text, const std::string& trace);
// An error value of any kind, turned into text as the script runtime prints it.
void trackbackValue(host::App& app, const engine::Value& error, const std::string& trace);

// Makes the trap the engine's errorTrap for this app: every callback boundary reports to it.
// onTrapped (when given) is called for each error before it is reported.
void installErrorTrap(host::App& app, std::function<void()> onTrapped = {});

}  // namespace app
