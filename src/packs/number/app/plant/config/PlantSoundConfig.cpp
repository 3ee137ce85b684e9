/*
 * Answers the garden's sound, timing and image lookups by plain comparison, without any state.
 * Unknown keys give an empty string or nullopt instead of an error, except in toolImage, which
 * builds a path from any text.
 */
#include "packs/number/app/plant/config/PlantSoundConfig.h"

namespace number::plant::PlantSoundConfig {

std::string nameVoice(const std::string& kind, const std::string& lang) {
    if (kind == "corn") return "008013";
    if (kind == "eggplant") return "008014";
    if (kind == "tomato") return lang == "zht" ? "008095" : "008015";
    return "";
}

std::optional<double> fruitPulsePeriod(const std::string& kind) {
    if (kind == "corn") return 2.2;
    if (kind == "eggplant") return 4.25;
    if (kind == "tomato") return 3.8;
    return std::nullopt;
}

std::string growthSound(const std::string& kind) {
    if (kind == "corn") return "00804004";
    if (kind == "eggplant") return "00804005";
    if (kind == "tomato") return "00804006";
    return "";
}

std::string numberVoice(int n) {
    if (n < 1 || n > 5) return "";
    // 1 gives 5 and so "008045"; 6 would give 10 and a seven-digit id, hence the bound above.
    return "00804" + std::to_string(4 + n);
}

std::string toolPrompt(const std::string& tool) {
    if (tool == "kettle") return "008016";
    if (tool == "sun") return "008017";
    return "";
}

std::string toolImage(const std::string& tool) { return "plant/tool/" + tool + ".png"; }

}  // namespace number::plant::PlantSoundConfig
