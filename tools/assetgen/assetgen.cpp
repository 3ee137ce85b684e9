/*
 * Turns a text manifest into placeholder game assets: pictures, tones, particle plists, and
 * armatures as an atlas picture, its plist and a skeleton XML. parseManifest reads line by line
 * into a Manifest and stops at the first bad line; generate then walks that Manifest, builds each
 * file's content in memory and writes it under the output folder. Colours that are not given come
 * from a hash of names, so an asset keeps its colour from run to run. Sizes and path forms are
 * checked only while parsing, so generate relies on a Manifest from a parse that succeeded.
 */
#include "assetgen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/image_io.h"
#include "font.h"

namespace assetgen {

namespace stdfs = std::filesystem;

// The product wraps modulo 2^32, which unsigned arithmetic defines. mid lands in 90 to 229, so it
// fits a byte and stays clear of the low channel's 70. The six cases cover each way to hand the
// high, low and hashed values to the three channels.
Colour colourFor(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // A bright hue: one channel high, one low, one from the hash.
    uint8_t mid = uint8_t(90 + (h >> 8) % 140);
    switch (h % 6) {
        case 0: return {230, mid, 70};
        case 1: return {mid, 220, 70};
        case 2: return {70, mid, 230};
        case 3: return {230, 70, mid};
        case 4: return {mid, 70, 230};
        default: return {70, 220, mid};
    }
}

// ---------------------------------------------------------------- manifest

namespace {

// Extraction skips runs of whitespace, so no word is empty, and a carriage return at the end of a
// line is dropped too.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Checks the words of one manifest line. Each check returns false through fail, which stores the
// reason with source and line, so checks can be chained with && and the first failure is the one
// reported. source is a reference and must outlive the reader.
struct LineReader {
    const std::string& source;
    int line = 0;
    std::string error;

