/*
 * Turns step lists, which are plain data, into action objects. parseStep copies an action value,
 * or looks up the lower-cased kind in a table and hands a Reader to that kind's parse function,
 * which takes the entries from left to right. Containers such as line, cycle and easing call back
 * into parseStep, so steps nest, and a level that catches a script error raises it again with its
 * own position or kind in front. The Node methods at the end parse the whole list before they run
 * anything, so a bad step starts no action.
 */
#include "engine/steps.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "engine/easing.h"
#include "engine/error.h"

namespace engine {

namespace {

std::string lower(const std::string& s) {
    std::string out = s;
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// at gives nil for an empty list, so that is not a step but a list of no steps.
bool isStep(const Value& v) { return v.isAction() || (v.isList() && v.at(0).isString()); }

std::vector<ActionPtr> parseAll(const ValueList& steps) {
    // A one-step list written as `{ValueList{"kind", ...}}` is copied by the brace rules into the
    // step itself; a list of steps never starts with a string, so take it as the one step it is.
    if (!steps.empty() && steps[0].isString()) return parseAll(ValueList{Value(steps)});
    std::vector<ActionPtr> out;
    out.reserve(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        try {
            out.push_back(parseStep(steps[i]));
        } catch (const ScriptError& e) {
            // The position counts within this list: when b is bad in {"line", a, b}, the error
            // says step 2, although b is the line's third entry.
            raise("step " + std::to_string(i + 1) + " of the list: " + e.message());
        }
    }
    return out;
}

// Reads the entries after the kind, naming the kind and the entry (1-based) in its errors.
class Reader {
public:
    // The entries are held by reference, so the list must outlive the reader and whatever
    // references its methods hand out.
    Reader(const ValueList& entries, std::string kind) : entries_(entries), kind_(std::move(kind)) {}

    [[noreturn]] void fail(const std::string& problem) const { raise("step \"" + kind_ + "\": " + problem); }

    const Value& peek() const { return at(next_); }
    bool done() const { return next_ >= entries_.size(); }
    size_t position() const { return next_; }

    const Value& any(const char* what) {
        const Value& v = at(next_);
        // A nil inside the list and an index past its end look the same here, so both count as
        // missing.
        if (v.isNil()) missing(what);
        ++next_;
        return v;
    }
    double number(const char* what) {
        const Value& v = at(next_);
        if (v.isNil()) missing(what);
        if (!v.isNumber()) wrong(what, "a number", v);
        double d = v.asNumber();
        if (!std::isfinite(d)) fail(entry(next_, what) + " must be a finite number, got " + v.toString());
        ++next_;
        return d;
    }
    std::optional<double> optionalNumber(const char* what) {
        // Steps over the nil even at the end of the list; next_ may pass the size because at
        // checks its range.
        if (at(next_).isNil()) {
            ++next_;
            return std::nullopt;
        }
        return number(what);
    }
    double seconds() {
        // number moves next_ on, so the index is saved first: in {"delay", -1} the error must name
        // entry 2, not 3.
        size_t idx = next_;
        double s = number("seconds");
        if (s < 0) fail(entry(idx, "seconds") + " must not be negative, got " + formatNumber(s));
        return s;
    }
    int count(const char* what) {
        size_t idx = next_;
        double n = number(what);
        if (n < 0 || n != std::floor(n)) fail(entry(idx, what) + " must be a whole number from 0, got " + formatNumber(n));
        // Keeps the value well inside int before the cast; 1e7 itself still passes.
        if (n > 1e7) fail(entry(idx, what) + " is too large: " + formatNumber(n));
        return int(n);
    }
    Vec2 point(const char* what) {
        const Value& v = at(next_);
        if (v.isNil()) missing(what);
        if (v.isNumber()) {
            // Two plain numbers take two entries: {"moveTo", 0.5, 10, 20} reads x at index 2, y at
            // index 3 and leaves next_ at 4.
            const Value& y = at(next_ + 1);
            if (!y.isNumber()) wrong(what, "a point or two numbers", v);
            Vec2 p{v.asNumber(), y.asNumber()};
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail(entry(next_, what) + " must be finite");
            next_ += 2;
            return p;
        }
        Vec2 p;
        // The coordinates are tested here so that a map without them gets this reader's error with
        // its entry, not the general one from asPoint.
        if (v.isPoint() || (v.isMap() && v["x"].isNumber() && v["y"].isNumber())) p = v.asPoint();
        else if (v.isList() && v.size() == 2 && v.at(0).isNumber() && v.at(1).isNumber())
            p = {v.at(0).asNumber(), v.at(1).asNumber()};
        else wrong(what, "a point or two numbers", v);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail(entry(next_, what) + " must be finite");
        ++next_;
        return p;
    }
    const std::string& string(const char* what) {
        const Value& v = at(next_);
        if (v.isNil()) missing(what);
        if (!v.isString()) wrong(what, "a string", v);
        ++next_;
        return v.asString();
    }
    const ValueFn& function(const char* what) {
        const Value& v = at(next_);
        if (v.isNil()) missing(what);
        if (!v.isFunction()) wrong(what, "a function", v);
        ++next_;
        return v.asFunction();
    }
    const ValueList& list(const char* what) {
        const Value& v = at(next_);
        if (v.isNil()) missing(what);
        if (!v.isList()) wrong(what, "a list", v);
        ++next_;
        return v.asList();
    }
    ActionPtr step(const char* what) {
        const Value& v = at(next_);
        if (v.isNil()) missing(what);
        // Advances before parsing, so the error has to use the saved index.
        size_t idx = next_++;
        try {
            return parseStep(v);
        } catch (const ScriptError& e) {
            fail(entry(idx, what) + ": " + e.message());
        }
    }
    // A list of steps as one entry, or (when `rest` is allowed) the remaining entries as steps.
    std::vector<ActionPtr> steps(bool rest) {
        const Value& v = at(next_);
        if (v.isNil()) missing("steps");
        // With rest, this step and all that follow it become the list: {"line", a, b} gives a and
        // b. Without it only this entry is taken, so that one after it, such as cycle's count,
        // stays unread.
        if (rest && isStep(v)) {
            ValueList tail(entries_.begin() + long(next_), entries_.end());
            next_ = entries_.size();
            return wrap([&] { return parseAll(tail); });
        }
        if (isStep(v)) {
            ++next_;
            std::vector<ActionPtr> one;
            one.push_back(wrap([&] { return parseStep(v); }));
            return one;
        }
        if (!v.isList()) wrong("steps", "a list of steps", v);
        ++next_;
        return wrap([&] { return parseAll(v.asList()); });
    }

private:
    static const Value& nil() {
        // One lasting nil, so at can return a reference for an index past the end.
        static const Value none;
        return none;
    }
    const Value& at(size_t i) const { return i < entries_.size() ? entries_[i] : nil(); }
    static std::string entry(size_t i, const char* what) {
        return "entry " + std::to_string(i + 1) + " (" + what + ")";
    }
    [[noreturn]] void missing(const char* what) const { fail(entry(next_, what) + " is missing"); }
    // Takes the entry number from next_, so it must be called before the reader moves on.
    [[noreturn]] void wrong(const char* what, const char* want, const Value& got) const {
        fail(entry(next_, what) + " must be " + want + ", got " + got.typeName() + " " + got.toString());
    }
    template <class F>
    auto wrap(F&& f) -> decltype(f()) {
        // Puts the kind in front of a nested error, so a bad delay in a line reads from the outer
        // step to the inner one.
        try {
            return f();
        } catch (const ScriptError& e) {
            fail(e.message());
        }
    }

    const ValueList& entries_;
    std::string kind_;
    // Index 0 is the kind, which parseStep has already read.
    size_t next_ = 1;
};

using Parse = ActionPtr (*)(Reader&);

// The name is compared with a lower-cased kind, so a capital letter in it would make the entry
// unreachable.
struct Kind {
    const char* name;  // lower case
    Parse parse;
};

ActionPtr parseEasing(Reader& r) {
    std::string name = r.string("curve name");
    size_t innerAt = r.position();
    // Taken before step moves on, for the error below; an action value has no kind to show, so it
    // is called action.
    std::string innerKind = r.peek().isList() && r.peek().at(0).isString() ? r.peek().at(0).asString() : "action";
    ActionPtr inner = r.step("step");
    std::optional<double> rate = r.optionalNumber("rate");
    Easing easing;
    try {
        easing = makeEasing(name, rate);
    } catch (const ScriptError& e) {
        r.fail(e.message());
    }
    // The cast comes before release: while the check can still fail, inner owns the action and
    // frees it when fail throws.
    auto* interval = dynamic_cast<IntervalAction*>(inner.get());
    if (!interval)
        r.fail("entry " + std::to_string(innerAt + 1) + " (step) must be a timed step such as moveTo or scaleTo, got \"" +
               innerKind + "\"");
    inner.release();
    return std::make_unique<Ease>(std::unique_ptr<IntervalAction>(interval), easing);
}

ActionPtr parseFilenames(Reader& r) {
    size_t listAt = r.position();
    const ValueList& list = r.list("file names");
    std::vector<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].isString())
            r.fail("entry " + std::to_string(listAt + 1) + " (file names): name " + std::to_string(i + 1) +
                   " must be a string, got " + list[i].typeName());
        names.push_back(list[i].asString());
    }
    double perFrame = r.number("seconds per frame");
    if (perFrame < 0) r.fail("the seconds per frame must not be negative");
    return std::make_unique<FrameAnimation>(std::move(names), perFrame);
}

