// fuzz_readers [--seconds S] [--iterations N] [--seed K] [--keep DIR]
//
// Mutation fuzzing of the readers that take files from outside: the skeleton XML, property lists,
// PNG and WAV headers. Seeds are valid files made here (the asset generator's skeleton, atlas and
// emitter, an encoded PNG, a tone); each round mutates one and feeds it to its reader. A reader
// may refuse (nullopt, nullptr, false) or raise a ScriptError; anything else (another exception,
// a broken result, a crash or a sanitizer report) fails the run. What a reader accepts also goes
// through its consumer (armature build and play, atlas frames, particle emitter) and joins the
// pool of inputs to mutate further.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "assetgen.h"
#include "engine/armature.h"
#include "engine/armature_data.h"
#include "engine/audio.h"
#include "engine/context.h"
#include "engine/drawlist.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/image_io.h"
#include "engine/particles.h"
#include "engine/plist.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"

namespace {

namespace stdfs = std::filesystem;
using Bytes = std::string;  // raw bytes, any values

// The order is shared with kKindName, and the values index the pool, seedCount, accepted and tried
// in main. Another kind needs a name, a seed, a case in Feeder::feed and the fives in main raised.
enum class Kind { Skeleton, Atlas, Emitter, Png, Wav };
constexpr const char* kKindName[] = {"skeleton", "atlas", "emitter", "png", "wav"};

struct Seed {
    Kind kind;
    Bytes bytes;
};

// ---------------------------------------------------------------- seeds

std::string readFile(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened reads as an empty string, which makeSeeds then reports as an
    // empty seed.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const stdfs::path& p, std::string_view bytes) {
    // The same few paths are rewritten round after round, so a short input must not keep the tail
    // of a longer one before it.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Everything the skeleton format has: displays of both kinds, pivots, keys with z, dI, opacity.
const char* kRichSkeleton = R"(<?xml version="1.0" encoding="UTF-8"?>
<skeleton name="fz" frameRate="24" version="1">
  <armatures>
    <armature name="fz">
      <b name="arm" parent="body" x="20" y="40" z="2" rotation="-15" cX="1.2" cY="0.8"><d name="fz_arm.png" pX="0" pY="-10"/></b>
      <b name="body" x="0" y="0" z="0"><d name="fz_body.png" pX="0" pY="30"/></b>
      <b name="head" parent="body" y="70" z="1" kX="5"><d name="fz_head.png"/><d name="fz_head_happy.png"/><d particle="fx/star.plist"/></b>
    </armature>
  </armatures>
  <animations>
    <animation name="fz">
      <mov name="idle" dr="12" to="3" lp="1">
        <b name="head"><f rotation="0" dr="6"/><f rotation="12" y="3" scale="1.1" dr="6" dI="1"/></b>
        <b name="arm"><f kX="0" dr="4" z="-1"/><f kX="30" cX="0.5" cY="2" opacity="120" dr="8"/></b>
      </mov>
      <mov name="jump" dr="8" lp="0">
        <b name="body"><f y="0" dr="4"/><f y="25" dr="4" dI="-1"/><f y="0"/></b>
        <b name="head"><f dI="2" dr="8"/></b>
      </mov>
    </animation>
  </animations>
</skeleton>
)";

// Generates the asset files in dir and reads them back as seeds. The files stay there, because the
// Feeder later pairs mutated skeletons and atlases with the generated atlas and picture. Any
// trouble ends the program with status 2, apart from the 1 of a failed run.
std::vector<Seed> makeSeeds(const stdfs::path& dir) {
    assetgen::Manifest m;
    std::string error;
    const char* manifest =
        "armature fz/gen gen\n"
        "  bone body - 40 60 0 0 pivot=0,30\n"
        "  bone head body 30 30 0 70 z=1 displays=gen_head.png,gen_head_b.png\n"
        "  bone arm body 10 30 20 40 z=2 pivot=0,-10\n"
        "  bone spark head 8 8 0 20 z=3 displays=fx/star.plist\n"
        "  mov idle 12 1 to=3\n"
        "  mov jump 8 0\n"
        "end\n"
        "particle fx/star.plist colour=#ffe060 max=20 life=0.5\n"
        "particle fx/ring.plist kind=radius duration=1\n";
    // generate runs only if the manifest parsed, and both report through the same error string.
    if (!assetgen::parseManifest(manifest, "fuzz", m, error) || !assetgen::generate(m, dir.string(), error, nullptr)) {
        std::fprintf(stderr, "fuzz_readers: cannot make the seeds: %s\n", error.c_str());
        std::exit(2);
    }
    std::vector<Seed> seeds;
    seeds.push_back({Kind::Skeleton, readFile(dir / "fz/gen.xml")});
    seeds.push_back({Kind::Skeleton, kRichSkeleton});
    seeds.push_back({Kind::Atlas, readFile(dir / "fz/gen.plist")});
    seeds.push_back({Kind::Emitter, readFile(dir / "fx/star.plist")});
    seeds.push_back({Kind::Emitter, readFile(dir / "fx/ring.plist")});
    // Two sizes and shapes: 3 x 2 is drawn as a box, 17 x 9 as a round one.
    for (auto [w, h] : {std::pair{3, 2}, std::pair{17, 9}}) {
        auto png = engine::encodePng(assetgen::placeholderImage(w, h, {200, 80, 40}, w > 5 ? assetgen::Shape::round : assetgen::Shape::box, "x"));
        seeds.push_back({Kind::Png, Bytes(png.begin(), png.end())});
    }
    auto tone = assetgen::toneWav(0.01, 440);
    seeds.push_back({Kind::Wav, Bytes(tone.begin(), tone.end())});
    // An empty seed means the set-up went wrong, so it stops the run here and does not pass as an
    // input.
    for (auto& s : seeds)
        if (s.bytes.empty()) {
            std::fprintf(stderr, "fuzz_readers: an empty %s seed\n", kKindName[int(s.kind)]);
            std::exit(2);
        }
    return seeds;
}

// ---------------------------------------------------------------- mutations

class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    // Uniform over 0 to n - 1, and 0 when n is 0. Index 0 is out of range for an empty container,
    // so callers that index with the result first check that there is something to pick.
    size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    // True one time in inN: chance(3) holds for a third of the draws.
    bool chance(int inN) { return below(size_t(inN)) == 0; }

