/*
 * Drives the native ad pacing of the number and vendrapo packs and counts the "showNativeAdImage"
 * calls that reach the native bridge. In the number pack an ad can come from hub renders, finished
 * rewards or 180 seconds of play, and these sources reset one another. The play timer runs on the
 * engine's scheduler, so tests move it with h.advance instead of waiting. Both packs read one
 * shared TIME_OVER flag, which the last test follows from one to the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/scheduler.h"
#include "packs/number/com/NativeAd.h"
#include "packs/vendrapo/com/NativeAd.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Just enough of a pack for h.start(): its first scene is an empty one, so no game code asks for
// ads behind the test's back.
host::PackRegistry emptyPack() {
    host::PackRegistry r;
    r.add("number", [](host::PackDef& p) {
        p.firstScene = "Select";
        p.scenes["Select"] = [](const engine::Value&) { return engine::Node::make<engine::Scene>(); };
    });
    return r;
}

// The default channel and language are a pair for which ads are open. The closed-channel test
// changes one of the two at a time.
host::Settings adSettings(const std::string& channel = "A023", const std::string& lang = "zh") {
    auto s = Harness::testSettings();
    s.channel = channel;
    s.lang = lang;
    return s;
}

// One step of play: a hub render (or one after a return that is not counted), a game of some
// seconds (its layer calls delayCall), or a finished reward.
struct Step {
    enum Kind { Hub, HubNotCounted, Game, Win } kind;
    double seconds = 0;
    // A running total since the start of the case, not the number of ads this step adds.
    int adsAfter;  // native ads asked for so far
};

struct PacingCase {
    const char* label;
    std::vector<Step> steps;
};
void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.label; }

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, AdsComeWhenTheyAreDue) {
    Harness h(emptyPack(), adSettings());
    h.start();
    auto& ad = number::nativeAd(h.app());
    int i = 0;
    for (const auto& s : GetParam().steps) {
        switch (s.kind) {
            case Step::HubNotCounted:
                // With this flag set, twiceSelectShowAd skips its count once and clears the flag.
                // The time check after it still runs, so such a render can show an ad that is due
                // by play time.
                ad.gameplay = true;
                [[fallthrough]];
            case Step::Hub:
                // The count goes first and the time check second. When both are due, the ad from
                // the count also clears the pending time ad, so one render gives one ad and not
                // two.
                ad.twiceSelectShowAd();
                ad.isTimeToShow();
                break;
            case Step::Game:
                ad.delayCall();
                h.advance(s.seconds);
                break;
            case Step::Win: ad.twiceZuZuWin(); break;
        }
        EXPECT_EQ(h.app().nv.count("showNativeAdImage"), s.adsAfter) << "after step " << i;
        ++i;
    }
}

using S = Step;
// Time adds up over games: 100 + 80 reaches 180 and shows an ad even on an uncounted render. A
// time ad also resets the hub count: after 179 + 2 seconds the first render shows one, the next
// counts 1 and the third counts 2 and shows again. An ad from the count restarts the time: the 100
// seconds before it are dropped, then 100 + 79 = 179 is too short and one more second is enough.
// After the second reward's ad, the hub needs three renders instead of two.
INSTANTIATE_TEST_SUITE_P(
    NativeAd, Pacing,
    ::testing::Values(
        PacingCase{"EverySecondHubRender",
                   {{S::Hub, 0, 0}, {S::Hub, 0, 1}, {S::Hub, 0, 1}, {S::Hub, 0, 2}, {S::Hub, 0, 2}, {S::Hub, 0, 3}}},
        PacingCase{"PlayTimeShowsOnTheNextHubRender",
                   {{S::Game, 179, 0}, {S::Game, 2, 0}, {S::Hub, 0, 1}, {S::Hub, 0, 1}, {S::Hub, 0, 2}}},
        PacingCase{"TheTimerKeepsCountingThroughTheHub",
                   {{S::Game, 100, 0}, {S::Hub, 0, 0}, {S::Game, 80, 0}, {S::HubNotCounted, 0, 1}}},
        PacingCase{"TimeAndSecondReturnTogetherGiveOneAd",
                   {{S::Hub, 0, 0}, {S::Game, 200, 0}, {S::Hub, 0, 1}, {S::Hub, 0, 1}, {S::Game, 100, 1}}},
        PacingCase{"AnAdStartsAFreshPlayCount",
                   {{S::Game, 100, 0}, {S::Hub, 0, 0}, {S::Hub, 0, 1}, {S::Game, 100, 1}, {S::HubNotCounted, 0, 1},
                    {S::Game, 79, 1}, {S::HubNotCounted, 0, 1}, {S::Game, 1, 1}, {S::HubNotCounted, 0, 2}}},
        PacingCase{"AfterTheSecondRewardTheHubNeedsThreeRenders",
                   {{S::Win, 0, 0}, {S::Win, 0, 1}, {S::Hub, 0, 1}, {S::Hub, 0, 1}, {S::Hub, 0, 2}}},
        PacingCase{"ARewardClearsAPendingTimeAd", {{S::Game, 180, 0}, {S::Win, 0, 0}, {S::Hub, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NativeAd, ClosedChannelsCountButNeverAskOrTime) {
    // Each pair has one half that closes the ads, the channel in the first and the language in the
    // second, so either alone must be enough.
    for (auto [channel, lang] : {std::pair{"A000", "zh"}, std::pair{"A023", "en"}}) {
        SCOPED_TRACE(std::string(channel) + " " + lang);
        Harness h(emptyPack(), adSettings(channel, lang));
        h.start();
        auto& ad = number::nativeAd(h.app());
        EXPECT_FALSE(ad.isOpen());
        // Taken before delayCall, so an unchanged size proves that no timer was scheduled, not
        // merely that no handle was kept.
        size_t timers = h.engine().scheduler().size();
        ad.delayCall();
        EXPECT_FALSE(ad.delayTime().has_value());
        EXPECT_EQ(h.engine().scheduler().size(), timers);
        ad.twiceSelectShowAd();
        EXPECT_EQ(ad.selectCount, 1);
        ad.twiceSelectShowAd();
        EXPECT_EQ(ad.selectCount, 0) << "the counts reset as if an ad was shown";
        ad.afterMv = true;
        // The flag is used up even though no ad is asked for, so it can't linger until a later
        // call.
        ad.showAdAfterMv();
        EXPECT_FALSE(ad.afterMv);
        EXPECT_EQ(h.app().nv.count("showNativeAdImage"), 0);
    }
}

TEST(NativeAd, ASecondDelayCallChangesNothingAndTheTimerClosesItselfAtTheLimit) {
    Harness h(emptyPack(), adSettings());
    h.start();
    auto& ad = number::nativeAd(h.app());
    ad.delayCall();
    // A copy, because the ad forgets its handle when the timer ends and the scheduler is asked
    // about the old one below.
    auto handle = ad.delayTime();
    ASSERT_TRUE(handle.has_value());
    h.advance(10);
    // A second call must neither restart nor double the timer: the handle stays the same and ten
    // seconds have given ten ticks.
    ad.delayCall();
    EXPECT_EQ(ad.delayTime(), handle);
    EXPECT_EQ(ad.tickCount(), 10);
    // 10 + 170 = 180 seconds, the limit. The timer then sets TIME_OVER, closes itself and gives up
    // its handle.
    h.advance(170);
    EXPECT_TRUE(shared::nativeAdShared(h.app()).TIME_OVER);
    EXPECT_FALSE(ad.delayTime().has_value());
    EXPECT_FALSE(h.engine().scheduler().isOpen(*handle));
    // The gameplay flag skips one count.
    ad.gameplay = true;
    ad.twiceSelectShowAd();
    EXPECT_EQ(ad.selectCount, 0);
    EXPECT_FALSE(ad.gameplay);
}

TEST(VendrapoNativeAd, AFinishedGameShowsOneAdAndItsReturnNone) {
    Harness h(emptyPack(), adSettings());
    h.start();
    auto& ad = vendrapo::nativeAd(h.app());
    auto ads = [&] { return h.app().nv.count("showNativeAdImage"); };
    ad.chooseShowAd();  // the first return is not counted
    EXPECT_EQ(ad.selectCount, 0);
    ad.goodJobShowAd();
    EXPECT_EQ(ads(), 1);
    // The return from a won game clears the won flag and isn't counted, so two more returns are
    // needed before the next ad.
    ad.chooseShowAd();
    EXPECT_EQ(ads(), 1);
    EXPECT_EQ(ad.selectCount, 0);
    EXPECT_FALSE(ad.won);
    ad.chooseShowAd();
    ad.chooseShowAd();
    EXPECT_EQ(ads(), 2) << "two counted returns";
}

TEST(VendrapoNativeAd, EveryPlayShowsAnAdAndVideoAdsNeedTheFlag) {
    Harness h(emptyPack(), adSettings());
    h.start();
    auto& ad = vendrapo::nativeAd(h.app());
    auto ads = [&] { return h.app().nv.count("showNativeAdImage"); };
    // One ad for each call, with the play count back at 0 and SHOW off after each, so no state
    // carries over to the next play.
    for (int i = 1; i <= 3; ++i) {
        ad.showAdAtPlay();
        EXPECT_EQ(ads(), i);
        EXPECT_EQ(ad.playCount, 0);
        EXPECT_EQ(ad.SHOW, false);
    }
    // Without showMv the call does nothing. With it, one ad is shown and the flag is cleared, so
    // each video needs the flag set anew.
    ad.afterMvShowAd();
    EXPECT_EQ(ads(), 3);
    ad.showMv = true;
    ad.afterMvShowAd();
    EXPECT_EQ(ads(), 4);
    EXPECT_FALSE(ad.showMv);
}

TEST(VendrapoNativeAd, TimeOverIsSharedWithTheCountingVariant) {
    Harness h(emptyPack(), adSettings());
    h.start();
    auto& counting = number::nativeAd(h.app());
    auto& writing = vendrapo::nativeAd(h.app());
    counting.delayCall();
    h.advance(180);
    ASSERT_TRUE(shared::nativeAdShared(h.app()).TIME_OVER);
    // The first return isn't counted, so this ad can come from the time flag alone. Showing it
    // clears the shared flag, and the counting variant then finds nothing due.
    writing.chooseShowAd();
    EXPECT_EQ(h.app().nv.count("showNativeAdImage"), 1);
    EXPECT_FALSE(shared::nativeAdShared(h.app()).TIME_OVER);
    counting.isTimeToShow();
    EXPECT_EQ(h.app().nv.count("showNativeAdImage"), 1);
}

}  // namespace
