/*
 * Turns a curve name and an optional rate into an Easing and evaluates that curve for a given
 * progress. makeEasing looks the name up, fills in the default of the curve's family and rejects
 * an unusable rate, so operator() uses the rate unchecked. The elastic, bounce and back families
 * each rest on one helper, which is mirrored or halved to give their other forms.
 */
#include "engine/easing.h"

#include <cctype>
#include <cmath>

#include "engine/error.h"
#include "engine/geometry.h"

namespace engine {

namespace {

constexpr double kDefaultPower = 2;
constexpr double kDefaultPeriod = 0.3;
constexpr double kDefaultOvershoot = 1.70158;

struct Named {
    const char* name;
    EaseKind kind;
};
constexpr Named kNames[] = {
    {"in", EaseKind::In},                {"out", EaseKind::Out},
    {"inout", EaseKind::InOut},          {"sinein", EaseKind::SineIn},
    {"sineout", EaseKind::SineOut},      {"sineinout", EaseKind::SineInOut},
    {"expoin", EaseKind::ExpoIn},        {"expoout", EaseKind::ExpoOut},
    {"expoinout", EaseKind::ExpoInOut},  {"exponentialin", EaseKind::ExpoIn},
    {"exponentialout", EaseKind::ExpoOut}, {"exponentialinout", EaseKind::ExpoInOut},
    {"elasticin", EaseKind::ElasticIn},  {"elasticout", EaseKind::ElasticOut},
    {"elasticinout", EaseKind::ElasticInOut}, {"bouncein", EaseKind::BounceIn},
    {"bounceout", EaseKind::BounceOut},  {"bounceinout", EaseKind::BounceInOut},
    {"backin", EaseKind::BackIn},        {"backout", EaseKind::BackOut},
    {"backinout", EaseKind::BackInOut},
};

// Also drops underscores and spaces, so "Sine_In Out" becomes "sineinout". The names in kNames
// must therefore be lower case without separators, or they can never match.
std::string lower(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '_' && c != ' ') out.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Four parabolas joined where each reaches 1. The factor is 2.75 squared, so the first arc hits 1
// at t = 1/2.75; the next is centred on 1.5/2.75, dips to 0.75 and is back at 1 at 2/2.75.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// At t = 0 the sine is -1, which gives exactly 0. At t = 1 a remainder of up to 2^-10 can be left,
// which the pinned ends in operator() hide.
double elasticOut(double t, double period) {
    return std::pow(2.0, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

// Goes negative while t is below s / (s + 1), about 0.63 for the default overshoot, and reaches 1
// at t = 1.
double backIn(double t, double s) { return t * t * ((s + 1) * t - s); }

}  // namespace

double Easing::operator()(double t) const {
    // Pins both ends, since the expo and elastic formulas miss 0 or 1 slightly. A NaN passes both
    // tests and reaches the formula.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double r = rate;
    switch (kind) {
        case EaseKind::In: return std::pow(t, r);
        case EaseKind::Out: return std::pow(t, 1 / r);
        case EaseKind::InOut:
            // With rate 2, t = 0.25 doubles to 0.5 and gives 0.125, while t = 0.75 doubles to 1.5
            // and gives 0.875.
            t *= 2;
            return t < 1 ? 0.5 * std::pow(t, r) : 1 - 0.5 * std::pow(2 - t, r);
        case EaseKind::SineIn: return 1 - std::cos(t * kPi / 2);
        case EaseKind::SineOut: return std::sin(t * kPi / 2);
        case EaseKind::SineInOut: return -0.5 * (std::cos(kPi * t) - 1);
        case EaseKind::ExpoIn: return std::pow(2.0, 10 * (t - 1));
        case EaseKind::ExpoOut: return 1 - std::pow(2.0, -10 * t);
        case EaseKind::ExpoInOut:
            t *= 2;
            return t < 1 ? 0.5 * std::pow(2.0, 10 * (t - 1)) : 0.5 * (2 - std::pow(2.0, -10 * (t - 1)));
        case EaseKind::ElasticIn: return 1 - elasticOut(1 - t, r);
        case EaseKind::ElasticOut: return elasticOut(t, r);
        case EaseKind::ElasticInOut:
            return t < 0.5 ? 0.5 * (1 - elasticOut(1 - 2 * t, r)) : 0.5 * elasticOut(2 * t - 1, r) + 0.5;
        case EaseKind::BounceIn: return 1 - bounceOut(1 - t);
        case EaseKind::BounceOut: return bounceOut(t);
        case EaseKind::BounceInOut: return t < 0.5 ? 0.5 * (1 - bounceOut(1 - 2 * t)) : 0.5 * bounceOut(2 * t - 1) + 0.5;
        case EaseKind::BackIn: return backIn(t, r);
        case EaseKind::BackOut: return 1 - backIn(1 - t, r);
        case EaseKind::BackInOut: {
            double s = r * 1.525;
            return t < 0.5 ? 0.5 * backIn(2 * t, s) : 1 - 0.5 * backIn(2 - 2 * t, s);
        }
    }
    return t;
}

std::optional<EaseKind> easeKindByName(std::string_view name) {
    std::string key = lower(name);
    // "EaseInOut" is looked up as "inout"; a bare "ease" keeps its text and matches nothing.
    if (key.size() > 4 && key.compare(0, 4, "ease") == 0) key.erase(0, 4);
    for (const auto& n : kNames)
        if (key == n.name) return n.kind;
    return std::nullopt;
}

Easing makeEasing(const std::string& name, std::optional<double> rate) {
    auto kind = easeKindByName(name);
    if (!kind)
        raise("easing: unknown curve '" + name +
              "' (known: in, out, inout, sineIn, sineOut, sineInOut, expoIn, expoOut, expoInOut, elasticIn, "
              "elasticOut, elasticInOut, bounceIn, bounceOut, bounceInOut, backIn, backOut, backInOut)");
    Easing e{*kind, 1};
    switch (*kind) {
        case EaseKind::In:
        case EaseKind::Out:
        case EaseKind::InOut:
            e.rate = rate.value_or(kDefaultPower);
            // Written as a negated comparison so that NaN is rejected too; Out divides by the
            // rate, so zero must not pass.
            if (!(e.rate > 0) || !std::isfinite(e.rate)) raise("easing '" + name + "': the rate must be a number above 0");
            break;
        case EaseKind::ElasticIn:
        case EaseKind::ElasticOut:
        case EaseKind::ElasticInOut:
            e.rate = rate.value_or(kDefaultPeriod);
            if (!(e.rate > 0) || !std::isfinite(e.rate)) raise("easing '" + name + "': the period must be a number above 0");
            break;
        case EaseKind::BackIn:
        case EaseKind::BackOut:
        case EaseKind::BackInOut:
            e.rate = rate.value_or(kDefaultOvershoot);
            // Zero and negative overshoots are accepted; with 0 BackIn becomes t cubed.
            if (!std::isfinite(e.rate)) raise("easing '" + name + "': the overshoot must be a finite number");
            break;
        default:
            break;  // the rate is not used
    }
    return e;
}

}  // namespace engine