    bool fail(const std::string& why) {
        error = source + ":" + std::to_string(line) + ": " + why;
        return false;
    }
    // The whole word must be a number: "12px" leaves end at 'p' and is refused, as are inf and
    // nan. The empty word needs its own test, because there end already points at the terminator.
    bool number(const std::string& s, double& out) {
        char* end = nullptr;
        out = std::strtod(s.c_str(), &end);
        if (s.empty() || *end != '\0' || !std::isfinite(out)) return fail("'" + s + "' is not a number");
        return true;
    }
    // Goes through double, so "3.0" and "1e2" count as whole numbers while "2.5" is refused. out
    // is left alone on failure.
    bool integer(const std::string& s, int& out) {
        double d = 0;
        if (!number(s, d)) return false;
        if (d != std::floor(d)) return fail("'" + s + "' is not a whole number");
        out = int(d);
        return true;
    }
    bool colour(const std::string& s, Colour& out) {
        if (s.size() != 7 || s[0] != '#') return fail("colour '" + s + "' is not #rrggbb");
        unsigned v = 0;
        if (std::sscanf(s.c_str() + 1, "%6x", &v) != 1) return fail("colour '" + s + "' is not #rrggbb");
        // For #3f8fcf the shifts and byte casts give 0x3f, 0x8f and 0xcf; each cast drops the bits
        // above its own channel.
        out = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        return true;
    }
    // An absolute path or a '..' would lead out of the output folder once joined to it. The search
    // for '..' covers the whole string, so a name such as "a..b.png" is refused as well.
    bool path(const std::string& s) {
        if (s.empty() || s[0] == '/' || s.find("..") != std::string::npos || s.find('\\') != std::string::npos)
            return fail("path '" + s + "' must be relative, with '/' and without '..'");
        return true;
    }
};

// Splits key=value options after the positional words; false on a word that is not an option.
// Words that are not options go to extra when it is given.
bool options(LineReader& r, const std::vector<std::string>& w, size_t from, std::map<std::string, std::string>& out,
             const std::set<std::string>& allowed, std::vector<std::string>* extra = nullptr) {
    for (size_t i = from; i < w.size(); ++i) {
        // Only the first '=' splits, so a value may hold more of them. A word with no '=', or
        // starting with one, is not an option.
        size_t eq = w[i].find('=');
        if ((eq == std::string::npos || eq == 0) && extra) {
            extra->push_back(w[i]);
            continue;
        }
        if (eq == std::string::npos || eq == 0) return r.fail("expected key=value, found '" + w[i] + "'");
        std::string key = w[i].substr(0, eq);
        if (!allowed.count(key)) return r.fail("unknown option '" + key + "'");
        // A key given twice keeps its last value.
        out[key] = w[i].substr(eq + 1);
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Adds to out without clearing it, so several manifests can be read into one. On failure the
// entries from before the bad line stay in out, and error names the source and line.
bool parseManifest(const std::string& text, const std::string& source, Manifest& out, std::string& error) {
    LineReader r{source, 0, {}};
    std::istringstream in(text);
    // The armature that bone and mov lines belong to, null between armatures. It points into
    // out.armatures, which must not grow while it is set; the check that only bone, mov and end
    // may follow an open armature keeps that true.
    ArmatureEntry* open = nullptr;
    for (std::string raw; std::getline(in, raw);) {
        ++r.line;
        // '#' opens a comment at the start of a word, so colours (colour=#rrggbb) survive.
        std::string line = raw;
        // In "colour=#3f8fcf sea #dark" the first '#' follows '=' and stays, while "#dark" is cut
        // off. A label word can therefore not begin with '#'.
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line.resize(i);
                break;
            }
        auto w = words(line);
        if (w.empty()) continue;
        const std::string& kind = w[0];
        std::map<std::string, std::string> opt;
        bool ok = true;
        if (open && kind != "bone" && kind != "mov" && kind != "end") {
            ok = r.fail("'" + kind + "' inside armature '" + open->name + "' (missing 'end'?)");
        } else if (kind == "image") {
            ImageEntry e;
            std::vector<std::string> label;
            // The size may be one word or two: "40x30" splits at the x into 40 and 30, while "40
            // 30" has no x in its third word and takes the other branch. The options start one
            // word later there.
            size_t x = w.size() > 2 ? w[2].find('x') : std::string::npos;
            if (w.size() > 2 && x != std::string::npos && x > 0)  // "<w>x<h>" in one word
                ok = r.path(w[1]) && r.integer(w[2].substr(0, x), e.width) &&
                     r.integer(w[2].substr(x + 1), e.height) && options(r, w, 3, opt, {"colour", "shape"}, &label);
            else
                ok = w.size() < 4 ? r.fail("image needs: path width height")
                                  : r.path(w[1]) && r.integer(w[2], e.width) && r.integer(w[3], e.height) &&
                                        options(r, w, 4, opt, {"colour", "shape"}, &label);
            // Words that are not options form the label, joined by single spaces, wherever they
            // stand among the options.
            for (auto& l : label) e.label += (e.label.empty() ? "" : " ") + l;
            // Bounds the memory one picture can take, and keeps zero and negative sizes away from
            // the drawing code, which divides by them.
            if (ok && (e.width <= 0 || e.height <= 0 || e.width > 4096 || e.height > 4096))
                ok = r.fail("image size out of range");
            if (ok && !endsWith(w[1], ".png")) ok = r.fail("image path must end in .png");
            e.path = ok ? w[1] : "";
            // The default has to be set first, so that a colour option can replace it. Hashing the
            // path gives an image the same colour on each run.
            e.colour = colourFor(e.path);
            if (ok && opt.count("colour")) ok = r.colour(opt["colour"], e.colour);
            if (ok && opt.count("shape")) {
                const std::string& v = opt["shape"];
                if (v == "box") e.shape = Shape::box;
                else if (v == "round") e.shape = Shape::round;
                else if (v == "fill") e.shape = Shape::fill;
                else ok = r.fail("shape is box, round or fill");
            }
            if (ok) out.images.push_back(e);
        } else if (kind == "sound") {
            SoundEntry e;
            ok = w.size() < 3 ? r.fail("sound needs: path seconds")
                              : r.path(w[1]) && r.number(w[2], e.seconds) && options(r, w, 3, opt, {"hz"});
            // At the limit of 600 seconds toneWav makes 13,230,000 samples, or 26,460,000 bytes,
            // which its 32-bit sizes hold easily.
            if (ok && (e.seconds <= 0 || e.seconds > 600)) ok = r.fail("sound length out of range");
            if (ok && opt.count("hz")) ok = r.number(opt["hz"], e.hz);
            e.path = ok ? w[1] : "";
            if (ok) out.sounds.push_back(e);
        } else if (kind == "particle") {
            ParticleEntry e;
            std::vector<std::string> extra;
            ok = w.size() < 2 ? r.fail("particle needs: path")
                              : r.path(w[1]) && options(r, w, 2, opt,
                                                        {"colour", "max", "life", "duration", "speed", "size", "angle", "kind"},
                                                        &extra);
            if (ok && extra.size() > 1) ok = r.fail("particle takes one texture path");
            // "-" stands for no texture: e.texture stays empty, and generate then draws one beside
            // the plist under the plist's own name.
            if (ok && extra.size() == 1 && extra[0] != "-") {
                ok = r.path(extra[0]);
                e.texture = extra[0];
            }
            if (ok && !endsWith(w[1], ".plist")) ok = r.fail("particle path must end in .plist");
            // Options are applied one after another while ok holds, so the first bad value ends
            // the chain and the entry is not stored. Those not given keep the defaults of
            // ParticleEntry.
            if (ok) {
                e.path = w[1];
                e.colour = colourFor(e.path);
                if (opt.count("colour")) ok = r.colour(opt["colour"], e.colour);
                if (ok && opt.count("max")) ok = r.integer(opt["max"], e.maxParticles);
                if (ok && opt.count("life")) ok = r.number(opt["life"], e.life);
                if (ok && opt.count("duration")) ok = r.number(opt["duration"], e.duration);
                if (ok && opt.count("speed")) ok = r.number(opt["speed"], e.speed);
                if (ok && opt.count("size")) ok = r.number(opt["size"], e.size);
                if (ok && opt.count("angle")) ok = r.number(opt["angle"], e.angle);
                if (ok && opt.count("kind")) {
                    if (opt["kind"] != "gravity" && opt["kind"] != "radius") ok = r.fail("kind is gravity or radius");
                    e.radius = opt["kind"] == "radius";
                }
            }
            if (ok) out.particles.push_back(e);
        } else if (kind == "armature") {
            ok = w.size() == 3 ? r.path(w[1]) : r.fail("armature needs: path name");
            if (ok) {
                out.armatures.push_back({w[1], w[2], {}, {}});
                // Taken after push_back, since growing the vector may move its elements.
                open = &out.armatures.back();
            }
        } else if (kind == "bone") {
            BoneEntry b;
            if (!open) ok = r.fail("'bone' outside an armature");
            else if (w.size() < 7) ok = r.fail("bone needs: name parent width height x y");
            else {
                b.name = w[1];
                // "-" marks a root bone, kept as an empty parent; skeletonXml leaves out the
                // parent attribute for it.
                b.parent = w[2] == "-" ? "" : w[2];
                ok = r.integer(w[3], b.width) && r.integer(w[4], b.height) && r.number(w[5], b.x) &&
                     r.number(w[6], b.y) && options(r, w, 7, opt, {"z", "colour", "displays", "pivot"});
                if (ok && (b.width <= 0 || b.height <= 0 || b.width > 1024 || b.height > 1024))
                    ok = r.fail("bone size out of range");
                // The armature's name is part of the hash, so bones of the same name in two
                // armatures can differ in colour.
                b.colour = colourFor(open->name + "/" + b.name);
                if (ok && opt.count("z")) ok = r.integer(opt["z"], b.z);
                if (ok && opt.count("colour")) ok = r.colour(opt["colour"], b.colour);
                if (ok && opt.count("pivot")) {
                    auto s = opt["pivot"];
                    size_t comma = s.find(',');
                    ok = comma != std::string::npos && r.number(s.substr(0, comma), b.pivotX) &&
                         r.number(s.substr(comma + 1), b.pivotY);
                    // A missing comma fails without a reason of its own, while a bad number has
                    // already set one that must not be replaced.
                    if (!ok && r.error.empty()) ok = r.fail("pivot is x,y");
                }
                if (ok && opt.count("displays")) {
                    std::string s = opt["displays"];
                    // Without a further comma c becomes the string's length, so p ends one past it
                    // and the loop stops. Empty parts are skipped: "a.png,,b.png" gives two
                    // displays.
                    for (size_t p = 0; p <= s.size();) {
                        size_t c = std::min(s.find(',', p), s.size());
                        if (c > p) b.displays.push_back(s.substr(p, c - p));
                        p = c + 1;
                    }
                }
                // A bone without displays gets one named after armature and bone, such as
                // "hero_head.png", so that it has something to show.
                if (b.displays.empty()) b.displays.push_back(open->name + "_" + b.name + ".png");
                for (auto& other : open->bones)
                    if (ok && other.name == b.name) ok = r.fail("bone '" + b.name + "' twice");
                // Only bones already stored are searched, and this one is not stored yet. So a
                // parent always stands before its children, and a bone can be neither its own
                // parent nor part of a cycle.
                if (ok && !b.parent.empty()) {
                    bool found = false;
                    for (auto& other : open->bones) found |= other.name == b.parent;
                    if (!found) ok = r.fail("parent '" + b.parent + "' must be listed before '" + b.name + "'");
                }
            }
            if (ok) open->bones.push_back(b);
        } else if (kind == "mov") {
            MovementEntry m;
            if (!open) ok = r.fail("'mov' outside an armature");
            else if (w.size() < 4) ok = r.fail("mov needs: name frames loop");
            else {
                int loop = 0;
                m.name = w[1];
                ok = r.integer(w[2], m.frames) && r.integer(w[3], loop) && options(r, w, 4, opt, {"to"});
                if (ok && (m.frames < 1 || m.frames > 10000)) ok = r.fail("frames out of range");
                if (ok && loop != 0 && loop != 1) ok = r.fail("loop is 0 or 1");
                m.loop = loop == 1;
                if (ok && opt.count("to")) ok = r.integer(opt["to"], m.durationTo);
            }
            // Reached with ok true only when an armature is open, since the branch above fails
            // otherwise.
            if (ok) open->movements.push_back(m);
        } else if (kind == "end") {
            if (!open) ok = r.fail("'end' without an armature");
            else if (open->bones.empty()) ok = r.fail("armature '" + open->name + "' has no bones");
            open = nullptr;
        } else {
            ok = r.fail("unknown entry '" + kind + "'");
        }
        if (!ok) {
            error = r.error.empty() ? source + ":" + std::to_string(r.line) + ": bad entry" : r.error;
            return false;
        }
    }
    // The text ended inside an armature. No single line is at fault, so the message names only the
    // source.
    if (open) {
        error = source + ": armature '" + open->name + "' is not closed with 'end'";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- pictures

namespace {

// Puts c over the pixel with straight, not premultiplied, alpha: the colours are weighted by their
// alphas and divided by the result's alpha. White at alpha 51 over opaque black gives 255 * 0.2 =
// 51 in each channel and stays opaque. Returning early when c.a is 0 also prevents a division by
// zero over a transparent pixel. Points outside the image are ignored, which drawText relies on.
void blend(engine::Image& img, int x, int y, engine::Color4 c) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height || c.a == 0) return;
    engine::Color4 d = img.at(x, y);
    double a = c.a / 255.0, da = d.a / 255.0;
    double oa = a + da * (1 - a);
    auto mix = [&](uint8_t s, uint8_t t) { return uint8_t(std::lround((s * a + t * da * (1 - a)) / oa)); };
    img.set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(std::lround(oa * 255))});
}

void drawText(engine::Image& img, const std::string& text, int scale, engine::Color4 ink) {
    const int advance = (kGlyphW + 1) * scale;
    // The last letter has no gap after it, so one gap of scale pixels is taken off before
    // centring.
    const int tw = int(text.size()) * advance - scale, th = kGlyphH * scale;
    const int x0 = (img.width - tw) / 2, y0 = (img.height - th) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* rows = glyphRows(text[i]);
        for (int gy = 0; gy < kGlyphH; ++gy)
            for (int gx = 0; gx < kGlyphW; ++gx) {
                // A character the font has no glyph for is drawn as a hollow box, so it still
                // takes its place in the label.
                bool on = rows ? rows[gy * kGlyphW + gx] == '#'
                               : (gy == 0 || gy == kGlyphH - 1 || gx == 0 || gx == kGlyphW - 1);
                if (!on) continue;
                // Each dot of the glyph becomes a square of scale by scale pixels.
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx)
                        blend(img, x0 + int(i) * advance + gx * scale + sx, y0 + gy * scale + sy, ink);
            }
    }
}

