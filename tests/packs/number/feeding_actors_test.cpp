// The feeding games' actors answer their movement events as their tables say: the chick's shuffled
// idle moves and cheer, the hen's idle move and dance sounds, the calf's open mouth and yawn, and
// the dairy cow sitting up, milking and lying back down.
#include <gtest/gtest.h>

#include <set>

#include "packs/number/app/chicken/node/SmallChickenArmature.h"
#include "packs/number/app/cow/node/SmallCowArmature.h"
#include "feeding_fixture.h"

namespace feeding_test {
namespace {

// Calls the actors' movementHandler directly with an event type and movement id, so each reaction
// is checked at once without waiting for real animation. The chicken game only supplies a running
// scene, for the calf and the cow as well.
class FeedingActors : public FeedingGame {
protected:
    FeedingActors() {
        // The files and the start scene have to be in place before h.start() brings the game up.
        useFiles();
        h.app().game.startScene = "chicken";
        h.start();
    }
    // An actor of that class in the running scene (in front of the game), breathing.
    template <class Actor>
    std::shared_ptr<Actor> make(const char* file, const char* armature, const char* first) {
        auto a = std::make_shared<Actor>(number::AnimalArmatureBase::Params{file, armature, std::string(first)});
        // Puts the actor into the running scene, which the cow's test needs for its taps to reach
        // her.
        h.scene()->addChild(a, 0);
        a->setPosition(480, 300);
        a->fnForBreathing();
        return a;
    }
    static std::string movement(const number::FeedActor& a) {
        return a._armature->getAnimation().getCurrentMovementID();
    }
    // The sound ids played since the mark (a count of effects played), those of the given prefix.
    std::vector<std::string> since(size_t mark, const std::string& prefix = "") {
        std::vector<std::string> out;
        auto all = h.audio().effectsPlayed();
        for (size_t i = mark; i < all.size(); ++i) {
            // Cuts the id out of the path, so a path ending in /00805009.mp3 gives 00805009.
            // Without a slash, npos + 1 wraps to 0 and the id starts at the first character.
            auto slash = all[i].rfind('/'), dot = all[i].rfind(".mp3");
            auto id = all[i].substr(slash + 1, dot - slash - 1);
            if (id.starts_with(prefix)) out.push_back(id);
        }
        return out;
    }
    // Take it just before the step under test, so that since() leaves out sounds played earlier.
    size_t mark() { return h.audio().effectsPlayed().size(); }
};

TEST_F(FeedingActors, TheChicksIdleMovesComeFromAShuffledBagOfThree) {
    auto chick = make<number::chicken::SmallChickenArmature>("armature/chicken/lT2", "littlechickxiaoji", "huxi");
    std::vector<std::string> moves;
    for (int i = 0; i < 4; ++i) {
        // One breathing cycle left, so the next loop end reaches zero and triggers an idle move.
        // Without this the random count would decide when.
        chick->setCountMax(1);
        auto m = mark();
        chick->movementHandler(2, "huxi");
        moves.push_back(movement(*chick));
        EXPECT_EQ(since(m).size(), 1u) << "one idle sound";
        // The bag goes 2, 1, 0 over the first three moves. The fourth finds it empty, refills it
        // with three and draws one, leaving 2.
        EXPECT_EQ(chick->standbyLeft(), size_t(i < 3 ? 2 - i : 2)) << "after idle move " << i + 1;
        EXPECT_GE(chick->countMax(), 2);
        EXPECT_LE(chick->countMax(), 3);
        chick->fnForBreathing();
    }
    // The order is random, so the first three draws are compared as a set. Three different names
    // prove that none repeats before the bag is empty.
    EXPECT_EQ(std::set<std::string>(moves.begin(), moves.begin() + 3),
              (std::set<std::string>{"daiji", "daiji2", "daiji3"}));
    // A breathing cycle that does not reach zero plays nothing.
    chick->setCountMax(2);
    auto m = mark();
    chick->movementHandler(2, "huxi");
    EXPECT_EQ(movement(*chick), "huxi");
    EXPECT_TRUE(since(m).empty());
}

TEST_F(FeedingActors, TheChicksFirstDaijiRunsTwoCyclesLaterOnesOneAndItsCheerTwo) {
    auto chick = make<number::chicken::SmallChickenArmature>("armature/chicken/lT2", "littlechickxiaoji", "huxi");
    // The count behind this goes up at each loop end: at 1 the movement goes on, from 2 on it
    // returns to breathing. The later daiji reaches 3 and so stops after a single cycle.
    chick->lPlay("daiji", 0.5, true);
    chick->movementHandler(2, "daiji");
    EXPECT_EQ(movement(*chick), "daiji");
    chick->movementHandler(2, "daiji");
    EXPECT_EQ(movement(*chick), "huxi");
    chick->lPlay("daiji", 0.5, true);
    chick->movementHandler(2, "daiji");
    EXPECT_EQ(movement(*chick), "huxi") << "the cycle count is never reset";
    EXPECT_EQ(chick->standbyACount(), 3);

    chick->fnForHappy();
    // Marked after the cheer has begun, so only the sound of its first loop end is counted. The
    // second loop end returns to breathing.
    auto m = mark();
    chick->movementHandler(2, "kaixin");
    EXPECT_EQ(since(m), (std::vector<std::string>{"00805009"}));
    EXPECT_EQ(movement(*chick), "kaixin");
    chick->movementHandler(2, "kaixin");
    EXPECT_EQ(movement(*chick), "huxi");
    // These movements are played once, so they finish with type 1 and not with the loop event 2.
    for (const char* once : {"daiji2", "daiji3", "chi"}) {
        chick->lPlay(once, 0.5, false);
        chick->movementHandler(1, once);
        EXPECT_EQ(movement(*chick), "huxi") << once;
    }
    chick->fnForEatStandby();
    chick->movementHandler(1, "chidaiji");
    EXPECT_EQ(movement(*chick), "chidaiji") << "the open mouth is held";
}

TEST_F(FeedingActors, TheHenDancesWithASoundAtItsBeginAndEveryCycleAndIdlesNowAndThen) {
    auto hen = make<number::chicken::BigChickenArmature>("armature/chicken/mjdh", "mjdh", "huxi");
    // The wait is random, so only its bounds can be checked: 3 to 10 cycles before the first idle
    // move, 3 to 7 after it.
    EXPECT_GE(hen->countMax(), 3);
    EXPECT_LE(hen->countMax(), 10);
    hen->setCountMax(1);
    auto m = mark();
    hen->movementHandler(2, "huxi");
    EXPECT_EQ(since(m), (std::vector<std::string>{"00805010"}));
    EXPECT_EQ(movement(*hen), "daiji");
    EXPECT_GE(hen->countMax(), 3);
    EXPECT_LE(hen->countMax(), 7);
    hen->movementHandler(1, "daiji");
    EXPECT_EQ(movement(*hen), "huxi");

    hen->fnForHappy();
    m = mark();
    hen->movementHandler(0, "tiaowu");
    hen->movementHandler(2, "tiaowu");
    hen->movementHandler(2, "tiaowu");
    // One sound for the start event and one for each of the two loop ends.
    EXPECT_EQ(since(m), (std::vector<std::string>{"00805012", "00805012", "00805012"}));
    EXPECT_EQ(movement(*hen), "tiaowu");
}

TEST_F(FeedingActors, TheCalfHoldsItsMouthOpenAndYawnsWithoutStoppingItsSound) {
    auto calf = make<number::cow::SmallCowArmature>("armature/cow/littlecow", "xiaoniu", "eat3");
    EXPECT_GE(calf->countMax(), 3);
    EXPECT_LE(calf->countMax(), 10);
    calf->fnForEatBegin();
    // Kept to show below that a different sound has taken its place by the time the calf breathes
    // again.
    int mouth = calf->soundHandle();
    EXPECT_EQ(movement(*calf), "eat");
    // The end of eat leads to eat2, which holds the mouth open until fnForEatEnd closes it with
    // eat3.
    calf->movementHandler(1, "eat");
    EXPECT_EQ(movement(*calf), "eat2");
    calf->fnForEatEnd();
    EXPECT_EQ(movement(*calf), "eat3");
    calf->movementHandler(1, "eat3");
    EXPECT_EQ(movement(*calf), "huxi");

    int chewing = calf->soundHandle();
    EXPECT_NE(chewing, mouth);
    calf->setCountMax(1);
    auto m = mark();
    calf->movementHandler(2, "huxi");
    EXPECT_EQ(since(m), (std::vector<std::string>{"00806004"}));
    EXPECT_EQ(movement(*calf), "daiji");
    // The yawn's sound replaces the stored handle but does not stop the earlier sound, so the old
    // handle is needed to check that one.
    EXPECT_NE(calf->soundHandle(), chewing);
    EXPECT_TRUE(h.audio().isPlaying(chewing)) << "the old sound plays on";
    EXPECT_GE(calf->countMax(), 3);
    EXPECT_LE(calf->countMax(), 7);
    calf->movementHandler(1, "daiji");
    EXPECT_EQ(movement(*calf), "huxi");
}

TEST_F(FeedingActors, TheDairyCowSitsUpOnceMilksEachTapAndLiesBackDownToCheer) {
    auto cow = make<number::cow::BigCowArmature>("armature/cow/bigcow", "nainiu", "daiji");
    engine::Vec2 on = cow->position();
    auto m = mark();
    // The first tap makes her sit up, and the end of each movement leads to the next: sit, jinai,
    // then jinaihuxi, where taps are accepted again.
    h.tap(on.x, on.y);
    EXPECT_EQ(movement(*cow), "sit");
    EXPECT_TRUE(cow->isSet());
    EXPECT_NE(cow->touchState(), engine::TouchState::On) << "no tap until the pail is placed";
    cow->movementHandler(1, "sit");
    EXPECT_EQ(movement(*cow), "jinai");
    cow->movementHandler(0, "jinai");
    // Covers everything since the tap. The prefix keeps only ids beginning with 00806, so other
    // sounds of the running game cannot disturb the list.
    EXPECT_EQ(since(m, "00806"), (std::vector<std::string>{"00806008", "00806009"}));
    cow->movementHandler(1, "jinai");
    EXPECT_EQ(movement(*cow), "jinaihuxi");
    EXPECT_EQ(cow->touchState(), engine::TouchState::On);
    // Even with one cycle left, the seated breathing must not start the idle move that the lying
    // cow below makes from the same count.
    cow->setCountMax(1);
    cow->movementHandler(2, "jinaihuxi");
    EXPECT_EQ(movement(*cow), "jinaihuxi") << "no idle move once seated";

    h.tap(on.x, on.y);
    EXPECT_EQ(movement(*cow), "jinai") << "later taps milk at once";
    cow->movementHandler(1, "jinai");

    // A seated cow does not cheer at once: fanhui plays first, and its end starts happy.
    cow->fnForHappy();
    EXPECT_EQ(movement(*cow), "fanhui");
    cow->movementHandler(1, "fanhui");
    EXPECT_EQ(movement(*cow), "happy");

    // A second cow that has never been tapped, since the first one has already sat up and can no
    // longer show the idle move.
    auto lying = make<number::cow::BigCowArmature>("armature/cow/bigcow", "nainiu", "daiji");
    lying->setCountMax(1);
    m = mark();
    lying->movementHandler(2, "huxi");
    EXPECT_EQ(since(m), (std::vector<std::string>{"00806007"}));
    EXPECT_EQ(movement(*lying), "daiji");
    lying->movementHandler(1, "daiji");
    EXPECT_EQ(movement(*lying), "huxi");
}

}  // namespace
}  // namespace feeding_test