    // Applies one to four edits to its own copy of the input, so the pool entry it came from stays
    // as it was. The size limit is applied after the last edit, since single edits may go past it.
    Bytes mutate(Bytes b, bool xml, const Bytes& other) {
        const int rounds = 1 + int(below(4));
        for (int i = 0; i < rounds; ++i) once(b, xml, other);
        if (b.size() > kMaxSize) b.resize(kMaxSize);
        return b;
    }

private:
    static constexpr size_t kMaxSize = 64 * 1024;

    void once(Bytes& b, bool xml, const Bytes& other) {
        // Cases 0 to 7 work on any bytes; 8 to 11 look for tags and numbers and are drawn only for
        // the text formats. The bound must stay equal to the number of cases in use, or some edits
        // are never drawn.
        switch (below(xml ? 12 : 8)) {
            case 0: flipBit(b); break;
            case 1: setInteresting(b); break;
            case 2: truncate(b); break;
            case 3: insertBytes(b); break;
            case 4: eraseRange(b); break;
            case 5: duplicateChunk(b); break;
            case 6: splice(b, other); break;
            case 7: bumpNumberBytes(b); break;
            case 8: swapTokens(b); break;
            case 9: replaceNumber(b); break;
            case 10: duplicateElement(b); break;
            default: insertMarkup(b); break;
        }
    }

