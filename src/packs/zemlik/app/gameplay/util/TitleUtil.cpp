/*
 * Turns a language code into the title's layout by way of a small table of function pointers. A
 * lookup asks rowOf for the row and then calls the one function in it that builds the wanted
 * points. Title points pass through title(), which stretches them with the current Y_FACTOR, while
 * cloud and star points are plain constants. Nothing but the constant table is kept between calls,
 * so the lookups can be made in any order.
 */
#include "packs/zemlik/app/gameplay/util/TitleUtil.h"

#include "host/app.h"

namespace zemlik::gameplay::TitleUtil {

namespace {

double yFactor() { return host::app().globals.Y_FACTOR; }

// (x, 540 Y_FACTOR + 200) above the screen, (x, b + (Y_FACTOR - 1) k) at rest.
TitlePoints title(double x, double b, double k) {
    // With Y_FACTOR 1 the k term vanishes: title(515, 390, 200) gives (515, 740) and (515, 390).
    // With 1.2 the start rises to 848 and the rest to 390 + 0.2 * 200 = 430, so k sets how far the
    // resting title follows the extra height.
    double f = yFactor();
    return {engine::Vec2{x, 540 * f + 200}, engine::Vec2{x, b + (f - 1) * k}};
}

// Holds functions and not finished points: the table is built once, and stored points would freeze
// the Y_FACTOR of that moment.
struct Row {
    const char* code;
    TitlePoints (*title)();
    engine::Vec2 (*cloud)();
    StarPoints (*stars)();
    StarPoints (*starEnds)();
};

const Row& rowOf(const std::optional<std::string>& language);

}  // namespace

TitlePoints getTitlePointsByEs() { return title(515, 390, 200); }
engine::Vec2 getTitleCloudPointsByEs() { return {222, 101}; }
// The same index here and in the end points is the same star: the first goes from (120, 95) to
// (-30, 105). Keep both lists in one order when changing a row.
StarPoints getTitleStarPointsByEs() { return {{{120, 95}, {70, 210}, {250, 135}, {270, 105}}}; }
StarPoints getTitleStarEndPointsByEs() { return {{{-30, 105}, {-38, 225}, {350, 205}, {410, 135}}}; }

TitlePoints getTitlePointsByDe() { return title(500, 380, 200); }
engine::Vec2 getTitleCloudPointsByDe() { return {222, 101}; }
StarPoints getTitleStarPointsByDe() { return {{{118, 98}, {68, 205}, {255, 138}, {275, 108}}}; }
StarPoints getTitleStarEndPointsByDe() { return {{{-25, 108}, {-33, 228}, {345, 208}, {415, 138}}}; }

TitlePoints getTitlePointsByRu() { return title(500, 390, 250); }
engine::Vec2 getTitleCloudPointsByRu() { return {222, 101}; }
StarPoints getTitleStarPointsByRu() { return {{{125, 90}, {66, 212}, {260, 130}, {280, 100}}}; }
StarPoints getTitleStarEndPointsByRu() { return {{{-42, 100}, {-40, 226}, {360, 200}, {420, 130}}}; }

TitlePoints getTitlePointsByFr() { return title(500, 380, 250); }
engine::Vec2 getTitleCloudPointsByFr() { return {208, 127}; }
StarPoints getTitleStarPointsByFr() { return {{{122, 100}, {72, 215}, {248, 142}, {268, 112}}}; }
StarPoints getTitleStarEndPointsByFr() { return {{{-20, 110}, {-30, 236}, {340, 212}, {400, 140}}}; }

TitlePoints getTitlePointsByJa() { return title(510, 360, 300); }
engine::Vec2 getTitleCloudPointsByJa() { return {169, 106}; }
StarPoints getTitleStarPointsByJa() { return {{{130, 81}, {90, 115}, {300, 128}, {310, 92}}}; }
StarPoints getTitleStarEndPointsByJa() { return {{{10, 90}, {-20, 215}, {380, 195}, {440, 100}}}; }

TitlePoints getTitlePointsByKo() { return title(505, 360, 300); }
engine::Vec2 getTitleCloudPointsByKo() { return {210, 105}; }
StarPoints getTitleStarPointsByKo() { return {{{126, 85}, {88, 112}, {310, 125}, {320, 95}}}; }
StarPoints getTitleStarEndPointsByKo() { return {{{27, 71}, {-15, 210}, {390, 190}, {450, 95}}}; }

TitlePoints getTitlePointsByEn() { return title(505, 360, 250); }
engine::Vec2 getTitleCloudPointsByEn() { return {184, 132}; }
StarPoints getTitleStarPointsByEn() { return {{{123, 102}, {64, 219}, {244, 140}, {263, 110}}}; }
StarPoints getTitleStarEndPointsByEn() { return {{{-23, 112}, {-36, 231}, {343, 211}, {406, 141}}}; }

// The smallest k of the nine: at Y_FACTOR 1.5 this title rests at 370 + 90 = 460, the "zht" one at
// 355 + 150 = 505.
TitlePoints getTitlePointsByZh() { return title(480, 370, 180); }
engine::Vec2 getTitleCloudPointsByZh() { return {225, 101}; }
StarPoints getTitleStarPointsByZh() { return {{{128, 83}, {92, 117}, {380, 132}, {370, 96}}}; }
StarPoints getTitleStarEndPointsByZh() { return {{{5, 96}, {-27, 222}, {427, 204}, {486, 103}}}; }

TitlePoints getTitlePointsByZht() { return title(505, 355, 300); }
engine::Vec2 getTitleCloudPointsByZht() { return {190, 101}; }
StarPoints getTitleStarPointsByZht() { return {{{128, 84}, {92, 116}, {370, 130}, {360, 95}}}; }
StarPoints getTitleStarEndPointsByZht() { return {{{5, 95}, {-25, 220}, {420, 200}, {480, 100}}}; }

namespace {

const Row& rowOf(const std::optional<std::string>& language) {
    // Built on the first lookup and alive until the program ends, so the references handed out
    // stay good.
    static const Row rows[] = {
        {"es", getTitlePointsByEs, getTitleCloudPointsByEs, getTitleStarPointsByEs, getTitleStarEndPointsByEs},
        {"de", getTitlePointsByDe, getTitleCloudPointsByDe, getTitleStarPointsByDe, getTitleStarEndPointsByDe},
        {"ru", getTitlePointsByRu, getTitleCloudPointsByRu, getTitleStarPointsByRu, getTitleStarEndPointsByRu},
        {"fr", getTitlePointsByFr, getTitleCloudPointsByFr, getTitleStarPointsByFr, getTitleStarEndPointsByFr},
        {"ja", getTitlePointsByJa, getTitleCloudPointsByJa, getTitleStarPointsByJa, getTitleStarEndPointsByJa},
        {"ko", getTitlePointsByKo, getTitleCloudPointsByKo, getTitleStarPointsByKo, getTitleStarEndPointsByKo},
        {"en", getTitlePointsByEn, getTitleCloudPointsByEn, getTitleStarPointsByEn, getTitleStarEndPointsByEn},
        {"zh", getTitlePointsByZh, getTitleCloudPointsByZh, getTitleStarPointsByZh, getTitleStarEndPointsByZh},
        {"zht", getTitlePointsByZht, getTitleCloudPointsByZht, getTitleStarPointsByZht, getTitleStarEndPointsByZht},
    };
    // Noted during the pass, so the fallback does not depend on where the row stands. The "en" row
    // has to stay in the table, since the pointer is followed unchecked.
    const Row* en = nullptr;
    for (const auto& r : rows) {
        // Whole strings are compared, so "zh" does not catch "zht"; "en-US" matches no row and
        // ends at "en".
        if (language && *language == r.code) return r;
        if (std::string(r.code) == "en") en = &r;
    }
    return *en;
}

}  // namespace

TitlePoints getTitlePointsByLanguage(const std::optional<std::string>& language) { return rowOf(language).title(); }
engine::Vec2 getTitleCloudPointByLanguage(const std::optional<std::string>& language) {
    return rowOf(language).cloud();
}
StarPoints getTitleStarPointsByLanguage(const std::optional<std::string>& language) { return rowOf(language).stars(); }
StarPoints getTitleStarEndPointsByLanguage(const std::optional<std::string>& language) {
    return rowOf(language).starEnds();
}

}  // namespace zemlik::gameplay::TitleUtil