// A rounded rectangle or an ellipse filling the image, lighter towards the top, with a darker rim
// and a soft 1.5 px edge; translucent (alpha 230 inside).
void softShape(engine::Image& img, Colour c, bool round) {
    const int width = img.width, height = img.height;
    const double cx = width / 2.0, cy = height / 2.0;
    // The corner radius is a fifth of the shorter side, so 6 px on a 40 by 30 picture.
    const double corner = std::min(width, height) * 0.2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // Signed distance to the shape's edge (negative inside).
            double d;
            // The distance from the centre, measured in radii, is scaled by the shorter half axis.
            // That is exact for a circle and an approximation for a longer ellipse, close enough
            // for the rim and the soft edge.
            if (round) {
                double nx = (px - cx) / cx, ny = (py - cy) / cy;
                d = (std::sqrt(nx * nx + ny * ny) - 1) * std::min(cx, cy);
            } else {
                // Measures from an inner box shrunk by the corner radius. At pixel 20,15 of a 40
                // by 30 picture qx is -13.5 and qy is -8.5, so d is 0 - 8.5 - 6 = -14.5: 14.5 px
                // inside. At pixel 0,0 both are 5.5, so d is 7.78 - 6 = 1.78 and the corner stays
                // unpainted.
                double qx = std::abs(px - cx) - (cx - corner), qy = std::abs(py - cy) - (cy - corner);
                double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
                d = outside + std::min(std::max(qx, qy), 0.0) - corner;
            }
            if (d > 0) continue;
            // Alpha rises from 0 at the edge to full at 1.5 px inside: at d = -0.75 it is 0.5,
            // written as 115 of 230.
            double alpha = std::clamp(-d / 1.5, 0.0, 1.0);
            // Runs from about 1.15 at the top to 0.85 at the bottom. A bright channel can pass 255
            // on the way (230 * 1.15 = 264.5), so ch clamps before the cast to a byte.
            double shade = 1.15 - 0.3 * (py / height);
            // The rim is at least 2 px wide and grows once the shorter side is over 50 px.
            bool rim = d > -std::max(2.0, std::min(width, height) * 0.04);
            if (rim) shade *= 0.65;
            auto ch = [&](uint8_t v) { return uint8_t(std::clamp(v * shade, 0.0, 255.0)); };
            img.set(x, y, {ch(c.r), ch(c.g), ch(c.b), uint8_t(std::lround(alpha * 230))});
        }
}

}  // namespace