    void flipBit(Bytes& b) {
        if (b.empty()) return;
        b[below(b.size())] ^= char(1 << below(8));
    }
    void setInteresting(Bytes& b) {
        static const unsigned char vals[] = {0, 1, 0x7f, 0x80, 0xff, '<', '>', '"', '/', '&', '{', '}', ','};
        if (b.empty()) return;
        b[below(b.size())] = char(vals[below(sizeof vals)]);
    }
    // Any length from nothing to the whole input. An edit that follows in the same round can
    // therefore meet an empty string, which is why the others check for it.
    void truncate(Bytes& b) { b.resize(below(b.size() + 1)); }
    void insertBytes(Bytes& b) {
        size_t n = 1 + below(16), at = below(b.size() + 1);
        Bytes ins;
        for (size_t i = 0; i < n; ++i) ins += char(below(256));
        b.insert(at, ins);
    }
    void eraseRange(Bytes& b) {
        if (b.empty()) return;
        size_t at = below(b.size());
        // The length is capped by what is left: at position 8 of 10 bytes it erases one or two.
        b.erase(at, 1 + below(std::min<size_t>(64, b.size() - at)));
    }
    void duplicateChunk(Bytes& b) {
        if (b.empty()) return;
        size_t at = below(b.size()), n = 1 + below(std::min<size_t>(256, b.size() - at));
        // Copied out first, because the insertion below moves the bytes of b, and its position may
        // fall inside the chunk itself.
        Bytes chunk = b.substr(at, n);
        b.insert(below(b.size() + 1), chunk);
    }
    void splice(Bytes& b, const Bytes& other) {
        if (other.empty()) return;
        // Either part may be everything: a cut at 0 leaves only the tail of other, a cut at the
        // end keeps all of b before it.
        size_t cut = below(b.size() + 1), from = below(other.size());
        b = b.substr(0, cut) + other.substr(from);
    }
    // A 4-byte big-endian field (PNG lengths, sizes) nudged or set to an extreme.
    void bumpNumberBytes(Bytes& b) {
        // Besides leaving room for the field, this keeps the unsigned b.size() - 3 below from
        // wrapping round.
        if (b.size() < 4) return;
        size_t at = below(b.size() - 3);
        static const uint32_t vals[] = {0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 8192, 8193, 65535};
        // Half the time an extreme from the table, otherwise a value below 65536.
        uint32_t v = chance(2) ? vals[below(8)] : uint32_t(below(1u << 16));
        // High byte first: 8193 is written as 00 00 20 01.
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char(v >> (24 - 8 * i));
    }

