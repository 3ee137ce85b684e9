// Textures by name: files decoded once and shared, plus textures made in code.
#pragma once
#include <map>
#include <string>

#include "engine/texture.h"

namespace engine {

class FileSystem;
class Log;

class TextureCache {
public:
    explicit TextureCache(FileSystem& files) : files_(files) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Keys are normalised paths. get loads a PNG through the file system on first use; nullptr
    // when the file is missing or does not decode (a failure is not remembered: it is retried).
    TexturePtr get(const std::string& path);
    // Stores a generated texture, replacing any under the same key.
    TexturePtr add(const std::string& key, Image image);
    bool contains(const std::string& key) const;
    void remove(const std::string& key);
    // Dropping entries never invalidates a TexturePtr held elsewhere.
    void removeAll() { textures_.clear(); }
    void removeUnused();  // entries that only the cache holds
    size_t size() const { return textures_.size(); }

    void setLog(Log* log) { log_ = log; }  // where undecodable files are reported

private:
    FileSystem& files_;
    std::map<std::string, TexturePtr> textures_;
    Log* log_ = nullptr;
};

}  // namespace engine