engine::Image placeholderImage(int width, int height, Colour c, Shape shape, const std::string& label) {
    engine::Image img(width, height);
    if (shape == Shape::fill) {
        // One flat opaque colour: no edge of its own on screen, and a copy placed beside or above
        // it (a repeating strip) meets it without a seam.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) img.set(x, y, {c.r, c.g, c.b, 255});
    } else {
        softShape(img, c, shape == Shape::round);
    }
    // Picks the largest scale from 4 down to 1 that leaves 4 px free in both directions. At scale
    // 1 the label is drawn even if it does not fit; it stays centred, and blend drops what falls
    // outside.
    if (!label.empty()) {
        const int advance = kGlyphW + 1;
        int scale = 4;
        while (scale > 1 && (int(label.size()) * advance * scale > width - 4 || kGlyphH * scale > height - 4)) --scale;
        drawText(img, label, scale, {20, 20, 30, 255});
    }
    return img;
}

// Builds a whole WAV file in memory: a 44-byte header, then 16-bit mono samples. The numbers are
// put byte by byte, lowest first, as the format asks, so the result does not depend on the
// machine's byte order.
std::vector<uint8_t> toneWav(double seconds, double hz) {
    const uint32_t rate = 22050;
    const uint32_t samples = uint32_t(std::lround(seconds * rate));
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> out;
    auto put = [&](const char* tag) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
    };
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    put("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header, plus the
    // data.
    put32(36 + dataBytes);
    put("WAVE");
    put("fmt ");
    put32(16);
    put16(1);         // PCM
    put16(1);         // mono
    put32(rate);
    put32(rate * 2);  // bytes per second
    put16(2);         // block
    put16(16);        // bits
    put("data");
    put32(dataBytes);
    // Ten milliseconds in and out, or half the sound when it is shorter than twenty. One second
    // has 22050 samples and fades over 220.5 of them; the first and last sample are 0, so the tone
    // starts and stops without a click.
    const double fade = std::min(0.01 * rate, samples / 2.0);
    for (uint32_t i = 0; i < samples; ++i) {
        double env = 1;
        if (fade > 0) env = std::min({1.0, i / fade, (samples - 1 - i) / fade});
        double v = std::sin(2 * engine::kPi * hz * i / rate) * 0.3 * env;
        // The peak is about 0.3 * 32767 = 9830, well inside 16 bits. The cast through int16_t
        // keeps the two's complement bits of negative samples.
        put16(uint16_t(int16_t(std::lround(v * 32767))));
    }
    return out;
}

