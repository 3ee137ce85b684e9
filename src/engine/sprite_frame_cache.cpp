/*
 * Reads plist atlases into named sprite frames and keeps count of how many cached names came from
 * each plist. Loading runs from text to parsed plist to texture, then takes each frame through
 * readFrame, clampToTexture and put. Two maps have to agree: frames_ holds the entries and
 * fileFrames_ the count per plist, so single entries are added and dropped through put and erase,
 * which update both. Plist paths are normalised before they serve as keys, so loading, querying
 * and removing meet on the same one.
 */
#include "engine/sprite_frame_cache.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/texture_cache.h"

namespace engine {

namespace {

// Numbers count as true unless zero, and a string that is none of the three listed is false rather
// than absent. Other types give nullopt, which leaves the default to the caller.
std::optional<bool> flag(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (auto n = v.number()) return *n != 0;
    if (auto s = v.string()) return *s == "true" || *s == "1" || *s == "YES";
    return std::nullopt;
}

double num(const Value& v, double fallback = 0) { return v.number().value_or(fallback); }

std::optional<Rect> rectOf(const Value& v) {
    auto s = v.string();
    return s ? parsePlistRect(*s) : std::nullopt;
}
std::optional<Vec2> pointOf(const Value& v) {
    auto s = v.string();
    return s ? parsePlistPoint(*s) : std::nullopt;
}
std::optional<Size> sizeOf(const Value& v) {
    auto s = v.string();
    return s ? parsePlistSize(*s) : std::nullopt;
}

// Fills rect, rotated, offset and originalSize from one frame's dict; false when its rect is
// missing or malformed.
bool readFrame(const Value& d, SpriteFrame& f) {
    // The first shape whose key is present decides: a malformed textureRect fails the frame at
    // once and does not fall through to the shapes below.
    if (d.has("textureRect")) {
        auto r = rectOf(d["textureRect"]);
        if (!r) return false;
        f.rect = *r;
        // spriteSize replaces the size read from textureRect, while the origin stays.
        if (auto s = sizeOf(d["spriteSize"])) f.rect.size = *s;
        f.rotated = flag(d["textureRotated"]).value_or(false);
        f.offset = pointOf(d["spriteOffset"]).value_or(Vec2{});
        f.originalSize = sizeOf(d["spriteSourceSize"]).value_or(f.rect.size);
        return true;
    }
    if (d.has("frame")) {
        auto r = rectOf(d["frame"]);
        if (!r) return false;
        f.rect = *r;
        f.rotated = flag(d["rotated"]).value_or(false);
        f.offset = pointOf(d["offset"]).value_or(Vec2{});
        f.originalSize = sizeOf(d["sourceSize"]).value_or(f.rect.size);
        return true;
    }
    if (d["x"].isNumber() && d["y"].isNumber() && d["width"].isNumber() && d["height"].isNumber()) {
        f.rect = Rect(num(d["x"]), num(d["y"]), num(d["width"]), num(d["height"]));
        f.rotated = false;
        f.offset = Vec2(num(d["offsetX"]), num(d["offsetY"]));
        // The sign is dropped, so an originalWidth of -64 becomes 64; without the key, the frame's
        // own size serves.
        f.originalSize = {std::abs(num(d["originalWidth"], f.rect.size.width)),
                          std::abs(num(d["originalHeight"], f.rect.size.height))};
        return true;
    }
    return false;
}

// Keeps a frame's rectangle inside its texture: values that are not finite become 0, negative
// sizes 0, and the part outside the texture is cut off. What was wrong, or empty when nothing was.
std::string clampToTexture(SpriteFrame& f, const Texture& t) {
    std::string problem;
    auto finite = [&](double& v) {
        if (!std::isfinite(v)) {
            v = 0;
            problem = "a value that is not finite";
        }
    };
    // This has to come first: a NaN passes every "less than zero" test below and would then run
    // through the clamping.
    finite(f.rect.origin.x), finite(f.rect.origin.y), finite(f.rect.size.width), finite(f.rect.size.height);
    finite(f.offset.x), finite(f.offset.y), finite(f.originalSize.width), finite(f.originalSize.height);
    if (f.rect.size.width < 0 || f.rect.size.height < 0 || f.originalSize.width < 0 || f.originalSize.height < 0) {
        // The first problem found is the one reported, but the repairs after it are still made.
        if (problem.empty()) problem = "a negative size";
        f.rect.size = {std::max(0.0, f.rect.size.width), std::max(0.0, f.rect.size.height)};
        f.originalSize = {std::abs(f.originalSize.width), std::abs(f.originalSize.height)};
    }
    // A rotated frame covers height x width of the atlas.
    double w = f.rotated ? f.rect.size.height : f.rect.size.width;
    double h = f.rotated ? f.rect.size.width : f.rect.size.height;
    double x0 = std::clamp(f.rect.origin.x, 0.0, double(t.width())), y0 = std::clamp(f.rect.origin.y, 0.0, double(t.height()));
    // Using x0 and y0 as lower bounds keeps sizes from going negative. In a 100 wide texture, a 40
    // wide frame at x 90 is cut to 90..100, width 10; at x 120 both ends become 100, width 0; at x
    // -10 it becomes 0..30.
    double x1 = std::clamp(f.rect.origin.x + w, x0, double(t.width())), y1 = std::clamp(f.rect.origin.y + h, y0, double(t.height()));
    if (x0 != f.rect.origin.x || y0 != f.rect.origin.y || x1 - x0 != w || y1 - y0 != h) {
        if (problem.empty()) problem = "a rectangle outside its " + std::to_string(t.width()) + "x" + std::to_string(t.height()) + " texture";
        f.rect.origin = {x0, y0};
        // The cut was made in atlas axes, so a rotated frame's sides are swapped back to the
        // picture's own width and height.
        f.rect.size = f.rotated ? Size{y1 - y0, x1 - x0} : Size{x1 - x0, y1 - y0};
    }
    return problem;
}

std::string textureBeside(const std::string& plist, const Value& meta) {
    std::string name = meta["textureFileName"].string().value_or("");
    if (name.empty()) name = meta["realTextureFileName"].string().value_or("");
    if (!name.empty()) {
        // The name is relative to the plist's folder: "a.png" named in "ui/a.plist" gives
        // "ui/a.png".
        size_t slash = plist.rfind('/');
        return FileSystem::normalize(slash == std::string::npos ? name : plist.substr(0, slash + 1) + name);
    }
    const std::string ext = ".plist";
    // "ui/a.plist" becomes "ui/a.png", while a path with another ending, such as "ui/a.dat",
    // becomes "ui/a.dat.png".
    if (plist.size() >= ext.size() && plist.compare(plist.size() - ext.size(), ext.size(), ext) == 0)
        return plist.substr(0, plist.size() - ext.size()) + ".png";
    return plist + ".png";
}

}  // namespace

void SpriteFrameCache::warn(const std::string& line) const {
    if (log_) log_->warn(line);
}

void SpriteFrameCache::put(const std::string& name, Entry entry) {
    // emplace would not overwrite an existing name, so the old entry goes first. Erasing it also
    // takes one from the count of the plist it came from, which may differ from the new one.
    if (auto it = frames_.find(name); it != frames_.end()) erase(it);
    if (!entry.file.empty()) ++fileFrames_[entry.file];
    frames_.emplace(name, std::move(entry));
}

std::map<std::string, SpriteFrameCache::Entry>::iterator SpriteFrameCache::erase(
    std::map<std::string, Entry>::iterator it) {
    // Frames added in code have no file and are not counted. When a plist's count reaches zero its
    // key goes too, and isFileLoaded turns false.
    if (!it->second.file.empty()) {
        auto f = fileFrames_.find(it->second.file);
        if (f != fileFrames_.end() && --f->second == 0) fileFrames_.erase(f);
    }
    return frames_.erase(it);
}

bool SpriteFrameCache::addFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    const std::string key = FileSystem::normalize(plistPath);
    auto text = files_.readText(key);
    if (!text) return false;
    std::string error;
    auto root = parsePlist(*text, &error);
    if (!root) {
        warn("cannot read atlas " + key + ": " + error);
        return false;
    }
    const Value& top = *root;
    const Value& frames = top["frames"];
    if (!frames.isMap()) {
        warn("atlas " + key + " has no frames");
        return false;
    }
    const Value& meta = top["metadata"];
    // A missing or non-numeric format is accepted; a number below 0 or above 3 is refused. Each
    // failure up to the texture lookup returns before the cached frames are touched.
    if (auto format = meta["format"].number(); format && (*format < 0 || *format > 3)) {
        warn("atlas " + key + ": unsupported format " + formatNumber(*format));
        return false;
    }
    const std::string texPath = texturePath.empty() ? textureBeside(key, meta) : texturePath;
    TexturePtr texture = textures_.get(texPath);
    if (!texture) {
        warn("atlas " + key + ": no texture " + texPath);
        return false;
    }

