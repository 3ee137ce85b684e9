/*
 * Holds the pack's fixed tables and answers lookups by game, level, shape or expression name.
 * Tables that do not depend on the app are built once as function statics. Positions that need the
 * app's screen globals are derived from them: the level layouts once per app, the road points on
 * each call. A game, level or name outside the tables gives nullopt, which callers must check
 * before dereferencing, while getAnimate raises for an unknown shape.
 */
#include "packs/monster/app/common/p_data.h"

#include "engine/error.h"
#include "host/app.h"

namespace monster::p_data {

namespace {

// a is x before X_OFFSET is added, and b is added to the scaled base height. With Y_FACTOR 1,
// {626, 120} lands at y 270 and {830, 146, true} at y 246.
struct Raw {
    double a, b;
    bool low = false;  // y from 100 x Y_FACTOR instead of 150
};

const std::map<int, std::vector<Raw>>& rawLayouts() {
    static const std::map<int, std::vector<Raw>> raw = [] {
        std::vector<Raw> eight = {{626, 120}, {809, -1}, {800, 267}, {469, -25},
                                  {434, 268}, {287, 111}, {196, -40}, {100, 235}};
        // Takes the first n of the eight places and moves them left by dx, leaving the heights
        // alone: shifted(5, 160) starts at x 466. n must not exceed 8, or the copy would run past
        // the vector.
        auto shifted = [&](size_t n, double dx) {
            std::vector<Raw> out(eight.begin(), eight.begin() + long(n));
            for (auto& r : out) r.a -= dx;
            return out;
        };
        std::map<int, std::vector<Raw>> m;
        m[8] = eight;
        m[5] = shifted(5, 160);
        m[6] = shifted(6, 150);
        m[9] = {{588, 251}, {840, -54}, {858, 252}, {648, 55}, {418, -63},
                {369, 115}, {184, -44}, {235, 287}, {106, 146}};
        m[10] = {{830, 146, true}, {588, 251}, {840, -54}, {850, 260}, {620, 40},
                 {418, -63},       {369, 115}, {180, -44}, {220, 287}, {106, 146}};
        // This key stands for level 14, not for a count: it holds ten places at the heights of key
        // 10. Seven of them lie 100 further left; the first, eighth and last are the same.
        m[14] = {{830, 146, true}, {488, 251}, {740, -54}, {750, 260}, {520, 40},
                 {318, -63},       {269, 115}, {180, -44}, {120, 287}, {106, 146}};
        return m;
    }();
    return raw;
}

// The layouts of one app, made on first use.
struct LayoutState {
    std::optional<std::map<int, Layout>> layouts;
};

const std::map<int, Layout>& layouts() {
    auto& st = host::app().state<LayoutState>();
    // The globals are read on the first call only, so X_OFFSET and Y_FACTOR must be set by then; a
    // later change does not reach the stored layouts.
    if (!st.layouts) {
        const auto& g = host::app().globals;
        std::map<int, Layout> m;
        for (const auto& [key, places] : rawLayouts()) {
            Layout l;
            for (const auto& r : places) l.push_back({r.a + g.X_OFFSET, r.b + (r.low ? 100 : 150) * g.Y_FACTOR});
            m[key] = std::move(l);
        }
        st.layouts = std::move(m);
    }
    return *st.layouts;
}

std::vector<std::string> seq(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    int step = from <= to ? 1 : -1;
    // Counts up or down and includes both ends, so 9 to 1 gives nine names and equal ends give
    // one. The end test follows the push because a loop condition would have to differ by
    // direction.
    for (int i = from;; i += step) {
        out.push_back(stem + std::to_string(i));
        if (i == to) break;
    }
    return out;
}

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Frame names per expression, the same for every shape (each shape has its own folder).
const std::map<std::string, std::vector<std::string>>& frameNames() {
    // "up" climbs to frame 10 and returns from 9, so the top frame is not doubled: 19 names.
    // "down" has no frames of its own and plays up6 to up1. "depressed" holds its last frame for
    // five more steps, 12 names in all.
    static const std::map<std::string, std::vector<std::string>> names = {
        {"happy", {"happy1", "happy3", "happy6", "happy3", "happy6", "happy3", "happy6", "happy3"}},
        {"up", join(seq("up", 1, 10), seq("up", 9, 1))},
        {"down", seq("up", 6, 1)},
        {"depressed", join(seq("depressed", 1, 7), std::vector<std::string>(5, "depressed7"))},
        {"amazing", {"amazing1", "amazing2", "amazing3", "amazing4", "amazing3", "amazing2", "amazing1"}},
        {"breath", {"breath1", "breath2", "breath3", "breath2"}},
        {"struggle", seq("struggle", 1, 4)},
        {"funnyface", seq("funnyface", 1, 3)},
    };
    return names;
}

const std::array<Makeup, 18>& makeups() {
    static const std::array<Makeup, 18> rows = [] {
        // Read each row as three pairs: same repeats 1, 1, shape changes only the second number of
        // a pair, colour only the first, and both changes the two together.
        const Makeup same{1, 1, 1, 1, 1, 1}, both{1, 1, 2, 2, 3, 3}, shape{1, 1, 1, 2, 1, 3}, colour{1, 1, 2, 1, 3, 1};
        std::array<Makeup, 18> r{};
        for (int level = 1; level <= 18; ++level) {
            // Levels 1 and 14 to 18 match no case below and keep this row.
            Makeup m = same;
            if (level == 2 || level == 4) m = both;
            else if (level == 3 || level == 5 || level == 6) m = shape;
            else if (level >= 7 && level <= 13) m = colour;
            r[size_t(level - 1)] = m;
        }
        return r;
    }();
    return rows;
}

// stations holds 1-based point numbers in rising order, the last equal to the number of points.
// mapLayer depends on both: it indexes the points by these numbers and draws the final one as the
// end of the road.
struct Road {
    const char* hero;
    const char* folder;
    std::vector<int> stations;
    std::vector<Point> points;  // x without X_OFFSET
};

const std::array<Road, 3>& roads() {
    static const std::array<Road, 3> r = {
        Road{"reward/badge1.png",
             "findme",
             {4, 8, 12, 16, 20, 23, 27},
             {{260, 415}, {320, 403}, {380, 405}, {460, 440}, {550, 459}, {623, 457}, {685, 430},
              {740, 390}, {755, 330}, {730, 270}, {679, 221}, {596, 200}, {508, 195}, {447, 230},
              {390, 275}, {305, 305}, {220, 285}, {180, 255}, {160, 206}, {170, 130}, {250, 85},
              {336, 70},  {446, 70},  {550, 80},  {624, 100}, {700, 115}, {790, 110}}},
        Road{"reward/badge2.png",
             "connectme",
             {4, 10, 14, 18, 22},
             {{300, 435}, {370, 445}, {460, 450}, {560, 450}, {660, 430}, {725, 410}, {775, 370}, {740, 310},
              {670, 280}, {590, 265}, {483, 260}, {400, 255}, {315, 245}, {220, 220}, {155, 170}, {201, 110},
              {277, 85},  {373, 70},  {468, 60},  {557, 65},  {641, 70},  {730, 100}}},
        Road{"reward/badge3.png",
             "classme",
             {3, 7, 10, 15},
             {{280, 430}, {383, 420}, {500, 405}, {600, 375}, {690, 330}, {640, 275}, {545, 235}, {440, 188},
              {350, 162}, {240, 130}, {330, 70}, {432, 50}, {529, 47}, {632, 56}, {745, 90}}},
    };
    return r;
}

// The per-game getters below rely on this check for their index, with null meaning no such game.
// kGames must not exceed the three rows, or the array would be read past its end.
const Road* road(int index) { return index >= 1 && index <= kGames ? &roads()[size_t(index - 1)] : nullptr; }

}  // namespace

std::optional<Layout> getPoints(int sum, int level) {
    const auto& m = layouts();
    // Level 14 overrides sum, so (10, 14) finds key 14 and (10, 3) finds key 10. Asking for 14
    // places at another level gives nullopt, as does a count with no layout, such as 7.
    auto it = m.find(level == 14 ? 14 : sum);
    if (it == m.end() || (level != 14 && sum == 14)) return std::nullopt;
    return it->second;
}

std::optional<Makeup> getInitData(int level) {
    if (level < 1 || level > 18) return std::nullopt;
    return makeups()[size_t(level - 1)];
}

std::optional<std::vector<std::string>> getAnimate(int shape, int color, const std::string& Aname) {
    // The shape is checked before the name, so a bad shape raises even when the name is unknown
    // too. color goes into the path as given: (2, 3, "breath") starts with
    // findme/shape2/color3/breath1.png.
    if (shape < 1 || shape > 3) engine::raise("getAnimate: no frame table for shape " + std::to_string(shape));
    auto it = frameNames().find(Aname);
    if (it == frameNames().end()) return std::nullopt;
    std::string folder = "findme/shape" + std::to_string(shape) + "/color" + std::to_string(color) + "/";
    std::vector<std::string> out;
    for (const auto& f : it->second) out.push_back(folder + f + ".png");
    return out;
}

// "up" and "down" have frames but no entry here, so a lookup can miss for a name that getAnimate
// accepts.
const std::map<std::string, std::array<double, 3>>& getAnimateTime() {
    static const std::map<std::string, std::array<double, 3>> t = {
        {"happy", {0.1, 0.1, 0.1}},     {"depressed", {0.15, 0.16, 0.15}}, {"struggle", {0.05, 0.05, 0.05}},
        {"amazing", {0.1, 0.1, 0.1}},   {"funnyface", {0.1, 0.1, 0.1}},    {"breath", {0.15, 0.15, 0.15}},
    };
    return t;
}

const std::map<std::string, Ornaments>& getOrnamentPos() {
    static const std::map<std::string, Ornaments> t = [] {
        const Ornaments happy = {{{{{73, 40}, {65, 130}, {65, 127}, {65, 140}, {70, 150}, {65, 127}}},
                                  {{{80, 32}, {74, 120}, {65, 120}, {78, 125}, {80, 145}, {65, 120}}},
                                  {{{75, 40}, {70, 117}, {68, 125}, {75, 137}, {75, 159}, {65, 120}}}}};
        std::map<std::string, Ornaments> m;
        m["happy"] = happy;
        // breath shares all of happy's points, so editing happy moves both.
        m["breath"] = happy;
        m["depressed"] = {{{{{73, 40}, {65, 130}, {65, 127}, {65, 139}, {70, 150}, {65, 127}}},
                           {{{80, 42}, {74, 133}, {65, 130}, {78, 139}, {80, 155}, {65, 120}}},
                           {{{75, 54}, {70, 133}, {68, 140}, {75, 153}, {75, 175}, {65, 120}}}}};
        m["struggle"] = {{{{{106, 39}, {98, 129}, {98, 126}, {98, 139}, {103, 150}, {65, 127}}},
                          {{{80, 32}, {92, 121}, {83, 122}, {97, 127}, {100, 145}, {65, 120}}},
                          {{{81, 39}, {76, 116}, {74, 125}, {81, 137}, {82, 158}, {65, 120}}}}};
        // Starts as a copy of happy and replaces only the third group; changes to happy's first
        // two groups therefore show up here as well.
        Ornaments amazing = happy;
        amazing[2] = {{{86, 43}, {83, 120}, {80, 128}, {88, 142}, {87, 163}, {65, 120}}};
        m["amazing"] = amazing;
        m["funnyface"] = {{{{{73, 39}, {65, 129}, {65, 127}, {65, 139}, {70, 150}, {65, 127}}},
                           {{{80, 52}, {74, 140}, {65, 139}, {78, 143}, {79, 164}, {65, 120}}},
                           {{{74, 40}, {70, 117}, {68, 125}, {75, 137}, {74, 160}, {56, 120}}}}};
        return m;
    }();
    return t;
}

const std::array<int, 14>& getPosIndex() {
    static const std::array<int, 14> idx = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6};
    return idx;
}

