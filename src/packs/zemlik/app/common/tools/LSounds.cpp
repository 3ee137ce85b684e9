/*
 * Resolves a narration clip's name through one table and plays its file if the app's language
 * allows it. The named clip functions all go through play(), which looks the file up, checks the
 * language and then calls the pack's sound module. No state is kept here; the language is read
 * from the settings at each call.
 */
#include "packs/zemlik/app/common/tools/LSounds.h"

#include "engine/error.h"
#include "host/app.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik {

// The names must equal the strings the clip functions pass to play(); a mismatch compiles and
// shows only as a script error at run time.
const std::vector<LSounds::Clip>& LSounds::clips() {
    static const std::vector<Clip> all = {
        {"kpt", "updatesounds/kpt.mp3"},
        {"isCircle", "updatesounds/acircle.mp3"},
        {"isOval", "updatesounds/aoval.mp3"},
        {"isSemicircle", "updatesounds/asemicircle.mp3"},
        {"circle", "updatesounds/circle/circle.mp3"},
        {"oval", "updatesounds/oval/oval.mp3"},
        {"semicircle", "updatesounds/semicircle/semicircle.mp3"},
        {"tryToTouch", "updatesounds/touchit.mp3"},
        {"oval_Item1", "updatesounds/oval/oitem1.mp3"},
        {"oval_Item2", "updatesounds/oval/oitem2.mp3"},
        {"oval_Item3", "updatesounds/oval/oitem3.mp3"},
        {"oval_Item4", "updatesounds/oval/oitem4.mp3"},
        {"oval_ao", "updatesounds/oval/ao.mp3"},
        {"oval_dark", "updatesounds/oval/dark.mp3"},
        {"oval_white", "updatesounds/oval/white.mp3"},
        {"sc_Item1", "updatesounds/semicircle/watermelon.mp3"},
        {"sc_Item2", "updatesounds/semicircle/fan.mp3"},
        {"sc_Item3", "updatesounds/semicircle/hedgehog.mp3"},
        {"sc_Item4", "updatesounds/semicircle/beetles.mp3"},
        {"isPeacock", "updatesounds/semicircle/peacock.mp3"},
        {"scare", "updatesounds/semicircle/scare.mp3"},
        {"circle_item1", "updatesounds/circle/cookies.mp3"},
        {"circle_item2", "updatesounds/circle/sunflower.mp3"},
        {"circle_item3", "updatesounds/circle/nozzle.mp3"},
        {"circle_item4", "updatesounds/circle/bees.mp3"},
        {"whatIsIt", "updatesounds/circle/whatisit.mp3"},
    };
    return all;
}

// Scans in table order, so the first of two equal names would win.
std::string LSounds::fileOf(const std::string& name) {
    for (const auto& c : clips())
        if (name == c.name) return c.file;
    engine::raise("LSounds has no clip " + name);
}

// Whole strings are compared: a value such as "zh-CN" counts as not Chinese.
bool LSounds::isChinese() const {
    const auto& lang = host::app().settings.lang;
    return lang == "zh" || lang == "zht";
}

std::optional<int> LSounds::play(const std::string& name) const {
    // Looked up before the language check, so a wrong name raises an error in every language, not
    // only in Chinese.
    std::string file = fileOf(name);
    if (!isChinese()) return std::nullopt;
    return sound::playSound(file);
}

LSounds::Title LSounds::kpt() const {
    auto handle = play("kpt");
    // The wait depends on the handle, so a title that did not play costs no waiting time.
    if (!handle) return {};
    return {kTitleSeconds, handle};
}

}  // namespace zemlik
