// A counting-pack app on the harness with a running empty scene and a temporary folder of files
// (searched first), plus a small skeleton "critter" written by the test itself.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/image_io.h"
#include "engine/scene.h"
#include "support/harness.h"
#include "number_fixture.h"
#include "support/test_folder.h"

namespace number_test {

namespace stdfs = std::filesystem;

// Atlas of the critter: name, x, w, h, all at y = 0 of a 128 x 64 texture.
struct FrameRow {
    const char* name;
    int x, w, h;
};
inline constexpr FrameRow kCritterFrames[] = {
    {"cr_body.png", 0, 60, 40}, {"cr_head.png", 60, 30, 30}, {"cr_ear.png", 90, 10, 14},
    {"cr_leg.png", 100, 10, 20}, {"chelan.png", 110, 16, 16}};

// body (root, picture 60 x 40 centred 20 above the bone, so x in [-30, 30], y in [0, 40]);
// head on the body's right shoulder, an ear on the head (a grandchild of body), a leg under the body.
// walk loops 10 frames; jump plays 6 frames once; sit plays 4 frames once.
inline const char* kCritterXml = R"(<skeleton name="critter" frameRate="24">
  <armatures>
    <armature name="critter">
      <b name="body" x="0" y="0"><d name="cr_body.png" pX="0" pY="20"/></b>
      <b name="head" parent="body" x="40" y="45" z="1"><d name="cr_head.png"/><d name="cr_ear.png"/></b>
      <b name="ear" parent="head" x="0" y="20" z="2"><d name="cr_ear.png"/></b>
      <b name="leg" parent="body" x="-20" y="-10" z="-1"><d name="cr_leg.png"/></b>
    </armature>
  </armatures>
  <animations>
    <animation name="critter">
      <mov name="walk" dr="10" to="0" lp="1">
        <b name="leg"><f rotation="0" dr="5"/><f rotation="20" dr="5"/></b>
      </mov>
      <mov name="jump" dr="6" to="0" lp="0">
        <b name="body"><f y="0" dr="3"/><f y="30" dr="3"/></b>
      </mov>
      <mov name="sit" dr="4" to="2" lp="0">
        <b name="body"><f y="0" dr="2"/><f y="-5" dr="2"/></b>
      </mov>
    </animation>
  </animations>
</skeleton>)";

inline std::string critterPlist() { return atlasPlist(kCritterFrames); }

inline host::PackRegistry emptyNumberPack() {
    host::PackRegistry r;
    r.add("number", [](host::PackDef& p) { p.name = "number"; });
    return r;
}

class NumberFoundation : public ::testing::Test {
protected:
    NumberFoundation() : h(emptyNumberPack()), dir_("number") {
        h.engine().files().addSearchPath(dir_.path().string() + "/");
        scene = engine::Node::make<engine::Scene>();
        h.engine().director().runWithScene(scene);
        h.frames(1);
    }

    void write(const std::string& rel, const std::string& text) const { dir_.write(rel, text); }
    void png(const std::string& rel, int w, int hgt, engine::Color4 c) const {
        stdfs::create_directories((dir_.path() / rel).parent_path());
        ASSERT_TRUE(engine::savePng(engine::Image(w, hgt, c), (dir_.path() / rel).string()));
    }
    // "<base>.xml/.plist/.png" of the critter skeleton, as a relative armature file path.
    std::string writeCritter(const std::string& base = "armature/critter/critter", const char* xml = kCritterXml) {
        write(base + ".xml", xml);
        write(base + ".plist", critterPlist());
        engine::Image atlas(128, 64, {0, 0, 0, 0});
        const engine::Color4 colours[] = {{230, 150, 40, 255}, {250, 210, 90, 255}, {120, 60, 20, 255},
                                          {150, 80, 30, 255}, {40, 200, 90, 255}};
        for (size_t i = 0; i < std::size(kCritterFrames); ++i) {
            auto& f = kCritterFrames[i];
            for (int y = 0; y < f.h; ++y)
                for (int x = f.x; x < f.x + f.w; ++x) atlas.set(x, y, colours[i]);
        }
        stdfs::create_directories((dir_.path() / (base + ".png")).parent_path());
        EXPECT_TRUE(engine::savePng(atlas, (dir_.path() / (base + ".png")).string()));
        return base;
    }
    std::string tempPath(const std::string& rel) const { return (dir_.path() / rel).string(); }

    testing_support::Harness h;
    std::shared_ptr<engine::Scene> scene;
    testing_support::TestFolder dir_;
};

}  // namespace number_test