std::optional<std::string> getHeroName(int index) {
    if (auto* r = road(index)) return std::string(r->hero);
    return std::nullopt;
}

std::optional<std::vector<int>> getIdentity(int index) {
    auto* r = road(index);
    if (!r) return std::nullopt;
    std::vector<int> flags(r->points.size(), 0);
    // Turns 1-based numbers into 0-based flags: game 3's stations 3, 7, 10 and 15 set flags 2, 6,
    // 9 and 14.
    for (int s : r->stations) flags[size_t(s - 1)] = 1;
    return flags;
}

std::optional<std::vector<int>> getStation(int index) {
    if (auto* r = road(index)) return r->stations;
    return std::nullopt;
}

std::optional<std::vector<Point>> getLocusPos(int index) {
    auto* r = road(index);
    if (!r) return std::nullopt;
    // Read on each call, unlike in layouts(), so a changed offset takes effect here. y stays as in
    // the table: with an offset of 10, game 1 starts at {270, 415}.
    double dx = host::app().globals.X_OFFSET;
    std::vector<Point> out;
    for (auto p : r->points) out.push_back({p.x + dx, p.y});
    return out;
}

std::optional<std::string> getFolder(int index) {
    if (auto* r = road(index)) return std::string(r->folder);
    return std::nullopt;
}

}  // namespace monster::p_data
