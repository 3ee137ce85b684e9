// The drawing pack's narration (global `sounds`): one function per clip under "updatesounds/".
// A clip plays only on a Chinese device ("zh" or "zht" exactly) and gives its handle; elsewhere
// nothing plays and nothing comes back. The generic sound operations come from qx::SoundBase.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/sound_base.h"

namespace zemlik {

class LSounds : public qx::SoundBase {
public:
    static constexpr const char* TAG = "LSounds";
    // Seconds the title pages wait for the spoken title before their music starts.
    static constexpr double kTitleSeconds = 1.4;

    struct Clip {
        const char* name;
        const char* file;
    };
    // Every clip, by function name.
    static const std::vector<Clip>& clips();
    // The file of a clip function; a script error for a name that is no clip.
    static std::string fileOf(const std::string& name);

    bool isChinese() const;
    // Plays the clip of that function name when Chinese; its handle, or none.
    std::optional<int> play(const std::string& name) const;

    // The spoken title: in Chinese {1.4, handle}, elsewhere {0, none}.
    struct Title {
        double seconds = 0;
        std::optional<int> handle;
    };
    Title kpt() const;

    std::optional<int> isCircle() const { return play("isCircle"); }
    std::optional<int> isOval() const { return play("isOval"); }
    std::optional<int> isSemicircle() const { return play("isSemicircle"); }
    std::optional<int> circle() const { return play("circle"); }
    std::optional<int> oval() const { return play("oval"); }
    std::optional<int> semicircle() const { return play("semicircle"); }
    std::optional<int> tryToTouch() const { return play("tryToTouch"); }
    std::optional<int> oval_Item1() const { return play("oval_Item1"); }
    std::optional<int> oval_Item2() const { return play("oval_Item2"); }
    std::optional<int> oval_Item3() const { return play("oval_Item3"); }
    std::optional<int> oval_Item4() const { return play("oval_Item4"); }
    std::optional<int> oval_ao() const { return play("oval_ao"); }
    std::optional<int> oval_dark() const { return play("oval_dark"); }
    std::optional<int> oval_white() const { return play("oval_white"); }
    std::optional<int> sc_Item1() const { return play("sc_Item1"); }
    std::optional<int> sc_Item2() const { return play("sc_Item2"); }
    std::optional<int> sc_Item3() const { return play("sc_Item3"); }
    std::optional<int> sc_Item4() const { return play("sc_Item4"); }
    std::optional<int> isPeacock() const { return play("isPeacock"); }
    std::optional<int> scare() const { return play("scare"); }
    std::optional<int> circle_item1() const { return play("circle_item1"); }
    std::optional<int> circle_item2() const { return play("circle_item2"); }
    std::optional<int> circle_item3() const { return play("circle_item3"); }
    std::optional<int> circle_item4() const { return play("circle_item4"); }
    std::optional<int> whatIsIt() const { return play("whatIsIt"); }
};

}  // namespace zemlik