    // XML pieces: spans of tags ("<...>") and of text between them.
    std::vector<std::pair<size_t, size_t>> tokens(const Bytes& b) {
        // The spans are in order and cover the whole input without gaps: "<a>hi</a>" gives (0,3),
        // (3,2) and (5,4), each a start and a length. A tag that is never closed runs to the end
        // of the input.
        std::vector<std::pair<size_t, size_t>> out;
        size_t i = 0;
        while (i < b.size()) {
            size_t j = b[i] == '<' ? b.find('>', i) : b.find('<', i);
            if (j == Bytes::npos) j = b.size();
            else if (b[i] == '<') ++j;
            if (j == i) j = i + 1;
            out.emplace_back(i, j - i);
            i = j;
        }
        return out;
    }
    void swapTokens(Bytes& b) {
        auto t = tokens(b);
        if (t.size() < 2) return;
        auto x = t[below(t.size())], y = t[below(t.size())];
        // The earlier span has to be x, since the rebuilding below copies the text between the
        // two.
        if (x.first > y.first) std::swap(x, y);
        // Spans do not overlap, so this is true only when the same one was drawn twice.
        if (x.first + x.second > y.first) return;
        Bytes a = b.substr(x.first, x.second), c = b.substr(y.first, y.second);
        // Head, second span, middle, first span, tail: swapping the last two spans of "<a>hi</a>"
        // gives "<a></a>hi".
        b = b.substr(0, x.first) + c + b.substr(x.first + x.second, y.first - x.first - x.second) + a +
            b.substr(y.first + y.second);
    }
    // Replaces the number at a random digit with an awkward one.
    void replaceNumber(Bytes& b) {
        static const char* vals[] = {"0",   "-1",         "1e308",     "-1e308", "nan",  "inf",   "2147483647",
                                     "-2147483648", "99999999999", "1e-320", "0x10", "",      "--1",
                                     "3.",  ".5",         "1,2",       "{1,2}",  "{{0,0},{1e9,1e9}}", "4294967296"};
        // Picking among digits and not among numbers makes long numbers likelier targets.
        std::vector<size_t> digits;
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i] >= '0' && b[i] <= '9') digits.push_back(i);
        if (digits.empty()) return;
        // The pick is widened to the number around it: from the 5 of "-15" it grows left over the
        // 1 and the minus, so the replacement leaves no stray sign behind.
        size_t s = digits[below(digits.size())], e = s;
        while (s > 0 && (std::isdigit((unsigned char)b[s - 1]) || b[s - 1] == '.' || b[s - 1] == '-')) --s;
        while (e < b.size() && (std::isdigit((unsigned char)b[e]) || b[e] == '.' || b[e] == 'e')) ++e;
        b.replace(s, e - s, vals[below(sizeof vals / sizeof *vals)]);
    }
    // Copies one element (from a start tag to the matching-looking end tag) next to itself.
    void duplicateElement(Bytes& b) {
        auto t = tokens(b);
        // Start tags only: end tags and the ?xml line are left out. More than two characters means
        // there is at least one between the brackets.
        std::vector<size_t> starts;
        for (size_t i = 0; i < t.size(); ++i)
            if (b[t[i].first] == '<' && t[i].second > 2 && b[t[i].first + 1] != '/' && b[t[i].first + 1] != '?')
                starts.push_back(i);
        if (starts.empty()) return;
        auto [s, n] = t[starts[below(starts.size())]];
        size_t nameEnd = s + 1;
        while (nameEnd < s + n && !std::isspace((unsigned char)b[nameEnd]) && b[nameEnd] != '>' && b[nameEnd] != '/')
            ++nameEnd;
        std::string name = b.substr(s + 1, nameEnd - s - 1);
        // A tag ending in "/>" is a whole element. Otherwise the search takes the first end tag of
        // that name, without counting nesting: from the outer tag of "<b><b></b></b>" the copy is
        // "<b><b></b>", which leaves the result unbalanced.
        size_t end = b[s + n - 2] == '/' ? s + n : b.find("</" + name + ">", s);
        if (end == Bytes::npos) return;
        if (end != s + n) end += name.size() + 3;
        Bytes element = b.substr(s, end - s);
        int copies = chance(8) ? 60 : 1;  // now and then many, for nesting and size
        // The size is tested before each copy, so the result can pass kMaxSize by at most one
        // element until mutate cuts it.
        for (int i = 0; i < copies && b.size() < kMaxSize; ++i) b.insert(end, element);
    }
    void insertMarkup(Bytes& b) {
        static const char* vals[] = {"<b name=\"body\">", "</b>", "<f/>", "<f dr=\"0\"/>", "<d/>",
                                     "<dict>",          "</dict>", "<key>frames</key>", "<array>", "<real>nan</real>",
                                     "<integer>-5</integer>", "<![CDATA[", "]]>", "<!--", "-->", "&#0;", "&amp;",
                                     "<string>{{1,2},{3,4}}</string>", " parent=\"arm\"", " dI=\"7\"",
                                     "<mov name=\"x\">", "<armature name=\"fz\">", "<true/>", "<data>AAAA</data>"};
        // The place is any byte, so a piece may also land inside a tag or an attribute value.
        // Pieces such as parent="arm" use names from the seeds, so that some of them still refer
        // to something.
        b.insert(below(b.size() + 1), vals[below(sizeof vals / sizeof *vals)]);
    }

    // Main draws its kinds and pool entries from this generator too, so one more or one fewer draw
    // anywhere changes the inputs that follow for a given seed.
    std::mt19937_64 rng_;
};

// ---------------------------------------------------------------- feeding

struct Failure : std::exception {
    // Held by the exception itself, so the pointer from what() stays valid as long as the
    // exception does.
    std::string why;
    explicit Failure(std::string w) : why(std::move(w)) {}
    const char* what() const noexcept override { return why.c_str(); }
};

void expect(bool ok, const std::string& what) {
    // A Failure is not a ScriptError, so it passes through refusing and ends the run even when the
    // check sits inside it.
    if (!ok) throw Failure(what);
}

class Feeder {
public:
    explicit Feeder(const stdfs::path& dir) : dir_(dir) {
        ctx_.log.setEcho(false);
        // The root is the seed directory, so names such as "fz/gen.png" find the generated files.
        ctx_.files().setRoot(dir.string());
        ctx_.files().setNotFoundNotice(false);
    }

    // True when the reader accepted the input.
    bool feed(Kind kind, const Bytes& bytes) {
        switch (kind) {
            case Kind::Skeleton: return skeleton(bytes);
            case Kind::Atlas: return atlas(bytes);
            case Kind::Emitter: return emitter(bytes);
            case Kind::Png: return png(bytes);
            case Kind::Wav: return wav(bytes);
        }
        return false;
    }