ActionPtr parseFrames(Reader& r) {
    std::string prefix = r.string("path prefix");
    int n = r.count("frame count");
    double perFrame = r.number("seconds per frame");
    if (perFrame < 0) r.fail("the seconds per frame must not be negative");
    return FrameAnimation::numbered(prefix, n, perFrame);
}

ActionPtr parseScaleTo(Reader& r) {
    double s = r.seconds();
    double kx = r.number("scale");
    // One scale serves both axes: {"scaleTo", 0.2, 1} gives kx and ky 1.
    double ky = r.peek().isNil() ? kx : r.number("y scale");
    return std::make_unique<ScaleTo>(s, kx, ky);
}

ActionPtr parseCycleStep(Reader& r) {
    // Passing false leaves the count alone, so the steps to repeat must be one entry: a list of
    // steps or a single step.
    auto steps = r.steps(false);
    int count = r.peek().isNil() ? 0 : r.count("count");
    return std::make_unique<Repeat>(sequence(std::move(steps)), count);
}

ActionPtr parseJump(Reader& r, bool to) {
    double s = r.seconds();
    Vec2 p = r.point("point");
    double height = r.number("height");
    int jumps = r.count("jumps");
    if (to) return std::make_unique<JumpTo>(s, p, height, jumps);
    return std::make_unique<JumpBy>(s, p, height, jumps);
}

