// Sprite frames by name, read from frames-dictionary plist atlases or added in code.
#pragma once
#include <map>
#include <string>

#include "engine/texture.h"

namespace engine {

class FileSystem;
class Log;
class TextureCache;

class SpriteFrameCache {
public:
    SpriteFrameCache(TextureCache& textures, FileSystem& files) : textures_(textures), files_(files) {}
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Reads every frame of an atlas; frames already cached under the same names are replaced
    // (the file is read again each call). Each frame's keys are recognised by shape, whatever
    // metadata.format says: x/y/width/height/offsetX/... (format 0), frame/offset/rotated/
    // sourceSize (1 and 2) or textureRect/spriteOffset/textureRotated/spriteSourceSize/
    // spriteSize/aliases (3). The texture is texturePath when given, else metadata's
    // textureFileName beside the plist, else the plist's path ending in ".png" instead of
    // ".plist". False when the plist or its texture cannot be read; bad frames are skipped.
    bool addFramesWithFile(const std::string& plistPath, const std::string& texturePath = "");
    bool isFileLoaded(const std::string& plistPath) const;  // while any of its frames is cached

    SpriteFramePtr get(const std::string& name) const;  // nullptr when absent
    void add(const std::string& name, SpriteFramePtr frame);
    void remove(const std::string& name);
    // Only the frames still cached from that file: a name since replaced from elsewhere stays.
    void removeFramesFromFile(const std::string& plistPath);
    void removeUnused();  // frames that only the cache holds
    void removeAll();
    size_t size() const { return frames_.size(); }

    void setLog(Log* log) { log_ = log; }

private:
    struct Entry {
        SpriteFramePtr frame;
        std::string file;  // normalised plist path; empty for frames added in code
    };
    void put(const std::string& name, Entry entry);
    std::map<std::string, Entry>::iterator erase(std::map<std::string, Entry>::iterator it);
    void warn(const std::string& line) const;

    TextureCache& textures_;
    FileSystem& files_;
    std::map<std::string, Entry> frames_;
    std::map<std::string, size_t> fileFrames_;  // loaded plist -> how many of its frames are cached
    Log* log_ = nullptr;
};

}  // namespace engine
