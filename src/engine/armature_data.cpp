/*
 * Turns skeleton XML into armature and animation objects and keeps a registry of the parsed files,
 * keyed by normalised path. Parsing walks the element tree through small helpers that share one
 * Reader, which converts attributes to values or raises an error naming the source. Registration
 * parses the XML, adds the atlas frames and only then stores the entry, so a failure leaves an
 * earlier entry for the same path in place. Lookups by name scan the registered files and hand out
 * shared pointers, so data already handed out outlives its removal from the registry.
 */
#include "engine/armature_data.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/context.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/sprite_frame_cache.h"

namespace engine {

// The result points into the bones vector, so it is valid only while that vector is neither
// changed nor destroyed.
const BoneData* ArmatureData::bone(const std::string& n) const {
    for (auto& b : bones)
        if (b.name == n) return &b;
    return nullptr;
}

// A null result means the movement has no keys for the bone. Should a movement list a bone twice,
// both timelines are kept and the first one is found here.
const BoneTimeline* MovementData::timeline(const std::string& b) const {
    for (auto& t : bones)
        if (t.bone == b) return &t;
    return nullptr;
}

// Shares the search in indexOf, so looking up by name and by number agree. The pointer is into the
// movements vector.
const MovementData* AnimationData::movement(const std::string& n) const {
    int i = indexOf(n);
    return i < 0 ? nullptr : &movements[size_t(i)];
}

int AnimationData::indexOf(const std::string& n) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == n) return int(i);
    return -1;
}

namespace {

using tinyxml2::XMLElement;

constexpr int kMaxFrames = 1 << 30;  // longest movement, in frames

// Holds the source by reference, so the string must outlive the Reader. Declaring fail as noreturn
// lets the methods below end in it without a return value.
struct Reader {
    const std::string& source;

    [[noreturn]] void fail(const std::string& what) const { raise("bad skeleton file " + source + ": " + what); }