    // On a reload the existing count is kept, since the earlier frames are still cached and put
    // adjusts it name by name.
    fileFrames_.try_emplace(key, 0);
    for (const auto& [name, dict] : frames.asMap()) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->name = name;
        frame->texture = texture;
        // A bad frame is skipped before put, so a frame already cached under that name stays.
        if (!dict.isMap() || !readFrame(dict, *frame)) {
            warn("atlas " + key + ": bad frame " + name);
            continue;
        }
        if (auto problem = clampToTexture(*frame, *texture); !problem.empty())
            warn("atlas " + key + ": frame " + name + " has " + problem + "; clamped to the texture");
        put(name, {frame, key});
        // Aliases share the same frame object but are entries of their own: one frame with two new
        // aliases adds 3 to the plist's count. An alias equal to a name already cached replaces
        // that entry.
        if (dict["aliases"].isList())
            for (const Value& alias : dict["aliases"].asList())
                if (auto a = alias.string(); a && !a->empty()) put(*a, {frame, key});
    }
    return true;
}

bool SpriteFrameCache::isFileLoaded(const std::string& plistPath) const {
    return fileFrames_.count(FileSystem::normalize(plistPath)) != 0;
}

SpriteFramePtr SpriteFrameCache::get(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.frame;
}

void SpriteFrameCache::add(const std::string& name, SpriteFramePtr frame) {
    if (!frame) return;
    put(name, {std::move(frame), {}});
}

