// Skeleton data: armatures (bones with their displays) and movements (keyframed bone timelines),
// read from our skeleton XML (docs/ARMATURE_FORMAT.md), and the registry of loaded skeleton files.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Numbered as the display types of skeleton tools: 2 is a particle emitter.
enum class DisplayKind { Sprite = 0, Armature = 1, Particle = 2 };

struct DisplayData {
    DisplayKind kind = DisplayKind::Sprite;
    std::string name;  // sprite frame name, or the particle ".plist" resource name
    Vec2 pivot;        // where the picture's centre sits in bone space
};

struct BoneData {
    std::string name;
    std::string parent;  // "" for a root bone
    double x = 0, y = 0;         // bind position in the parent bone's space (y up)
    double rotation = 0;         // degrees clockwise
    double scaleX = 1, scaleY = 1;
    int z = 0;
    std::vector<DisplayData> displays;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // parents come before their children
    const BoneData* bone(const std::string& name) const;
};

// One keyframe of a bone: offsets from the bind pose, held for `duration` frames.
struct FrameData {
    int start = 0;     // first frame of this key in the movement
    int duration = 1;  // frames until the next key
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    double opacity = 255;
    std::optional<int> z;             // bone z while this key is current
    std::optional<int> displayIndex;  // display shown on arriving at this key (-1: none)
};

struct BoneTimeline {
    std::string bone;
    std::vector<FrameData> frames;  // by start, at least one
};

struct MovementData {
    std::string name;
    int duration = 1;    // frames of one pass
    int durationTo = 0;  // default blend-in frames
    bool loop = false;
    std::vector<BoneTimeline> bones;
    const BoneTimeline* timeline(const std::string& bone) const;
};

struct AnimationData {
    std::string name;
    std::vector<MovementData> movements;  // in file order; the index is the movement's number
    const MovementData* movement(const std::string& name) const;
    int indexOf(const std::string& name) const;  // -1 when absent
};

// Everything one skeleton file defines.
struct SkeletonData {
    std::string name;
    double frameRate = 24;  // authored rate, informative only: playback runs speed x 60 frames a second
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
    std::vector<std::shared_ptr<const AnimationData>> animations;
};

// Parses skeleton XML; a script error naming `source` on malformed text or data.
std::shared_ptr<const SkeletonData> parseSkeletonXml(std::string_view xml, const std::string& source);

// Loaded skeleton files, one registry per context: Context::service<ArmatureDataManager>().
class ArmatureDataManager {
public:
    // Registers a skeleton file with its atlas: the atlas frames are (re)added to the sprite-frame
    // cache every call, the XML is read again. A missing or unreadable file is a script error.
    void addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& xmlPath);
    bool isRegistered(const std::string& xmlPath) const;
    // Whether the file's last registration failed (until it registers, or is forgotten or cleared).
    bool hasFailed(const std::string& xmlPath) const;
    // Forgets the file's armatures and movements and drops its atlas frames from the frame cache.
    // Armatures already made keep working. Registering the file again afterwards works.
    void removeArmatureFileInfo(const std::string& xmlPath);
    void forget(const std::string& xmlPath) { removeArmatureFileInfo(xmlPath); }

    // By armature name; the latest registered file that defines the name wins. nullptr when absent.
    std::shared_ptr<const ArmatureData> armatureData(const std::string& name) const;
    std::shared_ptr<const AnimationData> animationData(const std::string& name) const;
    std::vector<std::string> registeredFiles() const;
    void clear();

private:
    struct FileEntry {
        std::string plist;
        std::shared_ptr<const SkeletonData> skeleton;
        uint64_t order = 0;
    };
    std::map<std::string, FileEntry> files_;  // by normalised XML path
    std::set<std::string> failed_;            // likewise
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
