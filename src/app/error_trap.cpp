/*
 * Turns an error into text, logs it and passes it on to two optional hooks. The installed callback
 * calls trackback, which builds the scene tag and the trace first, then writes the log lines, and
 * only then calls the native hook and the crash reporter. Each stage has its own try block, so a
 * stage that throws does not keep the later ones from running.
 */
#include "app/error_trap.h"

#include "app/modules.h"
#include "app/quote.h"
#include "engine/context.h"
#include "engine/error.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "framework/display.h"
#include "framework/framework.h"
#include "host/app.h"

namespace app {

namespace {

constexpr const char* kFrameworkModule = "qxframework.init";

// D and NV exist once the scene framework module has loaded.
bool frameworkLoaded(host::App& app) { return modules(app).isLoaded(kFrameworkModule); }

// Swallows a failing log, since trackback also calls this from its catch blocks, where a second
// exception would escape.
void logRelease(host::App& app, const std::string& line) noexcept {
    try {
        app.engine.log.release(line);
    } catch (...) {
    }
}

}  // namespace

std::string trapRuleLine() {
    std::string line = "logcat-error";
    for (int i = 0; i < 15; ++i) line += "\u2014";
    return line;
}

std::string crashReportMarkerLine() {
    return std::string(9, '-') + "crashReportScriptException" + std::string(17, '-');
}

// Trailing line feeds are dropped, so "a\nb\n\n" ends in "b". Empty frames leave the heading and
// its line feed.
std::string tracebackText(const std::string& frames) {
    std::string body = frames;
    while (!body.empty() && body.back() == '\n') body.pop_back();
    return "stack traceback:\n" + body;
}

std::string tracebackText(const std::string& message, const std::string& frames) {
    return message + "\n" + tracebackText(frames);
}

std::string sceneTag(host::App& app) {
    // This test must come first: the scene lookup below relies on the framework being loaded.
    if (!frameworkLoaded(app)) return "[nullScene]";
    auto scene = qx::D::getRunningScene();
    if (!scene) return "[nullScene]";
    // sceneName wins over the node's own name. With scene "Main" and update module "shop" the tag
    // becomes "(shop)[Main]"; with both names empty it is "[noNameScene]".
    const std::string& name = !scene->sceneName.empty() ? scene->sceneName : scene->name();
    std::string tag = name.empty() ? "[noNameScene]" : "[" + name + "]";
    if (app.globals.QX_CURRENT_UPDATE_MODULE) tag = "(" + *app.globals.QX_CURRENT_UPDATE_MODULE + ")" + tag;
    return tag;
}

void trackback(host::App& app, const std::string& fullText, const std::string& trace) {
    // A value from outside (a scene argument, a file name) may be huge: the error keeps its start.
    const std::string text = cut(fullText, kMaxMessage);
    // This value stands when building the tag throws.
    std::string tag = "[nullScene]";
    try {
        tag = sceneTag(app);
    } catch (...) {
    }
    // The trace of the raising frame is taken with an empty message, so it opens with a line feed.
    std::string raised;
    try {
        raised = tracebackText("", trace.empty() ? engine::currentStackTrace(1) : trace);
    } catch (...) {
        raised = tracebackText("", "");
    }

    const std::string rule = trapRuleLine();
    logRelease(app, rule);
    logRelease(app, "LUA ERROR: " + text + "\n");
    logRelease(app, raised);
    logRelease(app, rule);

    try {
        // The hook gets the tag in a further pair of brackets, so "[Main]" arrives as "[[Main]]"
        // before the text. The framework test comes first because NV depends on it.
        if (frameworkLoaded(app) && app.nv.hasCaughtScriptError() && qx::isios())
            app.nv.caughtScriptError("[" + tag + "]" + text + "\n" + raised);
    } catch (...) {
        logRelease(app, "the native error hook failed");
    }

    try {
        if (app.globals.crashReportScriptException) {
            // The reporter receives the stack as it is at this point, not the trace passed in. The
            // marker line follows only when the reporter returned without throwing.
            std::string full = tracebackText(engine::currentStackTrace(0));
            app.globals.crashReportScriptException(tag + text, full);
            logRelease(app, crashReportMarkerLine());
        }
    } catch (...) {
        logRelease(app, "the crash reporter failed");
    }
}

void trackbackValue(host::App& app, const engine::Value& error, const std::string& trace) {
    std::string text;
    try {
        text = error.toString();
    } catch (...) {
        // A value whose conversion throws is still reported, with "?" as its text.
        text = "?";
    }
    trackback(app, text, trace);
}

void installErrorTrap(host::App& app, std::function<void()> onTrapped) {
    // The callback holds the app by reference, so the app must outlive it. onTrapped runs outside
    // the try blocks of trackback and must not throw.
    app.engine.errorTrap = [&app, onTrapped = std::move(onTrapped)](const std::string& message,
                                                                     const std::string& trace) {
        if (onTrapped) onTrapped();
        trackback(app, message, trace);
    };
}

}  // namespace app