    // The fallback stands in for an absent attribute only; one that is present but empty yields an
    // empty string.
    std::string text(const XMLElement& e, const char* name, const char* fallback = "") const {
        const char* v = e.Attribute(name);
        return v ? v : fallback;
    }
    // Treats an empty value like a missing one, so names used as lookup keys are never blank.
    std::string required(const XMLElement& e, const char* name) const {
        const char* v = e.Attribute(name);
        if (!v || !*v) fail(std::string("<") + e.Name() + "> without " + name);
        return v;
    }
    // Absent gives the fallback, but a present value that does not parse is an error rather than a
    // silent default. The finite check is needed because text such as "nan" or "inf" can parse as
    // a double, which the clamping and rounding of callers could not handle.
    double number(const XMLElement& e, const char* name, double fallback) const {
        const char* v = e.Attribute(name);
        if (!v) return fallback;
        double d = 0;
        if (e.QueryDoubleAttribute(name, &d) != tinyxml2::XML_SUCCESS || !std::isfinite(d))
            fail(std::string("<") + e.Name() + "> " + name + "=\"" + v + "\" is not a number");
        return d;
    }
    // Rounded and held within +-kMaxFrames, so sums of a few stay inside int.
    std::optional<int> integer(const XMLElement& e, const char* name) const {
        if (!e.Attribute(name)) return std::nullopt;
        // Clamping happens while the value is still a double, so the conversion to int cannot
        // overflow. Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        return int(std::lround(std::clamp(number(e, name, 0), -double(kMaxFrames), double(kMaxFrames))));
    }
    // Matching is exact and case-sensitive, so "True" or an empty value is an error, not the
    // fallback.
    bool flag(const XMLElement& e, const char* name, bool fallback) const {
        const char* v = e.Attribute(name);
        if (!v) return fallback;
        std::string s = v;
        if (s == "1" || s == "true" || s == "YES" || s == "yes") return true;
        if (s == "0" || s == "false" || s == "NO" || s == "no") return false;
        fail(std::string("<") + e.Name() + "> " + name + "=\"" + s + "\" is not a flag");
    }
};

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a string shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

DisplayData readDisplay(const Reader& r, const XMLElement& d) {
    DisplayData out;
    std::string particle = r.text(d, "particle");
    // A non-empty particle attribute settles both kind and name; name and type are then not looked
    // at.
    if (!particle.empty()) {
        out.kind = DisplayKind::Particle;
        out.name = particle;
    } else {
        out.name = r.required(d, "name");
        // Type 2 is a particle, and a type other than 0 or 2 is rejected, including 1. With type 0
        // or none the suffix decides, so "fire.plist" is a particle even when marked type 0.
        auto type = r.integer(d, "type");
        if (type && *type == 2) out.kind = DisplayKind::Particle;
        else if (type && *type != 0) r.fail("display '" + out.name + "' has an unsupported type");
        else if (endsWith(out.name, ".plist")) out.kind = DisplayKind::Particle;
    }
    out.pivot = {r.number(d, "pX", 0), r.number(d, "pY", 0)};
    return out;
}

// Orders bones so that every parent precedes its children; unknown parents and cycles are errors.
void sortBones(const Reader& r, ArmatureData& a) {
    // Duplicates and unknown parents are ruled out first, which leaves a cycle as the only reason
    // for a pass below to place nothing.
    std::set<std::string> names;
    for (auto& b : a.bones)
        if (!names.insert(b.name).second) r.fail("armature '" + a.name + "' has two bones named '" + b.name + "'");
    for (auto& b : a.bones)
        if (!b.parent.empty() && !names.count(b.parent))
            r.fail("bone '" + b.name + "' of armature '" + a.name + "' has an unknown parent '" + b.parent + "'");
    std::vector<BoneData> sorted;
    std::set<std::string> placed;
    // Each pass places the bones whose parent is already placed. For C under B, B under A, then A
    // in file order, the passes place A, then B, then C; a file already in order needs one pass.
    while (sorted.size() < a.bones.size()) {
        size_t before = sorted.size();
        for (auto& b : a.bones)
            if (!placed.count(b.name) && (b.parent.empty() || placed.count(b.parent))) {
                placed.insert(b.name);
                // Copied, not moved, because later passes still read the names in a.bones.
                sorted.push_back(b);
            }
        // Without this check a cycle, or a bone that is its own parent, would keep the loop
        // running forever.
        if (sorted.size() == before) r.fail("armature '" + a.name + "' has a cycle of parent bones");
    }
    a.bones = std::move(sorted);
}

void readFrame(const Reader& r, const XMLElement& f, FrameData& out) {
    out.x = r.number(f, "x", 0);
    out.y = r.number(f, "y", 0);
    // kX is used when rotation is absent. It is read in either case, so a malformed kX fails even
    // beside a valid rotation.
    out.rotation = r.number(f, "rotation", r.number(f, "kX", 0));
    // One scale serves both axes unless cX or cY overrides it: scale 2 with cY 3 gives 2 by 3.
    double s = r.number(f, "scale", 1);
    out.scaleX = r.number(f, "cX", s);
    out.scaleY = r.number(f, "cY", s);
    out.opacity = std::clamp(r.number(f, "opacity", 255), 0.0, 255.0);
    // z and dI stay empty when absent, which keeps "not set by this key" distinct from 0.
    out.z = r.integer(f, "z");
    out.displayIndex = r.integer(f, "dI");
    // At least one frame, so a dr of 0 becomes 1 and the start of each following key is strictly
    // later.
    out.duration = std::max(1, r.integer(f, "dr").value_or(1));
}

MovementData readMovement(const Reader& r, const XMLElement& m) {
    MovementData mov;
    mov.name = r.required(m, "name");
    mov.durationTo = std::max(0, r.integer(m, "to").value_or(0));
    mov.loop = r.flag(m, "lp", false);
    // Starts at 1 so that a movement without bones still lasts one frame.
    int longest = 1;
    for (const XMLElement* b = m.FirstChildElement("b"); b; b = b->NextSiblingElement("b")) {
        BoneTimeline t;
        t.bone = r.required(*b, "name");
        int start = 0;
        for (const XMLElement* f = b->FirstChildElement("f"); f; f = f->NextSiblingElement("f")) {
            FrameData fd;
            readFrame(r, *f, fd);
            // Compared by subtraction because start + duration could overflow int; start itself
            // never passes kMaxFrames.
            if (fd.duration > kMaxFrames - start)
                r.fail("movement '" + mov.name + "' is longer than " + std::to_string(kMaxFrames) + " frames");
            // Starts are the running sum of durations: 5, 3 and 10 give starts 0, 5 and 8 and a
            // length of 18.
            fd.start = start;
            start += fd.duration;
            t.frames.push_back(fd);
        }
        if (t.frames.empty()) r.fail("movement '" + mov.name + "' has no frames for bone '" + t.bone + "'");
        longest = std::max(longest, start);
        mov.bones.push_back(std::move(t));
    }
    // An explicit dr wins even over a longer timeline: with a longest of 18, dr 10 gives 10 and no
    // dr gives 18.
    mov.duration = std::max(1, r.integer(m, "dr").value_or(longest));
    return mov;
}

}  // namespace