void SpriteFrameCache::remove(const std::string& name) {
    if (auto it = frames_.find(name); it != frames_.end()) erase(it);
}

void SpriteFrameCache::removeFramesFromFile(const std::string& plistPath) {
    const std::string key = FileSystem::normalize(plistPath);
    // erase returns the next iterator, which keeps the walk valid while entries are removed.
    for (auto it = frames_.begin(); it != frames_.end();)
        it = it->second.file == key ? erase(it) : std::next(it);
    fileFrames_.erase(key);
}

void SpriteFrameCache::removeUnused() {
    // A frame under several names (aliases) is held once per name by the cache itself.
    std::unordered_map<const SpriteFrame*, long> held;
    // Binding by reference matters: copying the entries would raise the use counts compared below.
    for (const auto& [name, e] : frames_) ++held[e.frame.get()];
    std::unordered_set<const SpriteFrame*> unused;
    // A frame cached under three names has held 3; a use count of 3 means nobody else has it,
    // while 4 means it is in use and stays. The choice is made before anything is erased, because
    // dropping the first name would lower the use count to 2 against a held of 3 and leave the
    // other two names behind.
    for (const auto& [name, e] : frames_)
        if (e.frame.use_count() == held[e.frame.get()]) unused.insert(e.frame.get());
    for (auto it = frames_.begin(); it != frames_.end();)
        it = unused.count(it->second.frame.get()) ? erase(it) : std::next(it);
}

void SpriteFrameCache::removeAll() {
    // Both maps are emptied together, as leftover counts would make isFileLoaded report plists
    // whose frames are gone.
    frames_.clear();
    fileFrames_.clear();
}

}  // namespace engine