// ---------------------------------------------------------------- armatures and particles

namespace {

// Four significant digits without trailing zeros: 1.0 / 3 is written as 0.3333 and 90.0 as 90.
std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// Goes through the input character by character, so the '&' of an entity just written is not
// escaped again. Apostrophes can stay, as the attributes here are written in double quotes.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only the last dot of the file name counts: "fx/a.b.png" gives "a.b", and a dot in a folder's
// name does not matter.
std::string stem(const std::string& path) {
    std::string b = baseName(path);
    size_t dot = b.rfind('.');
    return dot == std::string::npos ? b : b.substr(0, dot);
}

bool isParticleName(const std::string& s) { return endsWith(s, ".plist"); }

}  // namespace

// Writes the bones in manifest order, then for each movement one track per bone. The names written
// here have to match the frame names in atlasPlist; both come from the bones' displays.
std::string skeletonXml(const ArmatureEntry& a) {
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    x << "<skeleton name=\"" << xmlEscape(a.name) << "\" frameRate=\"24\" version=\"1\">\n  <armatures>\n";
    x << "    <armature name=\"" << xmlEscape(a.name) << "\">\n";
    for (auto& b : a.bones) {
        x << "      <b name=\"" << xmlEscape(b.name) << "\"";
        if (!b.parent.empty()) x << " parent=\"" << xmlEscape(b.parent) << "\"";
        x << " x=\"" << fmt(b.x) << "\" y=\"" << fmt(b.y) << "\" z=\"" << b.z << "\">";
        for (auto& d : b.displays) {
            // A display ending in .plist is written as a particle and gets no atlas frame in
            // generate.
            if (isParticleName(d)) x << "<d particle=\"" << xmlEscape(d) << "\"";
            else x << "<d name=\"" << xmlEscape(d) << "\"";
            x << " pX=\"" << fmt(b.pivotX) << "\" pY=\"" << fmt(b.pivotY) << "\"/>";
        }
        x << "</b>\n";
    }
    x << "    </armature>\n  </armatures>\n  <animations>\n";
    x << "    <animation name=\"" << xmlEscape(a.name) << "\">\n";
    for (size_t mi = 0; mi < a.movements.size(); ++mi) {
        const auto& m = a.movements[mi];
        x << "      <mov name=\"" << xmlEscape(m.name) << "\" dr=\"" << m.frames << "\" to=\"" << m.durationTo
          << "\" lp=\"" << (m.loop ? 1 : 0) << "\">\n";
        // The movement's frames are split over two keys: 25 gives 12 and 13. Both are kept at 1 or
        // more, so a movement of one frame still gets two keys of 1.
        const int half = std::max(1, m.frames / 2);
        for (size_t bi = 0; bi < a.bones.size(); ++bi) {
            const auto& b = a.bones[bi];
            // A small wiggle, different per movement and bone: a turn, and a bob for root bones.
            double amp = (3 + double((mi * 5 + bi * 3) % 7)) * ((bi + mi) % 2 ? -1 : 1);
            double bob = b.parent.empty() ? 2 + double(mi % 4) : 0;
            x << "        <b name=\"" << xmlEscape(b.name) << "\">";
            x << "<f rotation=\"0\" y=\"0\" dr=\"" << half << "\"/>";
            x << "<f rotation=\"" << fmt(amp) << "\" y=\"" << fmt(bob) << "\" dr=\"" << std::max(1, m.frames - half)
              << "\"/>";
            // A movement that does not loop gets a last key back at zero, so it does not end on
            // the turned pose.
            if (!m.loop) x << "<f rotation=\"0\" y=\"0\" dr=\"1\"/>";
            x << "</b>\n";
        }
        x << "      </mov>\n";
    }
    x << "    </animation>\n  </animations>\n</skeleton>\n";
    return x.str();
}