    // Keeps the log from growing over a long run.
    void tidy() { ctx_.log.clear(); }

private:
    // Runs fn; a ScriptError is a refusal, every other exception goes on to fail the run.
    template <class Fn>
    static void refusing(Fn&& fn) {
        // A ScriptError abandons the rest of fn, so a step that must follow in any case belongs
        // after the call, as the unregistering in runArmatures does.
        try {
            fn();
        } catch (const engine::ScriptError&) {
        }
    }

    bool skeleton(const Bytes& bytes) {
        std::shared_ptr<const engine::SkeletonData> data;
        try {
            // Only the parse may refuse. The checks below hold the result to what its users rely
            // on, whatever was in the file.
            data = engine::parseSkeletonXml(bytes, "fuzz.xml");
        } catch (const engine::ScriptError&) {
            return false;
        }
        expect(data != nullptr, "parseSkeletonXml gave nullptr");
        expect(!data->armatures.empty(), "a skeleton without armatures was accepted");
        for (auto& a : data->armatures) {
            expect(a != nullptr, "an armature is nullptr");
            for (size_t i = 0; i < a->bones.size(); ++i) {
                auto& b = a->bones[i];
                // A bone without a parent passes at once; any other must find its parent's name
                // among the bones before it. kRichSkeleton lists arm ahead of its parent body, so
                // file order alone would not pass.
                bool parentBefore = b.parent.empty();
                for (size_t j = 0; j < i && !parentBefore; ++j) parentBefore = a->bones[j].name == b.parent;
                expect(parentBefore, "bone '" + b.name + "' comes before its parent");
            }
        }
        for (auto& an : data->animations)
            for (auto& m : an->movements) {
                expect(m.duration >= 1, "movement '" + m.name + "' is shorter than a frame");
                for (auto& t : m.bones) {
                    expect(!t.frames.empty(), "a timeline without keys");
                    for (size_t k = 0; k < t.frames.size(); ++k) {
                        expect(t.frames[k].duration >= 1, "a key shorter than a frame");
                        // Starts must rise strictly, so two keys on one frame fail. The test for k
                        // == 0 keeps the first key from looking at the one before it.
                        expect(k == 0 || t.frames[k].start > t.frames[k - 1].start, "keys out of order");
                    }
                }
            }
        runArmatures(bytes, *data);
        return true;
    }

    // Registers the accepted file against the seed atlas, builds each armature, plays every
    // movement and draws a few frames.
    void runArmatures(const Bytes& bytes, const engine::SkeletonData& data) {
        // The manager takes file names, so the bytes go to disk under the root first.
        writeFile(dir_ / "fz/run.xml", bytes);
        auto& manager = ctx_.service<engine::ArmatureDataManager>();
        try {
            // These bytes have just been parsed, so a refusal here means the two paths disagree,
            // and that counts as a failure.
            manager.addArmatureFileInfo("fz/gen.png", "fz/gen.plist", "fz/run.xml");
        } catch (const engine::ScriptError&) {
            throw Failure("a skeleton that parses did not register");
        }
        engine::DrawList list;
        for (auto& a : data.armatures) {
            // Each armature has its own guard, so a refusal by one does not keep the others from
            // being played.
            refusing([&] {
                auto arm = engine::Armature::create(a->name);
                arm->setPosition(100, 100);
                auto& anim = arm->getAnimation();
                anim.setMovementEventCallFunc([](engine::Armature&, int, const std::string&) {});
                // At most eight movements an armature, which bounds the time a round can take when
                // elements were copied many times.
                for (int m = 0; m < anim.getMovementCount() && m < 8; ++m) {
                    // The arguments vary with the index: movement 0 gets 2 and 0, movement 1 gets
                    // -1 and 1, and movement 3 gets 2 and 1 with a speed of 7.5.
                    anim.playWithIndex(m, m % 3 == 0 ? 2 : -1, m % 2);
                    anim.setSpeedScale(m % 4 == 3 ? 7.5 : 1);
                    for (int f = 0; f < 6; ++f) {
                        arm->update(1.0 / 60);
                        arm->draw(list, arm->nodeToWorld(), 255);
                    }
                }
                arm->setFlipX(true);
                (void)arm->contentBox();
                (void)arm->boneAt({100, 120});
            });
        }
        // The next accepted skeleton is registered under the same name in the same context, so
        // this one has to go first.
        manager.removeArmatureFileInfo("fz/run.xml");
    }