std::shared_ptr<const SkeletonData> parseSkeletonXml(std::string_view xml, const std::string& source) {
    Reader r{source};
    tinyxml2::XMLDocument doc;
    // The length is passed along, so the view need not end in a null character.
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        r.fail(std::string("malformed XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "unknown error"));
    const XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), "skeleton") != 0) r.fail("the top element is not <skeleton>");
    auto out = std::make_shared<SkeletonData>();
    out->name = r.text(*root, "name");
    out->frameRate = r.number(*root, "frameRate", 24);

    if (const XMLElement* list = root->FirstChildElement("armatures")) {
        for (const XMLElement* a = list->FirstChildElement("armature"); a; a = a->NextSiblingElement("armature")) {
            auto data = std::make_shared<ArmatureData>();
            data->name = r.required(*a, "name");
            for (const XMLElement* b = a->FirstChildElement("b"); b; b = b->NextSiblingElement("b")) {
                BoneData bone;
                bone.name = r.required(*b, "name");
                bone.parent = r.text(*b, "parent");
                bone.x = r.number(*b, "x", 0);
                bone.y = r.number(*b, "y", 0);
                bone.rotation = r.number(*b, "rotation", r.number(*b, "kX", 0));
                bone.scaleX = r.number(*b, "cX", 1);
                bone.scaleY = r.number(*b, "cY", 1);
                bone.z = r.integer(*b, "z").value_or(0);
                // File order is kept, so a display's position here is its index.
                for (const XMLElement* d = b->FirstChildElement("d"); d; d = d->NextSiblingElement("d"))
                    bone.displays.push_back(readDisplay(r, *d));
                data->bones.push_back(std::move(bone));
            }
            // Sorting has to happen before the armature is stored, since it is reachable only as
            // const from then on.
            sortBones(r, *data);
            out->armatures.push_back(std::move(data));
        }
    }
    if (const XMLElement* list = root->FirstChildElement("animations")) {
        for (const XMLElement* a = list->FirstChildElement("animation"); a;
             a = a->NextSiblingElement("animation")) {
            auto data = std::make_shared<AnimationData>();
            data->name = r.required(*a, "name");
            for (const XMLElement* m = a->FirstChildElement("mov"); m; m = m->NextSiblingElement("mov")) {
                auto mov = readMovement(r, *m);
                // Unique names keep a movement's name and its index interchangeable.
                if (data->indexOf(mov.name) >= 0)
                    r.fail("animation '" + data->name + "' has two movements named '" + mov.name + "'");
                data->movements.push_back(std::move(mov));
            }
            out->animations.push_back(std::move(data));
        }
    }
    // Animations are optional, but a file without an armature is rejected.
    if (out->armatures.empty()) r.fail("no <armature> in it");
    return out;
}

// ---- registry ----

void ArmatureDataManager::addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                                              const std::string& xmlPath) {
    auto& c = Context::current();
    const std::string key = FileSystem::normalize(xmlPath);
    try {
        auto text = c.files().readText(key);
        if (!text) raise("skeleton file not found: " + xmlPath);
        // Parsed before the atlas is touched, so bad XML leaves the frame cache alone.
        auto skeleton = parseSkeletonXml(*text, xmlPath);
        if (!c.frames().addFramesWithFile(plistPath, imagePath))
            raise("skeleton atlas cannot be read: " + plistPath + " (texture " + imagePath + ")");
        // Replaces any earlier entry and takes a fresh order number, so registering again makes
        // this file the latest.
        files_[key] = FileEntry{FileSystem::normalize(plistPath), std::move(skeleton), nextOrder_++};
        failed_.erase(key);
    } catch (const ScriptError&) {
        // A file that loaded before and now fails keeps its old entry, so isRegistered and
        // hasFailed can both be true.
        failed_.insert(key);
        throw;
    }
}

bool ArmatureDataManager::hasFailed(const std::string& xmlPath) const {
    return failed_.count(FileSystem::normalize(xmlPath)) > 0;
}

bool ArmatureDataManager::isRegistered(const std::string& xmlPath) const {
    return files_.count(FileSystem::normalize(xmlPath)) > 0;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& xmlPath) {
    // Done before the early return, so a file that never loaded is cleared of its failure too.
    failed_.erase(FileSystem::normalize(xmlPath));
    auto it = files_.find(FileSystem::normalize(xmlPath));
    if (it == files_.end()) return;
    // Copied out because erasing the entry destroys its string.
    std::string plist = it->second.plist;
    files_.erase(it);
    if (auto* c = Context::currentOrNull()) c->frames().removeFramesFromFile(plist);
}

// The map runs in path order, so the order number decides which file is latest. The test for an
// empty best is needed because the first registration has order 0. Within one file the first match
// stays, as equal orders do not replace it.
std::shared_ptr<const ArmatureData> ArmatureDataManager::armatureData(const std::string& name) const {
    std::shared_ptr<const ArmatureData> best;
    uint64_t order = 0;
    for (auto& [key, f] : files_)
        for (auto& a : f.skeleton->armatures)
            if (a->name == name && (!best || f.order > order)) {
                best = a;
                order = f.order;
            }
    return best;
}

// Resolved separately from armatureData, so an armature and an animation of the same name may come
// from different files.
std::shared_ptr<const AnimationData> ArmatureDataManager::animationData(const std::string& name) const {
    std::shared_ptr<const AnimationData> best;
    uint64_t order = 0;
    for (auto& [key, f] : files_)
        for (auto& a : f.skeleton->animations)
            if (a->name == name && (!best || f.order > order)) {
                best = a;
                order = f.order;
            }
    return best;
}

// The keys come out sorted by normalised path, not in order of registration.
std::vector<std::string> ArmatureDataManager::registeredFiles() const {
    std::vector<std::string> out;
    for (auto& [key, f] : files_) out.push_back(key);
    return out;
}

// Unlike removeArmatureFileInfo, this does not drop atlas frames from the cache.
void ArmatureDataManager::clear() {
    files_.clear();
    failed_.clear();
}

}  // namespace engine
