// The drawing pack's control state: which page the pack is on, which shape scene and item game is
// next, the item wheel's top slot, first-visit flags and the dot game's progress. One instance per
// app (host::App::state), never stored; every app starts from the defaults. The static functions
// move between the pack's pages.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/value.h"
#include "packs/zemlik/app/common/const/EGameMode.h"

namespace engine {
class Scene;
}

namespace zemlik {

class ControllInfo {
public:
    static constexpr const char* TAG = "ControllInfo";
    static constexpr int kSlots = 4;

    bool isFirstEnterGameplay = false;  // the home page needs no guide at first
    bool isFirstEnterSelectKPT = true;
    bool isFirstEnterSelectZYH = true;
    bool isFirstEnterSemicircle = true;
    bool isFirstEnterCircle = true;
    bool isFirstEnterOval = true;
    bool isFirstEnterPool = true;
    bool isFirstEnterCK = true;
    std::string gameState = "touchDot";  // "touchDot", "showOk", "showItem", "showRef"
    int gameItemIndex = 1;               // item game 1..4 the next shape main layer builds
    int topIndex = 1;                    // wheel slot 1..4 on top
    std::string curSceneName = "gameplay";  // "gameplay", "select" or the shape whose slot topIndex is
    bool isSequence = true;
    int currentItemRandom = 0;
    int lastItemRandom = 0;
    bool soundEnabled = true;
    bool isShowAD = false;
    int GAMEMODE = EGameMode::DotMagic;  // fixed; tests may set it

    // The current app's instance.
    static ControllInfo& get();

    // Per lower-case shape scene, wheel slot 1..4 to item game.
    static const std::map<std::string, std::array<int, kSlots>>& itemIndexTab();
    static bool isShape(const std::string& sceneName);
    // itemIndexTab[scene][slot]; a script error for an unknown scene or a slot outside 1..4.
    static int itemIndex(const std::string& sceneName, int slot);

    // Builds the target with wrapScene (not shown) and shows the loading scene, which leads on to
    // it; the last three go to the loading scene untouched. Gives the target.
    static std::shared_ptr<engine::Scene> enterSceneWithLoading(const std::string& moduleName,
                                                                const engine::Value& args = {},
                                                                const engine::Value& transitionType = {},
                                                                const engine::Value& time = {},
                                                                const engine::Value& more = {});
    // The shape after the running one (semicircle -> oval -> circle -> semicircle, any case),
    // setting gameItemIndex to its slot-1 item game; none elsewhere.
    static std::optional<std::string> getNextSceneName();
    // "Gameplay" in the DotMagic and Ligature modes, "Select" otherwise.
    static std::string getBackNextSceneName();
    // The module of the home-layer class for GAMEMODE.
    static std::string getSuperClass();
    // The running shape scene's first-visit flag ("Oval" or "oval", ...); none elsewhere.
    static std::optional<bool> isFirstEnterProfile();
    static void setFirstEnterProfile(bool value);

private:
    bool* firstEnterFlag(const std::string& sceneName);
};

}  // namespace zemlik
