// Small fixtures for the counting pack's foundation tests: the pack with stand-in game layers,
// and files written by the test itself (PNG pictures, WAV sounds, atlas frame lists) under a
// temporary root.
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/image_io.h"
#include "framework/classes.h"
#include "host/pack.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "packs/number/register.h"

namespace number_test {

// A game layer that keeps the parameters it was made with.
class StandInLayer : public qx::LayerClass {
public:
    explicit StandInLayer(const engine::Value& params) : qx::LayerClass(params) {}
};

// The counting pack's common part (no game registered); with stand-ins, every scene gets a
// StandInLayer named "main-<scene>".
inline host::PackRegistry numberPack(bool standIns, std::function<void(host::PackDef&)> extra = {}) {
    host::PackRegistry r;
    r.add("number", [standIns, extra](host::PackDef& def) {
        number::registerCommon(def);
        if (standIns) {
            for (const auto& name : number::sceneNames()) {
                def.modules[number::NumberScene::layerModule(name)] = [name](const engine::Value& p) {
                    auto layer = std::make_shared<StandInLayer>(p);
                    layer->setName("main-" + name);
                    return layer;
                };
            }
        }
        if (extra) extra(def);
    });
    return r;
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void writePng(const std::filesystem::path& path, int w, int h) {
    engine::Image img(w, h, engine::Color4{200, 60, 60, 255});
    writeBytes(path, engine::encodePng(img));
}

// A mono 8-bit WAV of the given length at 8000 Hz (the content is silence).
inline void writeWav(const std::filesystem::path& path, double seconds) {
    const uint32_t rate = 8000;
    const uint32_t n = uint32_t(seconds * rate);
    std::vector<uint8_t> b;
    b.reserve(44 + n);
    auto str = [&](const char* s) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(s[i])); };
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    str("RIFF"); u32(36 + n); str("WAVE");
    str("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate); u16(1); u16(8);
    str("data"); u32(n);
    b.insert(b.end(), n, uint8_t(128));
    writeBytes(path, b);
}

// The frame list (plist) of an atlas whose pictures stand in one row at y = 0, from frames that
// each have a name, x, w and h.
template <class Frames>
std::string atlasPlist(const Frames& frames) {
    std::string s = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)";
    for (const auto& f : frames) {
        std::string rect = "{{" + std::to_string(f.x) + ",0},{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}}";
        std::string size = "{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}";
        s += std::string("<key>") + f.name + "</key><dict><key>frame</key><string>" + rect +
             "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             "<key>sourceSize</key><string>" + size + "</string></dict>";
    }
    s += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
    return s;
}

}  // namespace number_test
