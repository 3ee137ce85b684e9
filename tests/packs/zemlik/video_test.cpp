// The welcome page's video switch: from the channel config, the video button beside Play, and
// where a tap on it leads by language and channel.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/label.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/zemlik_fixture.h"

namespace {

using zemlik::gameplay::Main;
using zemlik_test::ZemlikGame;

// The switch is written as text even when it is off, so the off case tests a present key holding
// "false", not a missing one.
host::Settings withVideo(const std::string& lang, const std::string& channel, const char* mvState = "true") {
    auto s = zemlik_test::zemlikSettings(lang);
    s.channel = channel;
    s.channelConfig["mv_state"] = mvState;
    return s;
}

class Video : public ZemlikGame {
protected:
    explicit Video(host::Settings s = withVideo("en", "A000")) : ZemlikGame(std::move(s)) {}
    std::shared_ptr<Main> page() const { return h.findType<Main>(); }
    int videoLists() { return h.app().nv.count("playVideoList"); }
    // Page timings come back as "+page" and "-page", so a bare id matches events only.
    int events(const std::string& id) const {
        auto all = analytics();
        return int(std::count(all.begin(), all.end(), id));
    }
};

TEST_F(Video, OnPutsPlayLeftOfTheVideoButtonWhoseWobbleStartsLater) {
    start();
    auto p = page();
    ASSERT_TRUE(p->MVBtn());
    EXPECT_EQ(p->playBtn()->position(), engine::Vec2(365, 40));
    EXPECT_EQ(p->MVBtn()->position(), engine::Vec2(645, 40));
    EXPECT_EQ(p->MVBtn()->anchor(), engine::Vec2(0.5, 0));
    bool playWobbled = false, videoStill = true;
    // With the one frame start() steps, the loop ends at frame 111, or 1.85 s; the later 0.3 s
    // adds 18 frames and ends at 2.15 s, just past the video button's start.
    for (int f = 0; f < 110; ++f) {  // under 2 s
        h.frames(1);
        // Both flags gather over the whole loop, since a wobbling button can pass through scale
        // 1.0 in a single frame.
        playWobbled = playWobbled || p->playBtn()->scaleX() != 1.0;
        videoStill = videoStill && p->MVBtn()->scaleX() == 1.0;
    }
    EXPECT_TRUE(playWobbled);
    EXPECT_TRUE(videoStill);
    h.advance(0.3);
    EXPECT_NE(p->MVBtn()->scaleX(), 1.0) << "wobbling from 2 s";
}

TEST_F(Video, OnAnEnglishDeviceATapSendsTheEventAndEntersMovie) {
    start();
    h.advance(0.6);
    // Drops what startup and the wait recorded, so the counts below belong to the taps alone.
    clearRecords();
    tapNode(page()->MVBtn());
    EXPECT_EQ(played(Main::kTitleSound), 1);
    // A tap takes two frames, so this one lands while the first squash is still running; had Play
    // answered, the title sound would count 2.
    tapNode(page()->playBtn());  // Play ignores taps while the video squash runs
    EXPECT_EQ(played(Main::kTitleSound), 1);
    h.advance(0.3);
    EXPECT_EQ(events("kpt002"), 1);
    EXPECT_EQ(sceneName(), "movie");
    EXPECT_EQ(videoLists(), 0);
    auto label = std::dynamic_pointer_cast<engine::Label>(h.find("standIn.label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "The movie scene would start here.");
}

TEST_F(Video, OncePlayIsTappedTheVideoButtonIgnoresTaps) {
    start();
    h.advance(0.6);
    clearRecords();
    tapNode(page()->playBtn());
    // The reverse order of the test above: an answer here would show as a second title sound and a
    // kpt002 event.
    tapNode(page()->MVBtn());
    EXPECT_EQ(played(Main::kTitleSound), 1);
    h.advance(0.3);
    EXPECT_EQ(sceneName(), "choose");
    EXPECT_EQ(events("kpt002"), 0);
}

struct Channel {
    const char* lang;
    const char* channel;
    bool list;  // the native video list, else the "movie" scene
};
// GoogleTest finds this by argument-dependent lookup to name the parameter in failures, so it must
// stay in the namespace of Channel.
void PrintTo(const Channel& c, std::ostream* os) { *os << c.lang << " " << c.channel; }

class VideoByChannel : public Video, public ::testing::WithParamInterface<Channel> {
protected:
    VideoByChannel() : Video(withVideo(GetParam().lang, GetParam().channel)) {}
};

TEST_P(VideoByChannel, SimplifiedChineseOpensTheListAndStaysUnlessTheChannelForbidsIt) {
    start();
    h.advance(0.6);
    clearRecords();
    // The second tap proves that the page still answers after the list was opened. Records are not
    // cleared between taps, so the expected counts equal the tap number. Without the list the page
    // is gone after one tap, hence the break.
    for (int tap = 1; tap <= 2; ++tap) {
        tapNode(page()->MVBtn());
        h.advance(0.3);
        if (!GetParam().list) break;
        EXPECT_EQ(events("kpt002"), tap);
        // Fatal on purpose: back() on the next line needs at least one recorded call.
        ASSERT_EQ(videoLists(), tap);
        EXPECT_EQ(h.app().nv.calls().back().args, (engine::Value(engine::ValueMap{{"packageName", Main::kVideoPackage}})));
        EXPECT_EQ(sceneName(), "gameplay") << "the page stays and answers";
    }
    if (!GetParam().list) {
        EXPECT_EQ(events("kpt002"), 1);
        EXPECT_EQ(videoLists(), 0);
        EXPECT_EQ(sceneName(), "movie");
    }
}

// Each row without the list differs from the first in one field, channel or language, so a failure
// points to that condition.
INSTANTIATE_TEST_SUITE_P(Devices, VideoByChannel,
                         ::testing::Values(Channel{"zh", "A000", true}, Channel{"zh", "A005", false},
                                           Channel{"zht", "A000", false}, Channel{"en", "A000", false}),
                         [](const auto& info) { return std::string(info.param.lang) + "_" + info.param.channel; });

class VideoOff : public Video {
protected:
    // The same language and channel open the list when the switch is on, so a missing button can
    // come only from the switch.
    VideoOff() : Video(withVideo("zh", "A000", "false")) {}
};

TEST_F(VideoOff, AFalseSwitchLeavesPlayAlone) {
    start();
    EXPECT_FALSE(page()->MVBtn());
    EXPECT_EQ(page()->playBtn()->position(), engine::Vec2(520, 40));
    EXPECT_FALSE(zemlik::isMvVisit());
}

}  // namespace
