// The monster pack's read-only level tables: monster layouts, level make-up, expression frames,
// frame delays, ornament offsets and the level map's road per game (1 find-me, 2 connect-me,
// 3 sort-me). "Nothing" is an empty optional; callers keep within the ranges.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace monster::p_data {

using Point = engine::Vec2;
using Layout = std::vector<Point>;
using Makeup = std::array<int, 6>;  // colour, shape of kind 1, then kind 2, then kind 3
using Ornaments = std::array<std::array<Point, 6>, 3>;  // shape 1..3 -> slot 1..6

constexpr int kGames = 3;

// Level 14: the key-14 layout whatever the count; else the layout for 5, 6, 8, 9 or 10 monsters.
// Built on first use in each app from the X_OFFSET and Y_FACTOR of that moment.
std::optional<Layout> getPoints(int sum, int level);
std::optional<Makeup> getInitData(int level);
// Frame paths "findme/shape<s>/color<c>/<frame>.png"; nothing for an unknown expression; a script
// error for a shape outside 1 to 3.
std::optional<std::vector<std::string>> getAnimate(int shape, int color, const std::string& Aname);
const std::map<std::string, std::array<double, 3>>& getAnimateTime();
const std::map<std::string, Ornaments>& getOrnamentPos();
const std::array<int, 14>& getPosIndex();

std::optional<std::string> getHeroName(int index);
std::optional<std::vector<int>> getIdentity(int index);
std::optional<std::vector<int>> getStation(int index);
// Road positions with the X_OFFSET in force now.
std::optional<std::vector<Point>> getLocusPos(int index);

// The game's asset folder ("findme", "connectme", "classme"), nothing outside 1 to 3.
std::optional<std::string> getFolder(int index);

}  // namespace monster::p_data