    static void walkStrings(const engine::Value& v) {
        // Each string goes through all three parsers whatever key it stood under. The results are
        // dropped: what counts is that the calls return.
        if (auto s = v.string()) {
            (void)engine::parsePlistRect(*s);
            (void)engine::parsePlistPoint(*s);
            (void)engine::parsePlistSize(*s);
        } else if (v.isMap()) {
            for (auto& [k, x] : v.asMap()) walkStrings(x);
        } else if (v.isList()) {
            for (auto& x : v.asList()) walkStrings(x);
        }
    }

    std::optional<engine::Value> plist(const Bytes& bytes) {
        std::string error;
        std::optional<engine::Value> v;
        try {
            v = engine::parsePlist(bytes, &error);
        } catch (const engine::ScriptError&) {
            return std::nullopt;
        }
        // Outside the try on purpose of the count: a ScriptError from the string parsers is not
        // taken as a refusal of the file.
        if (v) walkStrings(*v);
        return v;
    }

    bool atlas(const Bytes& bytes) {
        auto v = plist(bytes);
        // The frame cache reads the file itself: the same bytes through the atlas path.
        writeFile(dir_ / "fz/atlas.plist", bytes);
        bool loaded = false;
        // If adding raises a ScriptError, loaded stays false and the removal is skipped.
        refusing([&] {
            loaded = ctx_.frames().addFramesWithFile("fz/atlas.plist", "fz/gen.png");
            ctx_.frames().removeFramesFromFile("fz/atlas.plist");
        });
        // Either path is enough, so an input that only one of them takes still joins the pool.
        return v.has_value() || loaded;
    }

    bool emitter(const Bytes& bytes) {
        auto v = plist(bytes);
        if (!v) return false;
        engine::ParticleConfig config;
        // A list that is no emitter was still parsed, so it counts as accepted and can be mutated
        // further.
        if (!engine::ParticleSystem::readConfig(*v, config)) return true;
        refusing([&] {
            auto ps = engine::ParticleSystem::create(config);
            engine::DrawList list;
            for (int f = 0; f < 10; ++f) {
                ps->update(1.0 / 60);
                ps->draw(list, ps->nodeToWorld(), 255);
            }
            // A negative maximum is raised to 0 before the cast, where -1 would turn into a huge
            // size_t and let any count pass.
            expect(ps->particleCount() <= size_t(std::max(0, ps->config().maxParticles)),
                   "more particles than the maximum");
        });
        return true;
    }

    bool png(const Bytes& bytes) {
        std::optional<engine::Image> im;
        try {
            im = engine::decodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        } catch (const engine::ScriptError&) {
            return false;
        }
        if (!im) return false;
        expect(im->width > 0 && im->height > 0, "a decoded image without pixels");
        // Four bytes a pixel. The sides are widened before they are multiplied, as 65536 x 65536
        // would overflow an int.
        expect(im->pixels.size() == size_t(im->width) * size_t(im->height) * 4, "pixel buffer of the wrong size");
        return true;
    }

    bool wav(const Bytes& bytes) {
        auto d = engine::wavDuration(std::vector<unsigned char>(bytes.begin(), bytes.end()));
        if (!d) return false;
        // A length of 0 is allowed.
        expect(*d >= 0 && !std::isnan(*d), "a negative or NaN sound length");
        return true;
    }

    stdfs::path dir_;
    // One context serves the whole run, so whatever an input leaves registered is still there for
    // the next.
    engine::Context ctx_;
};

struct Options {
    // Zero means no such limit. Text that atof or atol cannot read also gives zero and so counts
    // as not given.
    double seconds = 0;
    long iterations = 0;
    uint64_t seed = 1;
    std::string keep;  // where a failing input is written
};