constexpr Kind kKinds[] = {
    {"fn", [](Reader& r) -> ActionPtr { return std::make_unique<CallFunc>(r.function("callback")); }},
    {"delay", [](Reader& r) -> ActionPtr { return std::make_unique<Delay>(r.seconds()); }},
    {"moveto", [](Reader& r) -> ActionPtr {
         // Read into a local first: C++ does not fix the order in which call arguments are
         // evaluated, and the reader must take the seconds before the point. The other entries of
         // this table also make at most one read inside a call.
         double s = r.seconds();
         return std::make_unique<MoveTo>(s, r.point("point"));
     }},
    {"moveby", [](Reader& r) -> ActionPtr {
         double s = r.seconds();
         return std::make_unique<MoveBy>(s, r.point("point"));
     }},
    {"scaleto", parseScaleTo},
    {"rotateto", [](Reader& r) -> ActionPtr {
         double s = r.seconds();
         return std::make_unique<RotateTo>(s, r.number("degrees"));
     }},
    {"rotateby", [](Reader& r) -> ActionPtr {
         double s = r.seconds();
         return std::make_unique<RotateBy>(s, r.number("degrees"));
     }},
    {"fadeto", [](Reader& r) -> ActionPtr {
         double s = r.seconds();
         // Clamped before rounding, so 300 becomes 255, -5 becomes 0 and 127.5 becomes 128.
         return std::make_unique<FadeTo>(s, int(std::lround(std::clamp(r.number("opacity"), 0.0, 255.0))));
     }},
    {"jumpto", [](Reader& r) { return parseJump(r, true); }},
    {"jumpby", [](Reader& r) { return parseJump(r, false); }},
    {"sinto", [](Reader& r) -> ActionPtr {
         double s = r.seconds();
         Vec2 p = r.point("point");
         double amplitude = r.number("amplitude");
         return std::make_unique<SinTo>(s, p, amplitude, r.number("waves"));
     }},
    {"circlemove", [](Reader& r) -> ActionPtr {
         double s = r.seconds();
         Vec2 centre = r.point("centre");
         double scaleDiff = r.number("scale change");
         return std::make_unique<CircleMove>(s, centre, scaleDiff, r.number("degrees"));
     }},
    {"easing", parseEasing},
    {"union", [](Reader& r) { return spawn(r.steps(true)); }},
    {"line", [](Reader& r) { return sequence(r.steps(true)); }},
    {"cycle", parseCycleStep},
    {"file", parseFrames},
    {"image", parseFrames},
    {"filenames", parseFilenames},
    {"remove", [](Reader&) -> ActionPtr { return std::make_unique<RemoveSelf>(); }},
    {"show", [](Reader&) -> ActionPtr { return std::make_unique<Show>(true); }},
    {"hide", [](Reader&) -> ActionPtr { return std::make_unique<Show>(false); }},
};

}  // namespace

