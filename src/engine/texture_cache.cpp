/*
 * Shares one texture per normalised path, so two spellings that normalise alike find the same
 * entry. get falls through from map to file to PNG decoder and stores only a success, while add
 * stores without looking.
 */
#include "engine/texture_cache.h"

#include "engine/files.h"
#include "engine/image_io.h"
#include "engine/log.h"

namespace engine {

TexturePtr TextureCache::get(const std::string& path, std::string* why) {
    const std::string key = FileSystem::normalize(path);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    std::string readError;
    auto bytes = files_.readBytes(key, &readError);
    if (!bytes) {
        if (why) *why = readError.empty() ? "image not found: " + path : readError;
        return nullptr;
    }
    std::string reason;
    auto image = decodePng(*bytes, &reason);
    if (!image) {
        std::string line = "cannot decode " + key + ": " + reason;
        // With no log set the key is not recorded, so the failure can still be logged once a log
        // is there.
        if (log_ && reported_.insert(key).second) log_->warn(line);
        if (why) *why = line;
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(key, std::move(*image));
    textures_[key] = texture;
    return texture;
}

TexturePtr TextureCache::add(const std::string& key, Image image) {
    const std::string k = FileSystem::normalize(key);
    auto texture = std::make_shared<Texture>(k, std::move(image));
    textures_[k] = texture;
    return texture;
}

bool TextureCache::contains(const std::string& key) const {
    return textures_.count(FileSystem::normalize(key)) != 0;
}

void TextureCache::remove(const std::string& key) { textures_.erase(FileSystem::normalize(key)); }

void TextureCache::removeUnused() {
    // A count of 1 is the map's own pointer, so nobody else shares the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
