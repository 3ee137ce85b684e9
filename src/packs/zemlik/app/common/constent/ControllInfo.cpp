/*
 * Routes between the pack's pages using one state object per app. Fixed tables give each shape its
 * wheel order and its successor, GAMEMODE picks the home page and its layer class, and the running
 * scene's name decides which shape's successor or first-visit flag is meant. With no scene running
 * that name is empty, so those lookups find nothing.
 */
#include "packs/zemlik/app/common/constent/ControllInfo.h"

#include "engine/director.h"
#include "engine/error.h"
#include "engine/scene.h"
#include "host/app.h"
#include "packs/shared/scene/LoadingScene.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"

namespace zemlik {

namespace {

std::string runningSceneName() {
    auto* scene = host::app().engine.director().runningScene();
    return scene ? scene->sceneName : "";
}

}  // namespace

ControllInfo& ControllInfo::get() { return host::app().state<ControllInfo>(); }

const std::map<std::string, std::array<int, ControllInfo::kSlots>>& ControllInfo::itemIndexTab() {
    static const std::map<std::string, std::array<int, kSlots>> tab = {
        {"oval", {1, 3, 2, 4}},
        {"semicircle", {2, 4, 3, 1}},
        {"circle", {4, 2, 3, 1}},
    };
    return tab;
}

bool ControllInfo::isShape(const std::string& sceneName) { return itemIndexTab().count(sceneName) > 0; }

// The name must already be lower case. Slots count from 1 and the array from 0, so semicircle slot
// 2 reads element 1 and gives item game 4.
int ControllInfo::itemIndex(const std::string& sceneName, int slot) {
    auto it = itemIndexTab().find(sceneName);
    if (it == itemIndexTab().end()) engine::raise("itemIndexTab has no scene " + sceneName);
    if (slot < 1 || slot > kSlots) engine::raise("itemIndexTab: slot " + std::to_string(slot) + " is not 1 to 4");
    return it->second[size_t(slot - 1)];
}

std::shared_ptr<engine::Scene> ControllInfo::enterSceneWithLoading(const std::string& moduleName,
                                                                   const engine::Value& args,
                                                                   const engine::Value& transitionType,
                                                                   const engine::Value& time,
                                                                   const engine::Value& more) {
    return shared::enterSceneWithLoading(moduleName, args, transitionType, time, more);
}

std::optional<std::string> ControllInfo::getNextSceneName() {
    // The number beside each next shape repeats its slot 1 entry in itemIndexTab, so a change to
    // one table must be made in the other too.
    static const std::map<std::string, std::pair<std::string, int>> next = {
        {"semicircle", {"oval", 1}},
        {"circle", {"semicircle", 2}},
        {"oval", {"circle", 4}},
    };
    // Scene names may be capitalised, so the key is lower-cased first. From "Semicircle" the
    // result is "oval" and gameItemIndex becomes 1; off the shape scenes gameItemIndex is left as
    // it was.
    auto it = next.find(lowerCase(runningSceneName()));
    if (it == next.end()) return std::nullopt;
    get().gameItemIndex = it->second.second;
    return it->second.first;
}

std::string ControllInfo::getBackNextSceneName() {
    int mode = get().GAMEMODE;
    return mode == EGameMode::DotMagic || mode == EGameMode::Ligature ? "Gameplay" : "Select";
}

std::string ControllInfo::getSuperClass() {
    switch (get().GAMEMODE) {
        case EGameMode::DotMagic: return "app.gameplay.layer.DotMagicLayer";
        case EGameMode::Ligature: return "app.gameplay.layer.LigatureLayer";
        default: return "app.gameplay.layer.NormalLayer";
    }
}

// Gives a pointer into this instance, so the getter and the setter below work on the same field.
// Only these two spellings of each name match.
bool* ControllInfo::firstEnterFlag(const std::string& name) {
    if (name == "Semicircle" || name == "semicircle") return &isFirstEnterSemicircle;
    if (name == "Circle" || name == "circle") return &isFirstEnterCircle;
    if (name == "Oval" || name == "oval") return &isFirstEnterOval;
    return nullptr;
}

std::optional<bool> ControllInfo::isFirstEnterProfile() {
    if (bool* flag = get().firstEnterFlag(runningSceneName())) return *flag;
    return std::nullopt;
}

void ControllInfo::setFirstEnterProfile(bool value) {
    if (bool* flag = get().firstEnterFlag(runningSceneName())) *flag = value;
}

}  // namespace zemlik
