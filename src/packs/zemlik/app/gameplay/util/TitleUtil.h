// Where the drawing pack's title and its ornaments go, by device language: the title's start
// and rest points, the four rainbow stars before and after they pop out, and the cloud behind
// the title. Nine languages have rows of their own (compared exactly); any other, a missing one
// included, gets the "en" row. Every call builds new points from constants and Y_FACTOR. The
// shape-choice copy ("app.choose.util.TitleUtil") is this module.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace zemlik::gameplay::TitleUtil {

constexpr const char* TAG = "TitleUtil";

using TitlePoints = std::array<engine::Vec2, 2>;  // [0] start (above the screen), [1] rest
using StarPoints = std::array<engine::Vec2, 4>;   // stars 1 to 4

// The four lookups.
TitlePoints getTitlePointsByLanguage(const std::optional<std::string>& language);
engine::Vec2 getTitleCloudPointByLanguage(const std::optional<std::string>& language);
StarPoints getTitleStarPointsByLanguage(const std::optional<std::string>& language);
StarPoints getTitleStarEndPointsByLanguage(const std::optional<std::string>& language);

// The rows, one function per table and language.
TitlePoints getTitlePointsByEs();
engine::Vec2 getTitleCloudPointsByEs();
StarPoints getTitleStarPointsByEs();
StarPoints getTitleStarEndPointsByEs();
TitlePoints getTitlePointsByDe();
engine::Vec2 getTitleCloudPointsByDe();
StarPoints getTitleStarPointsByDe();
StarPoints getTitleStarEndPointsByDe();
TitlePoints getTitlePointsByRu();
engine::Vec2 getTitleCloudPointsByRu();
StarPoints getTitleStarPointsByRu();
StarPoints getTitleStarEndPointsByRu();
TitlePoints getTitlePointsByFr();
engine::Vec2 getTitleCloudPointsByFr();
StarPoints getTitleStarPointsByFr();
StarPoints getTitleStarEndPointsByFr();
TitlePoints getTitlePointsByJa();
engine::Vec2 getTitleCloudPointsByJa();
StarPoints getTitleStarPointsByJa();
StarPoints getTitleStarEndPointsByJa();
TitlePoints getTitlePointsByKo();
engine::Vec2 getTitleCloudPointsByKo();
StarPoints getTitleStarPointsByKo();
StarPoints getTitleStarEndPointsByKo();
TitlePoints getTitlePointsByEn();
engine::Vec2 getTitleCloudPointsByEn();
StarPoints getTitleStarPointsByEn();
StarPoints getTitleStarEndPointsByEn();
TitlePoints getTitlePointsByZh();
engine::Vec2 getTitleCloudPointsByZh();
StarPoints getTitleStarPointsByZh();
StarPoints getTitleStarEndPointsByZh();
TitlePoints getTitlePointsByZht();
engine::Vec2 getTitleCloudPointsByZht();
StarPoints getTitleStarPointsByZht();
StarPoints getTitleStarEndPointsByZht();

}  // namespace zemlik::gameplay::TitleUtil