Options parseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on, so the value is not read as an option in its turn.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "fuzz_readers: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seconds") o.seconds = std::atof(next().c_str());
        else if (a == "--iterations") o.iterations = std::atol(next().c_str());
        else if (a == "--seed") o.seed = std::strtoull(next().c_str(), nullptr, 10);
        else if (a == "--keep") o.keep = next();
        else {
            std::fprintf(stderr, "usage: fuzz_readers [--seconds S] [--iterations N] [--seed K] [--keep DIR]\n");
            std::exit(2);
        }
    }
    // With neither limit the loop in main would not end, so a round count is filled in. With both,
    // the first one reached stops the run.
    if (o.seconds <= 0 && o.iterations <= 0) o.iterations = 20000;
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    // Parsed before the directory is made, because a usage error exits at once.
    const Options opt = parseArgs(argc, argv);
    const stdfs::path dir = stdfs::temp_directory_path() / ("tapling_fuzz_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left.
    stdfs::remove_all(dir);
    stdfs::create_directories(dir);

    int status = 0;
    long rounds = 0, accepted[5] = {}, tried[5] = {};
    {
        // The seeds, feeder and context live in this inner block, so they are gone before
        // remove_all deletes the directory they use.
        const std::vector<Seed> seeds = makeSeeds(dir);
        // Per kind: its seeds first, then accepted inputs (bounded, later ones replace at random).
        std::vector<std::vector<Bytes>> pool(5);
        // Marks how many entries at the front of each pool are seeds; these are never replaced.
        std::vector<size_t> seedCount(5);
        for (auto& s : seeds) {
            pool[size_t(s.kind)].push_back(s.bytes);
            ++seedCount[size_t(s.kind)];
        }
        Feeder feeder(dir);
        Mutator mutate(opt.seed);
        // The seeds go in unchanged first. If a reader refuses a valid file, its mutants would say
        // little, so the run stops.
        for (auto& s : seeds) {
            if (!feeder.feed(s.kind, s.bytes)) {
                std::fprintf(stderr, "fuzz_readers: the %s seed was refused\n", kKindName[int(s.kind)]);
                return 1;
            }
        }
        const auto start = std::chrono::steady_clock::now();
        auto timeUp = [&] {
            if (opt.iterations > 0 && rounds >= opt.iterations) return true;
            // The clock is read only every sixteenth round, so a run may go up to that many rounds
            // past its time.
            if (opt.seconds > 0 && rounds % 16 == 0)
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= opt.seconds;
            return false;
        };
        while (!timeUp()) {
            const auto kind = Kind(mutate.below(5));
            auto& mine = pool[size_t(kind)];
            // A third of the draws are kept for the seeds; the rest range over the whole pool,
            // seeds included. Both references point into the pool and must not be used after the
            // push_back below, which may move its entries.
            const Bytes& base = mutate.chance(3) ? mine[mutate.below(seedCount[size_t(kind)])] : mine[mutate.below(mine.size())];
            const Bytes& other = mine[mutate.below(mine.size())];
            const bool xml = kind != Kind::Png && kind != Kind::Wav;
            Bytes input = mutate.mutate(base, xml, other);
            // Counted before feeding, so the number in a failure message includes the failing
            // round.
            ++rounds;
            ++tried[int(kind)];
            try {
                if (feeder.feed(kind, input)) {
                    ++accepted[int(kind)];
                    // Moved only after feed has returned, so on a failure the input is still whole
                    // for the catch below. In a full pool the new one takes a place after the
                    // seeds: with two seeds, one of 2 to 127.
                    if (mine.size() < 128) mine.push_back(std::move(input));
                    else mine[seedCount[size_t(kind)] + mutate.below(mine.size() - seedCount[size_t(kind)])] = std::move(input);
                }
            } catch (const std::exception& e) {
                const std::string name = std::string("fuzz_failure.") + kKindName[int(kind)];
                // One name per kind, so a later failure of the same kind overwrites the file.
                const stdfs::path out = opt.keep.empty() ? stdfs::current_path() / name : stdfs::path(opt.keep) / name;
                writeFile(out, input);
                std::fprintf(stderr, "fuzz_readers: %s reader failed after %ld rounds: %s (input in %s)\n",
                             kKindName[int(kind)], rounds, e.what(), out.c_str());
                status = 1;
                // Leaves the loop but not main, so the counts are still printed and the directory
                // removed.
                break;
            }
            if (rounds % 256 == 0) feeder.tidy();
        }
    }
    std::printf("fuzz_readers: %ld rounds (seed %llu)", rounds, static_cast<unsigned long long>(opt.seed));
    for (int k = 0; k < 5; ++k) std::printf(", %s %ld/%ld accepted", kKindName[k], accepted[k], tried[k]);
    std::printf("\n");
    std::fflush(stdout);
    stdfs::remove_all(dir);
    // 0 when no reader failed, 1 after a failure.
    return status;
}
