// Textures by name: files decoded once and shared, plus textures made in code.
#pragma once
#include <map>
#include <set>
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
    // A file that is there but does not decode is logged once, "cannot decode FILE: reason"; why
    // (when given) receives that line, or "image not found: FILE" for a missing one.
    TexturePtr get(const std::string& path, std::string* why = nullptr);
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
    std::set<std::string> reported_;  // undecodable files already logged
};

}  // namespace engine