// Derives the emitter's many values from the few in the manifest. With speed 100 the gravity kind
// gets a variance of 25 and a pull of -50, while the radius kind has no gravity and takes the
// speed as a measure of size, giving a maxRadius of 60. textureName must already be relative to
// the plist's folder.
std::string particlePlist(const ParticleEntry& p, const std::string& textureName) {
    std::ostringstream x;
    auto real = [&](const char* key, double v) { x << "  <key>" << key << "</key><real>" << fmt(v) << "</real>\n"; };
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    real("maxParticles", p.maxParticles);
    real("duration", p.duration);
    real("emitterType", p.radius ? 1 : 0);
    real("angle", p.angle);
    real("angleVariance", p.radius ? 180 : 40);
    real("speed", p.speed);
    real("speedVariance", p.speed * 0.25);
    real("gravityx", 0);
    real("gravityy", p.radius ? 0 : -p.speed * 0.5);
    real("radialAcceleration", 0);
    real("tangentialAcceleration", 0);
    real("maxRadius", p.radius ? p.speed * 0.6 : 0);
    real("maxRadiusVariance", 0);
    real("minRadius", 0);
    real("rotatePerSecond", p.radius ? 180 : 0);
    real("particleLifespan", p.life);
    real("particleLifespanVariance", p.life * 0.25);
    real("startParticleSize", p.size);
    real("startParticleSizeVariance", p.size * 0.25);
    real("finishParticleSize", p.size * 0.25);
    real("finishParticleSizeVariance", 0);
    real("rotationStart", 0);
    real("rotationEnd", 180);
    real("startColorRed", p.colour.r / 255.0);
    real("startColorGreen", p.colour.g / 255.0);
    real("startColorBlue", p.colour.b / 255.0);
    real("startColorAlpha", 1);
    real("finishColorRed", p.colour.r / 255.0);
    real("finishColorGreen", p.colour.g / 255.0);
    real("finishColorBlue", p.colour.b / 255.0);
    // The colour stays the same from start to finish while alpha goes from 1 to 0, so particles
    // fade out.
    real("finishColorAlpha", 0);
    real("sourcePositionVariancex", p.size * 0.5);
    real("sourcePositionVariancey", p.size * 0.5);
    real("blendFuncSource", 770);
    real("blendFuncDestination", 1);
    x << "  <key>textureFileName</key><string>" << xmlEscape(textureName) << "</string>\n";
    x << "</dict>\n</plist>\n";
    return x.str();
}