ActionPtr parseStep(const Value& step) {
    if (step.isAction()) {
        auto a = step.asAction();
        if (!a) raise("step: the action is none");
        // The same action value may stand in several lists, so each parse takes its own copy.
        return a->clone();
    }
    if (!step.isList()) raise(std::string("a step must be a list starting with its kind, got ") + step.typeName());
    const ValueList& entries = step.asList();
    if (entries.empty()) raise("a step must start with its kind, got an empty list");
    if (!entries[0].isString())
        raise(std::string("a step must start with its kind as a string, got ") + entries[0].typeName());
    const std::string& kind = entries[0].asString();
    const std::string key = lower(kind);
    for (const auto& k : kKinds) {
        if (key == k.name) {
            // The reader gets the kind as written, so errors show moveTo although the lookup used
            // moveto.
            Reader reader(entries, kind);
            return k.parse(reader);
        }
    }
    raise("unknown step kind \"" + kind + "\"");
}

ActionPtr parseLine(const ValueList& steps) { return sequence(parseAll(steps)); }
ActionPtr parseUnion(const ValueList& steps) { return spawn(parseAll(steps)); }
ActionPtr parseCycle(const ValueList& steps, int count) {
    if (count < 0) raise("cycle: the count must be 0 (for ever) or more, got " + std::to_string(count));
    return std::make_unique<Repeat>(sequence(parseAll(steps)), count);
}

// ---- the node's step-list methods ----
ActionHandle Node::line(const ValueList& steps) { return runAction(*parseLine(steps)); }
ActionHandle Node::union_(const ValueList& steps) { return runAction(*parseUnion(steps)); }
ActionHandle Node::cycle(const ValueList& steps, int count) { return runAction(*parseCycle(steps, count)); }
ActionHandle Node::one(const Value& step) { return runAction(*parseStep(step)); }

}  // namespace engine
