// The garden's voice and timing tables: each kind's name voice and fruit-pulse period, the
// growth sounds, the count voices of the Chinese announcement, the tools' prompts, and the
// game's other sound ids.
#pragma once
#include <optional>
#include <string>

namespace number::plant::PlantSoundConfig {

// The voice saying the kind's name; the tomato has its own under "zht". "" for an unknown kind.
std::string nameVoice(const std::string& kind, const std::string& lang);
// Seconds between two fruit-pulse sounds; none for an unknown kind.
std::optional<double> fruitPulsePeriod(const std::string& kind);
// The sound of a plant growing after the watering can; "" for an unknown kind.
std::string growthSound(const std::string& kind);
// "008045" to "008049" for 1 to 5; "" otherwise.
std::string numberVoice(int n);
// The prompt when the tools may be used: "008016" kettle, "008017" sun; "" otherwise.
std::string toolPrompt(const std::string& tool);
// "plant/tool/<key>.png".
std::string toolImage(const std::string& tool);

inline constexpr const char* kMusic = "00804001";
inline constexpr const char* kEnterPrompt = "008012";   // choose a seed
inline constexpr const char* kGrownVoice = "008018";    // they have grown: pick the fruit
inline constexpr const char* kCheer = "00801009";
inline constexpr const char* kFruitPulse = "00804008";
inline constexpr const char* kSunGrowth = "00804004";   // every plant after the sun
inline constexpr const char* kSunshine = "00804003";
inline constexpr const char* kWatering = "00804002";
inline constexpr const char* kPop = "00801005";         // a tool pops in
inline constexpr const char* kWhoosh = "00801004";      // a fruit's flight

}  // namespace number::plant::PlantSoundConfig