// ---------------------------------------------------------------- writing

namespace {

// Writes files under root and keeps the reason for a failure in error. Paths must be relative,
// because joining an absolute one to root would replace root. written may be null when the caller
// wants no list.
struct Writer {
    stdfs::path root;
    std::vector<std::string>* written;
    std::string error;

    bool prepare(const std::string& rel) {
        std::error_code ec;
        stdfs::create_directories((root / rel).parent_path(), ec);
        if (ec) {
            error = "cannot create the folder for " + rel + ": " + ec.message();
            return false;
        }
        // Noted before the content is written, so after a failure the list's last entry can be the
        // file that could not be completed.
        if (written) written->push_back(rel);
        return true;
    }
    bool bytes(const std::string& rel, const std::vector<uint8_t>& data) {
        if (!prepare(rel)) return false;
        std::ofstream out(root / rel, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        // A stream that failed to open or to write stays in a failed state, so this one test after
        // the flush covers all three steps.
        if (!out.flush()) {
            error = "cannot write " + rel;
            return false;
        }
        return true;
    }
    bool text(const std::string& rel, const std::string& s) { return bytes(rel, std::vector<uint8_t>(s.begin(), s.end())); }
    bool png(const std::string& rel, const engine::Image& img) {
        if (!prepare(rel)) return false;
        if (!engine::savePng(img, (root / rel).string())) {
            error = "cannot write " + rel;
            return false;
        }
        return true;
    }
};

// A frame's picture with its place in the sheet; x and y mean nothing until packAtlas has set
// them.
struct Placed {
    std::string name;
    engine::Image image;
    int x = 0, y = 0;
};

// Shelf packing, tallest first, 2 px apart, into a power-of-two-wide sheet.
engine::Image packAtlas(std::vector<Placed>& items) {
    // Indices are sorted instead of the items, so the caller's list keeps its order. The stable
    // sort keeps equal heights in that order too, which makes the layout repeatable.
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return items[a].image.height > items[b].image.height; });
    long area = 0;
    int widest = 1;
    for (auto& it : items) {
        area += long(it.image.width + 2) * (it.image.height + 2);
        widest = std::max(widest, it.image.width + 2);
    }
    // Doubles until the widest item fits and the square holds the summed area. Ten pictures of 40
    // by 30 take 42 * 32 * 10 = 13440 px; 64 * 64 is too little, 128 * 128 = 16384 is enough.
    // Three fit on a shelf, so four shelves of 32 make the sheet 128 high.
    int sheetW = 64;
    while (sheetW < widest || long(sheetW) * sheetW < area) sheetW *= 2;
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        auto& it = items[i];
        // A new shelf starts below the tallest item of the last one. As the sheet is at least as
        // wide as the widest item, an item fits on an empty shelf.
        if (x + it.image.width + 2 > sheetW) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // One empty pixel is kept on each side, which makes two between neighbours and stops their
        // colours from bleeding into each other when the sheet is scaled.
        it.x = x + 1;
        it.y = y + 1;
        x += it.image.width + 2;
        shelf = std::max(shelf, it.image.height + 2);
    }
    // Only the width is a power of two; the height is what the shelves used, and at least 1.
    engine::Image sheet(sheetW, std::max(1, y + shelf));
    for (auto& it : items)
        for (int py = 0; py < it.image.height; ++py)
            for (int px = 0; px < it.image.width; ++px) sheet.set(it.x + px, it.y + py, it.image.at(px, py));
    return sheet;
}

// Call it after packAtlas, which sets the positions written here. The frames are whole pictures,
// neither trimmed nor rotated, so the offset is zero and the source size equals the frame's size.
std::string atlasPlist(const std::vector<Placed>& items, const std::string& textureName, const engine::Image& sheet) {
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    std::vector<const Placed*> sorted;
    for (auto& it : items) sorted.push_back(&it);
    // Sorted by name, so the order of the entries does not depend on how the sheet was packed.
    // Sorting pointers avoids copying the pictures.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->name < b->name; });
    for (auto* it : sorted) {
        const int w = it->image.width, h = it->image.height;
        x << "    <key>" << xmlEscape(it->name) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << it->x << "," << it->y << "},{" << w << "," << h << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceColorRect</key><string>{{0,0},{" << w << "," << h << "}}</string>\n"
          << "      <key>sourceSize</key><string>{" << w << "," << h << "}</string>\n    </dict>\n";
    }
    x << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>realTextureFileName</key><string>" << xmlEscape(textureName) << "</string>\n"
      << "    <key>size</key><string>{" << sheet.width << "," << sheet.height << "}</string>\n"
      << "    <key>textureFileName</key><string>" << xmlEscape(textureName) << "</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
    return x.str();
}

