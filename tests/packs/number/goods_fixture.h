// The goods game on the harness: the whole counting pack, and the goods game's pictures, skeleton
// and voice written by the test into a temporary folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/image_io.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/goods/layer/MainLayer.h"
#include "support/harness.h"
#include "game_support.h"
#include "number_fixture.h"
#include "support/test_folder.h"

namespace goods_test {

namespace stdfs = std::filesystem;

// The mascot: a figure with a head and a pushing arm; every movement the game plays.
// At 15 frames a second: tingzhi 0.4 s, hi 0.6 s, fang 0.2 s, yiwen 0.6 s, one huxi cycle 0.4 s.
inline const char* kZuzuXml = R"(<skeleton name="bhjm" frameRate="24">
  <armatures>
    <armature name="tcdh">
      <b name="body" x="0" y="0"><d name="zuzu_body.png" pX="0" pY="60"/></b>
      <b name="head" parent="body" x="0" y="140" z="1"><d name="zuzu_head.png"/></b>
      <b name="arm" parent="body" x="60" y="70" z="2"><d name="zuzu_arm.png"/></b>
    </armature>
  </armatures>
  <animations>
    <animation name="tcdh">
      <mov name="tuiche" dr="8" to="0" lp="1"><b name="body"><f y="0" dr="4"/><f y="4" dr="4"/></b></mov>
      <mov name="tingzhi" dr="6" to="0" lp="0"><b name="body"><f rotation="0" dr="3"/><f rotation="-5" dr="3"/></b></mov>
      <mov name="hi" dr="9" to="0" lp="0"><b name="arm"><f rotation="0" dr="4"/><f rotation="-60" dr="5"/></b></mov>
      <mov name="zhi" dr="6" to="0" lp="1"><b name="arm"><f rotation="-30" dr="3"/><f rotation="-40" dr="3"/></b></mov>
      <mov name="fang" dr="3" to="0" lp="0"><b name="arm"><f rotation="-20" dr="2"/><f rotation="0" dr="1"/></b></mov>
      <mov name="huxi" dr="6" to="0" lp="1"><b name="head"><f y="0" dr="3"/><f y="3" dr="3"/></b></mov>
      <mov name="yiwen" dr="9" to="0" lp="0"><b name="head"><f rotation="0" dr="4"/><f rotation="15" dr="5"/></b></mov>
    </animation>
  </animations>
</skeleton>)";

struct Frame {
    const char* name;
    int x, w, h;
    engine::Color4 colour;
};
inline const Frame kZuzuFrames[] = {{"zuzu_body.png", 0, 80, 120, {240, 140, 60, 255}},
                                    {"zuzu_head.png", 80, 70, 60, {250, 210, 150, 255}},
                                    {"zuzu_arm.png", 150, 90, 16, {200, 100, 40, 255}}};

class GoodsGame : public ::testing::Test {
protected:
    // generated: look the pictures up in the build's placeholder tree when it has the goods game's
    // (the screenshot), else in the files written here.
    explicit GoodsGame(host::Settings settings = testing_support::Harness::testSettings(), bool generated = false)
        : h(number_test::wholePack(), settings), dir_("goods") {
        bool useTree = false;
#ifdef TAPLING_ARCHIVE_DIR
        useTree = generated && stdfs::exists(stdfs::path(TAPLING_ARCHIVE_DIR) / "goods/bg/bg.png");
        if (useTree) h.engine().files().addSearchPath(std::string(TAPLING_ARCHIVE_DIR) + "/");
#else
        (void)generated;
#endif
        if (useTree) return;
        writeAssets();
        h.engine().files().addSearchPath(dir_.path().string() + "/");
    }
    void png(const std::string& rel, int w, int hgt, engine::Color4 fill, engine::Color4 border = {0, 0, 0, 0},
             int borderWidth = 0) const {
        engine::Image img(w, hgt, fill);
        for (int y = 0; y < hgt; ++y)
            for (int x = 0; x < w; ++x)
                if (x < borderWidth || y < borderWidth || x >= w - borderWidth || y >= hgt - borderWidth)
                    img.set(x, y, border);
        stdfs::create_directories((dir_.path() / rel).parent_path());
        ASSERT_TRUE(engine::savePng(img, (dir_.path() / rel).string()));
    }
    void write(const std::string& rel, const std::string& text) const { dir_.write(rel, text); }
    // A silent mono WAV of the given length.
    void wav(const std::string& rel, double seconds) const { number_test::writeWav(dir_.path() / rel, seconds); }

    void writeAssets() const {
        png("common/button/back.png", 80, 80, {90, 170, 90, 255}, {40, 90, 40, 255}, 4);
        png("goods/bg/bg.png", 840, 470, {170, 215, 240, 255});
        png("goods/bg/panel.png", 200, 90, {255, 250, 230, 255}, {120, 80, 40, 255}, 4);
        png("shopping/other.png", 760, 200, {190, 140, 90, 255}, {110, 70, 40, 255}, 6);
        png("shopping/fish.png", 760, 420, {150, 190, 210, 255}, {60, 90, 120, 255}, 6);
        for (const char* kind : {"betta", "grouper", "lobster", "puffer", "tropicalfish", "corn", "eggplant", "tomato",
                                 "milk", "egg"}) {
            std::string base = std::string("goods/good/show/") + kind;
            png(base + ".png", 56, 70, {250, 240, 200, 255}, {200, 150, 60, 255}, 3);
            png(base + "_line.png", 56, 70, {0, 0, 0, 0}, {90, 90, 90, 255}, 3);
            png(base + "_light.png", 72, 86, {255, 255, 120, 160});
        }
        for (int n = 1; n <= 10; ++n) {
            png("common/number/goods/" + std::to_string(n) + ".png", 30 + 4 * n, 50, {60, 90, 200, 255});
            png("common/number/frame/" + std::to_string(n) + ".png", 24, 24, {255, 200, 0, 255});
        }
        // The game's particle files: a short burst of soft dots.
        const std::string burst =
            R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>maxParticles</key><real>10</real>)"
            R"(<key>duration</key><real>0.3</real><key>particleLifespan</key><real>0.3</real></dict></plist>)";
        for (const char* file : {"common/particle/itemjump.plist", "fish/particle/framborn.plist",
                                 "common/particle/boom.plist", "common/particle/cycle_star.plist"})
            write(file, burst);
        // The skeleton: an atlas of the three pictures in a row.
        write("armature/goods/zuzu/bhjm.xml", kZuzuXml);
        engine::Image atlas(256, 128, {0, 0, 0, 0});
        for (const auto& f : kZuzuFrames)
            for (int y = 0; y < f.h; ++y)
                for (int x = f.x; x < f.x + f.w; ++x) atlas.set(x, y, f.colour);
        write("armature/goods/zuzu/bhjm.plist", number_test::atlasPlist(kZuzuFrames));
        EXPECT_TRUE(engine::savePng(atlas, (dir_.path() / "armature/goods/zuzu/bhjm.png").string()));
    }

    // Starts the app straight on the goods scene with the record.
    void enterGoods(const std::string& scene, const std::string& kind, int n) {
        h.app().game.startScene = "goods";
        h.app().game.startSceneArgs = number::goodsSceneParams(number::goodsData(scene, kind, n));
        h.start();
        h.frames(1);
        layer = h.findType<number::goods::Main>();
        ASSERT_NE(layer, nullptr) << (h.errors().empty() ? "" : h.errors().front());
    }

    testing_support::Harness h;
    std::shared_ptr<number::goods::Main> layer;

private:
    testing_support::TestFolder dir_;
};

}  // namespace goods_test
