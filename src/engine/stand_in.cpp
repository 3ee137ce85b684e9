/*
 * Makes a visible substitute picture for an asset and passes errors to the current context without
 * throwing. standInTexture looks in the context's texture cache under a prefixed key, and on a
 * miss draws a labelled box and stores it there, so later calls with that name share the texture.
 * The once-only report keeps its set of keys as a service of the context, so the memory of what
 * was reported belongs to that context.
 */
#include "engine/stand_in.h"

#include <algorithm>
#include <set>

#include "engine/context.h"
#include "engine/error.h"
#include "engine/label.h"
#include "engine/texture_cache.h"

namespace engine {

namespace {

constexpr const char* kKeyPrefix = "<stand-in>/";

// The keys reportOnceWithoutRaising has reported in a context.
struct ReportedAssets {
    std::set<std::string> keys;
};

// The name's last path pieces, short enough to read on a small box.
std::string shortName(const std::string& name) {
    constexpr size_t kMax = 28;
    if (name.size() <= kMax) return name;
    // A 40-character name becomes three dots and its last 25 characters, 28 in all.
    return "..." + name.substr(name.size() - kMax + 3);
}

Image drawStandIn(const std::string& name) {
    TextStyle style;
    style.size = 14;
    Image text = Context::current().service<TextService>().render(shortName(name), style);
    const int w = std::max(96, text.width + 16), h = std::max(64, text.height + 16);
    Image box(w, h, {90, 90, 96, 220});
    const Color4 edge{220, 40, 60, 255};
    for (int x = 0; x < w; ++x)
        for (int t = 0; t < 3; ++t) {
            box.set(x, t, edge);
            box.set(x, h - 1 - t, edge);
        }
    for (int y = 0; y < h; ++y)
        for (int t = 0; t < 3; ++t) {
            box.set(t, y, edge);
            box.set(w - 1 - t, y, edge);
        }
    for (int x = 0; x < w; ++x) {
        // Scales x to the full height: with w 96 and h 64, x 0 gives row 0 and x 95 gives row 63.
        int y = x * (h - 1) / std::max(1, w - 1);
        box.set(x, y, {150, 150, 156, 255});
        box.set(x, h - 1 - y, {150, 150, 156, 255});
    }
    // White glyphs whose alpha is their coverage, laid over the middle.
    const int ox = (w - text.width) / 2, oy = (h - text.height) / 2;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x) {
            Color4 g = text.at(x, y);
            if (g.a == 0) continue;
            Color4 under = box.at(ox + x, oy + y);
            // The operands widen to int, so nothing overflows: coverage 128 over 90 gives (32640 +
            // 11430) / 255 = 172.
            auto mix = [&](uint8_t a, uint8_t b) { return uint8_t((a * g.a + b * (255 - g.a)) / 255); };
            box.set(ox + x, oy + y, {mix(255, under.r), mix(255, under.g), mix(255, under.b), 255});
        }
    return box;
}

}  // namespace

TexturePtr standInTexture(const std::string& name, bool* made) {
    auto& cache = Context::current().textures();
    const std::string key = kKeyPrefix + name;
    // Asked before get, which would take a miss for a file to load.
    const bool fresh = !cache.contains(key);
    if (made) *made = fresh;
    if (!fresh) return cache.get(key);
    return cache.add(key, drawStandIn(name));
}

void reportWithoutRaising(const std::string& message) {
    Context::current().reportError(message, currentStackTrace(1));
}

void reportOnceWithoutRaising(const std::string& key, const std::string& message) {
    auto& c = Context::current();
    if (c.service<ReportedAssets>().keys.insert(key).second) c.reportError(message, currentStackTrace(1));
}

}  // namespace engine