engine::Image dot(Colour c) {
    const int n = 32;
    engine::Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to -1 to 1, so alpha falls evenly from the middle to 0 at
            // the inscribed circle, and the clamp keeps the corners at 0.
            double dx = (x + 0.5) / n * 2 - 1, dy = (y + 0.5) / n * 2 - 1;
            double a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
            // White core so the emitter's colours tint it.
            double w = std::clamp(a * 1.6, 0.0, 1.0);
            auto ch = [&](uint8_t v) { return uint8_t(std::lround(255 * w + v * (1 - w))); };
            img.set(x, y, {ch(c.r), ch(c.g), ch(c.b), uint8_t(std::lround(a * 255))});
        }
    return img;
}

}  // namespace

// Works in the order images, sounds, particles, armatures. The first failure stops all further
// writing through the && chains and is returned in error; files written before it stay on disk. On
// success error is not touched.
bool generate(const Manifest& m, const std::string& outDir, std::string& error, std::vector<std::string>* written) {
    Writer w{outDir, written, ""};
    std::set<std::string> seen;
    // Two entries with one path are an error, as the second would silently replace the first one's
    // file.
    auto once = [&](const std::string& rel) {
        if (seen.insert(rel).second) return true;
        w.error = "two entries write " + rel;
        return false;
    };
    bool ok = true;
    for (auto& e : m.images) {
        ok = ok && once(e.path) && w.png(e.path, placeholderImage(e.width, e.height, e.colour, e.shape,
                                                                   e.label.empty() ? stem(e.path) : e.label));
    }
    for (auto& e : m.sounds) ok = ok && once(e.path) && w.bytes(e.path, toneWav(e.seconds, e.hz));
    for (auto& e : m.particles) {
        // For "fx/star.plist" dir is "fx/", so the default texture is "fx/star.png" and is named
        // "star.png" in the plist.
        std::string dir = e.path.substr(0, e.path.size() - baseName(e.path).size());
        std::string texPath = e.texture.empty() ? dir + stem(e.path) + ".png" : e.texture;
        // Named beside the plist, as emitter files name their textures.
        std::string tex = stdfs::path(texPath).lexically_relative(dir.empty() ? "." : dir).generic_string();
        ok = ok && once(e.path) && w.text(e.path, particlePlist(e, tex));
        // A texture may be shared, so a path seen before is no error: the dot is drawn only by the
        // first particle that names it, and a picture listed as an image entry is kept as it is.
        if (ok && seen.insert(texPath).second) ok = w.png(texPath, dot(e.colour));
    }
    for (auto& a : m.armatures) {
        // Needed because ok is assigned anew below, which would otherwise hide an earlier failure.
        if (!ok) break;
        std::vector<Placed> items;
        // Frame names already drawn for this armature. A display used by several bones is drawn
        // once, in the size and colour of the first bone that lists it.
        std::set<std::string> frames;
        for (auto& b : a.bones)
            for (auto& d : b.displays)
                if (!isParticleName(d) && frames.insert(d).second) {
                    // Labelled by frame name without the armature prefix: "head", "head_happy".
                    std::string label = stem(d);
                    // rfind with position 0 tests for a prefix only: in armature "hero" the
                    // display "hero_head_happy.png" is labelled "head_happy".
                    if (label.rfind(a.name + "_", 0) == 0) label = label.substr(a.name.size() + 1);
                    items.push_back({d, placeholderImage(b.width, b.height, b.colour, Shape::box, label), 0, 0});
                }
        // An armature with only particle displays has no frames; it gets a 1 by 1 sheet, so its
        // three files still exist.
        engine::Image sheet = items.empty() ? engine::Image(1, 1) : packAtlas(items);
        const std::string png = a.path + ".png";
        // All three paths are claimed before the first is written, so a clash over one of them
        // leaves none of this armature's files behind.
        ok = once(png) && once(a.path + ".plist") && once(a.path + ".xml") && w.png(png, sheet) &&
             w.text(a.path + ".plist", atlasPlist(items, baseName(png), sheet)) &&
             w.text(a.path + ".xml", skeletonXml(a));
    }
    if (!ok) error = w.error;
    return ok;
}

}  // namespace assetgen
