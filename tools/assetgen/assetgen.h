// Placeholder asset generator: reads manifest files and writes a res/ tree of images, armatures
// (atlas + frame list + skeleton XML), particle emitters and sounds. Output is deterministic.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace assetgen {

struct Colour {
    uint8_t r = 128, g = 128, b = 128;
};

// box: a rounded rectangle with a darker rim; round: an ellipse with a darker rim; fill: the whole
// rectangle in the colour, opaque edge to edge (backgrounds, strips that tile).
enum class Shape { box, round, fill };

struct ImageEntry {
    std::string path;
    int width = 64, height = 64;
    Colour colour;
    Shape shape = Shape::box;
    std::string label;  // drawn on it; default: the file name without extension
};

struct SoundEntry {
    std::string path;
    double seconds = 0.5;
    double hz = 440;
};

struct ParticleEntry {
    std::string path;  // ends in .plist
    Colour colour;
    int maxParticles = 30;
    double life = 1;
    double duration = -1;
    double speed = 80;
    double size = 24;
    double angle = 90;  // emission direction in degrees, counter-clockwise from +x: 90 up, 270 down
    bool radius = false;
    std::string texture;  // res path of its texture; default: a dot written as <name>.png beside it
};

struct BoneEntry {
    std::string name, parent;  // parent "" for a root
    int width = 32, height = 32;
    double x = 0, y = 0;
    int z = 0;
    Colour colour;
    double pivotX = 0, pivotY = 0;
    std::vector<std::string> displays;  // frame names; default "<armature>_<bone>.png"
};

struct MovementEntry {
    std::string name;
    int frames = 24;
    bool loop = true;
    int durationTo = 0;
};

struct ArmatureEntry {
    std::string path;  // without extension
    std::string name;
    std::vector<BoneEntry> bones;
    std::vector<MovementEntry> movements;
};

struct Manifest {
    std::vector<ImageEntry> images;
    std::vector<SoundEntry> sounds;
    std::vector<ParticleEntry> particles;
    std::vector<ArmatureEntry> armatures;
};

// Appends the entries of one manifest; false with "source:line: reason" in error.
bool parseManifest(const std::string& text, const std::string& source, Manifest& out, std::string& error);

// The shape filling the image with the label drawn in a small bitmap font.
engine::Image placeholderImage(int width, int height, Colour colour, Shape shape, const std::string& label);
// 16-bit mono 22050 Hz PCM WAV bytes of a faded sine tone.
std::vector<uint8_t> toneWav(double seconds, double hz);
std::string skeletonXml(const ArmatureEntry& a);
std::string particlePlist(const ParticleEntry& p, const std::string& textureName);

// Writes everything under outDir; false with a reason in error. `written` receives relative paths.
bool generate(const Manifest& m, const std::string& outDir, std::string& error, std::vector<std::string>* written);

// A stable colour from a name.
Colour colourFor(const std::string& name);

}  // namespace assetgen
