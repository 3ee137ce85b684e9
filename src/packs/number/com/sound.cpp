/*
 * Resolves sound names to files by language and hands them to the engine's audio service. Voices,
 * effects, music and the click all go through getFullPath, which tries the list from folders in
 * order. The language is read from the settings at each lookup, so a change applies to the next
 * sound. The shopper key is kept in the app's state and plays no part in the lookup.
 */
#include "packs/number/com/sound.h"

#include "engine/audio.h"
#include "engine/context.h"
#include "engine/files.h"
#include "engine/log.h"
#include "host/app.h"

namespace number::sound {

namespace {

struct SoundState {
    std::string shopper;
};

SoundState& state() { return host::app().state<SoundState>(); }

// An empty id passes as digits; lplaySound turns it away before asking.
bool isDigits(const std::string& id) {
    for (char c : id)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string effectPath(const std::string& id) { return "effect/" + id + ".mp3"; }

}  // namespace

std::vector<std::string> folders(const std::string& lang) {
    std::vector<std::string> out;
    // Skips empty and repeated names while keeping the order: "zht" gives zht, zh, en, common,
    // "en" gives en, common, and an empty language gives the same two.
    auto add = [&](const std::string& f) {
        if (f.empty()) return;
        for (auto& o : out)
            if (o == f) return;
        out.push_back(f);
    };
    add(lang);
    if (lang == "zht") add("zh");
    add(kDefaultLanguage);
    add(kCommonFolder);
    return out;
}

std::string getFullPath(const std::string& path) {
    auto& app = host::app();
    auto& files = app.engine.files();
    auto list = folders(app.settings.lang);
    for (auto& folder : list) {
        std::string candidate = std::string(kRoot) + folder + "/" + path;
        if (files.exists(candidate)) return candidate;
    }
    // The list holds at least the default and common folders, so front() has an element even when
    // no language is set.
    return std::string(kRoot) + list.front() + "/" + path;
}

int lplaySound(const std::string& id) {
    if (id.empty()) return 0;
    auto& app = host::app();
    // The warning does not stop the sound: an id with other characters is still looked up and
    // played.
    if (!isDigits(id)) app.engine.log.warn("sound id is not a digit id: " + id);
    return app.engine.audio().playEffect(getFullPath(effectPath(id)));
}

void stopSound(int handle) {
    // Handles of 0, as given for an empty id or a number out of range, end here without reaching
    // the audio service.
    if (handle <= 0) return;
    host::app().engine.audio().stopEffect(handle);
}

void lplaymMusic(const std::string& id) {
    if (id.empty()) return;
    host::app().engine.audio().playMusic(getFullPath(effectPath(id)), true);
}

int playNumber(int n) {
    auto& app = host::app();
    if (n < 1 || n > 10) {
        app.engine.log.warn("playNumber: no voice for " + std::to_string(n));
        return 0;
    }
    return app.engine.audio().playEffect(getFullPath("number/" + std::to_string(n) + ".mp3"));
}

void stopAllEffects() { host::app().engine.audio().stopAllEffects(); }

void playEffect_common_click() { host::app().engine.audio().playEffect(getFullPath(kClickPath)); }

// Stores the key and logs it; no audio is loaded here. An empty key is logged and leaves the
// previous shopper in place.
void fnForLoadShoppingByKey(const std::string& key) {
    auto& app = host::app();
    if (key.empty()) {
        app.engine.log.warn("fnForLoadShoppingByKey: no shopper key");
        return;
    }
    state().shopper = key;
    app.engine.log.print("shopper lines prepared: " + key);
}

// Returns a reference to the stored key, so a later load changes what the caller sees; copy it to
// keep the old one.
const std::string& currentShopper() { return state().shopper; }

}  // namespace number::sound
