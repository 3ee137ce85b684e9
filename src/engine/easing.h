// Easing curves: map progress t in [0, 1] to eased progress (ends pinned at 0 and 1; some overshoot).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class EaseKind {
    In, Out, InOut,                       // power curves, rate = exponent
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    ElasticIn, ElasticOut, ElasticInOut,  // rate = period (0.3 when not given)
    BounceIn, BounceOut, BounceInOut,
    BackIn, BackOut, BackInOut,           // rate = overshoot (1.70158 when not given)
};

// Power curves follow the classic form: in = t^r, out = t^(1/r), inout = in on the first half and
// its mirror on the second. Rate 1 is linear.
struct Easing {
    EaseKind kind = EaseKind::In;
    double rate = 1;
    double operator()(double t) const;
};

// Names match without regard to case and an optional "ease" prefix: "in", "Out", "inout",
// "SineIn", "elasticOut", "bounceOut", "backOut", "EaseInOut"...
std::optional<EaseKind> easeKindByName(std::string_view name);

// A script error naming the curve when the name is unknown or the rate is unusable.
Easing makeEasing(const std::string& name, std::optional<double> rate = std::nullopt);

}  // namespace engine
