// The feeding games when things go wrong: odd scene arguments, a missing worm or egg picture and
// a broken skeleton of either animal (they stand in), leaving by the back button in the middle of
// things, and the headless command.
#include <gtest/gtest.h>

#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "feeding_fixture.h"
#include "support/program.h"

namespace feeding_test {
namespace {

// Taps the back button of the scene the node is in.
void pressBack(testing_support::Harness& h, const engine::Node& inScene) {
    auto back = number::buttonLayerOf(inScene).backButton();
    ASSERT_TRUE(back);
    auto box = back->worldBoundingBox();
    h.tap(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

// ---- scene arguments ----

TEST_F(FeedingGame, SceneArgumentsAreIgnored) {
    useFiles();
    fixNumber(h.app().state<number::chicken::ChickenNumberBag>(), 2);
    fixNumber(h.app().state<number::cow::CowNumberBag>(), 4);
    engine::ValueMap junk{{"goodsData", engine::Value(engine::ValueMap{{"number", engine::Value(5)}})},
                          {"number", engine::Value("three")},
                          {"kind", engine::Value(engine::ValueList{engine::Value(1)})}};
    h.app().game.startScene = "chicken";
    h.app().game.startSceneArgs = engine::Value(junk);
    h.start();
    h.frames(1);
    auto chicken = h.findType<number::chicken::Main>();
    ASSERT_TRUE(chicken);
    EXPECT_EQ(chicken->n(), 2);
    EXPECT_EQ(chicken->foods().size(), 2u);
    h.app().game.enterScene("cow", engine::Value(junk));
    h.frames(2);
    auto cow = h.findType<number::cow::Main>();
    ASSERT_TRUE(cow);
    EXPECT_EQ(cow->n(), 4);
    EXPECT_EQ(cow->foods().size(), 4u);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- missing files ----

// The worm picture is missing: one error naming it; the worms stand in as labelled boxes and are
// fed as usual; the back button leads home.
TEST_F(ChickenGame, AMissingWormPictureIsOneErrorAndTheWormsStandIn) {
    useFilesWithout({"chicken/worm.png"});
    enter(3, false);
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors().front().find("chicken/worm.png"), std::string::npos) << h.errors().front();
    for (auto& worm : layer->foods()) EXPECT_TRUE(worm->isStandIn());
    until([&] { return played("008022") > 0; }, 4);
    while (!layer->foods().empty()) dropOnChick();
    EXPECT_EQ(statix("ChickenGrowup"), 1);
    until([&] { return bool(layer->hen()); }, 8);
    EXPECT_TRUE(layer->hen());
    EXPECT_EQ(h.errors().size(), 1u) << h.errors().back();
    pressBack(h, *layer);
    until([&] { return sceneName() == "select"; }, 2);
    EXPECT_EQ(sceneName(), "select");
    EXPECT_EQ(h.errors().size(), 1u) << h.errors().back();
}

// The egg picture is missing: one error; the eggs stand in, the counts and the hand-over go on.
TEST_F(ChickenGame, AMissingEggPictureIsOneErrorAndTheEggsStandIn) {
    useFilesWithout({"chicken/egg.png"});
    enter(2, false);
    growHen();
    for (int k = 1; k <= 2; ++k) {
        h.tap(henPoint().x, henPoint().y);
        until([&] { return int(eggs().size()) == k; }, 2);
        ASSERT_EQ(int(eggs().size()), k);
        EXPECT_EQ(layer->number(), k);
    }
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors().front().find("chicken/egg.png"), std::string::npos) << h.errors().front();
    for (auto& egg : eggs()) EXPECT_TRUE(std::static_pointer_cast<engine::Sprite>(egg)->isStandIn());
    until([&] { return sceneName() == "goods"; }, 7);
    ASSERT_EQ(sceneName(), "goods");
    EXPECT_EQ(number::goods::GoodsDataMange::requireGoodsData(), number::goodsData("chicken", "egg", 2));
    EXPECT_EQ(h.errors().size(), 1u) << h.errors().back();
}

// ---- a broken skeleton ----

struct BrokenSkeleton {
    const char* game;  // "chicken", "cow"
    const char* file;  // the skeleton file, without its extension
    const char* armature;
    bool young;  // the young animal's, else the grown one's
    number_test::Broken broken = number_test::Broken::Missing;
};
void PrintTo(const BrokenSkeleton& c, std::ostream* os) { *os << c.file << " " << brokenName(c.broken); }

class FeedingWithABrokenSkeleton : public FeedingGame, public ::testing::WithParamInterface<BrokenSkeleton> {
protected:
    void enter(int n) {
        const auto& c = GetParam();
        std::vector<std::string> without;
        std::vector<number_test::AssetEdit> edits;
        number_test::breakFile(c.broken, std::string(c.file) + ".xml", without, edits);
        useFilesWithout(without, edits);
        if (std::string(c.game) == "chicken") {
            enterGame<number::chicken::Main, number::chicken::ChickenNumberBag>("chicken", n, false, chicken_);
            feed_ = chicken_;
        } else {
            enterGame<number::cow::Main, number::cow::CowNumberBag>("cow", n, false, cow_);
            feed_ = cow_;
        }
    }
    std::shared_ptr<number::FeedGrownBase> grown() const {
        if (chicken_) return chicken_->hen();
        return cow_->dairyCow();
    }
    // Taps on the grown animal it has taken: eggs begun, pails begun.
    int taken() const { return chicken_ ? chicken_->eggTaps() : cow_->number(); }

    std::shared_ptr<number::FeedLayer> feed_;
    std::shared_ptr<number::chicken::Main> chicken_;
    std::shared_ptr<number::cow::Main> cow_;
};

// The labelled stand-in takes the broken skeleton's part: the young one is fed and grows, the grown
// one gives its goods, and the game hands over to the goods game; nothing else is said.
TEST_P(FeedingWithABrokenSkeleton, TheStandInPlaysItsPartToTheGoodsGame) {
    const auto& c = GetParam();
    constexpr int n = 2;
    enter(n);
    ASSERT_FALSE(h.errors().empty()) << "nothing said about " << c.file;
    EXPECT_NE(h.errors().front().find(std::string("addFile ") + c.file + ":"), std::string::npos) << h.errors().front();
    auto young = feed_->youngAnimal();
    ASSERT_TRUE(young) << "the young animal is left out";
    EXPECT_EQ(young->_armature->isStandIn(), c.young);
    ASSERT_EQ(int(feed_->foods().size()), n);
    until([&] { return played(feed_->setup().hungryVoice) > 0; }, 4);
    ASSERT_EQ(played(feed_->setup().hungryVoice), 1) << "the intro ends";

    while (!feed_->foods().empty()) {
        auto item = feed_->foods().front();
        const size_t left = feed_->foods().size();
        h.tap(item->position().x, item->position().y);
        until([&] { return feed_->foods().size() < left; }, 1);
        ASSERT_LT(feed_->foods().size(), left) << "the food is not taken";
    }
    until([&] { return bool(grown()); }, 10);
    ASSERT_TRUE(grown()) << "it does not grow";
    EXPECT_EQ(grown()->_armature->isStandIn(), !c.young);
    EXPECT_FALSE(feed_->youngAnimal());

    for (int k = 1; k <= n; ++k) {
        until([&] {
            if (taken() < k) {
                auto at = centreOf(*grown());
                h.tap(at.x, at.y);
            }
            return taken() == k;
        }, 5);
        ASSERT_EQ(taken(), k) << "the grown animal takes no tap";
    }
    until([&] { return sceneName() == "goods"; }, 15);
    ASSERT_EQ(sceneName(), "goods");
    EXPECT_EQ(number::goods::GoodsDataMange::requireGoodsData(), number::goodsData(c.game, feed_->setup().kind, n));
    // The file where the game registers it, the stand-in where its animal is made: nothing more.
    ASSERT_EQ(h.errors().size(), 2u) << h.errors().back();
    EXPECT_EQ(h.errors()[1], "armature not found: '" + std::string(c.armature) + "' (is its skeleton file registered?)");
}

std::vector<BrokenSkeleton> brokenSkeletons() {
    const BrokenSkeleton skeletons[] = {{"chicken", "armature/chicken/lT2", "littlechickxiaoji", true},
                                        {"chicken", "armature/chicken/mjdh", "mjdh", false},
                                        {"cow", "armature/cow/littlecow", "xiaoniu", true},
                                        {"cow", "armature/cow/bigcow", "nainiu", false}};
    std::vector<BrokenSkeleton> out;
    for (auto s : skeletons)
        for (auto b : {number_test::Broken::Missing, number_test::Broken::Empty, number_test::Broken::Garbage}) {
            s.broken = b;
            out.push_back(s);
        }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Skeletons, FeedingWithABrokenSkeleton, ::testing::ValuesIn(brokenSkeletons()),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return std::string(c.game) + (c.young ? "Young" : "Grown") + brokenName(c.broken);
                         });

// ---- leaving by the back button ----

struct Leave {
    const char* name;
    bool duringEgg;  // else during the growth
};
void PrintTo(const Leave& l, std::ostream* os) { *os << l.name; }

class ChickenLeave : public ChickenGame, public ::testing::WithParamInterface<Leave> {};

TEST_P(ChickenLeave, NothingCallsIntoTheGoneLayer) {
    enter(2);
    if (GetParam().duringEgg) {
        growHen();
        h.tap(henPoint().x, henPoint().y);
        until([&] { return !eggs().empty(); }, 2);
        ASSERT_FALSE(eggs().empty());
        h.advance(0.2);  // the egg is on its way to its slot
    } else {
        until([&] { return played("008022") > 0; }, 4);
        while (!layer->foods().empty()) dropOnChick();
        h.advance(3);  // the chick cheers; the smoke and the hen are to come
    }
    std::weak_ptr<number::chicken::Main> gone = layer;
    std::weak_ptr<engine::Node> hen = layer->hen();
    std::weak_ptr<engine::Node> chick = layer->youngAnimal();
    auto keep = layer;
    layer.reset();
    pressBack(h, *keep);
    keep.reset();
    until([&] { return sceneName() == "select"; }, 2);
    ASSERT_EQ(sceneName(), "select");
    h.advance(12);
    EXPECT_EQ(sceneName(), "select");
    EXPECT_TRUE(gone.expired()) << "the layer goes with its scene";
    EXPECT_TRUE(hen.expired());
    EXPECT_TRUE(chick.expired());
    EXPECT_EQ(statix("ChickenEgg"), 0);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Moments, ChickenLeave,
                         ::testing::Values(Leave{"Growth", false}, Leave{"EggFlight", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the program, headless ----

struct Headless {
    const char* scene;
    engine::Vec2 animal;  // a point on the young animal's body, design units (y up)
    engine::Vec2 board;   // a point on the board
};
void PrintTo(const Headless& c, std::ostream* os) { *os << c.scene; }

class FeedingProgram : public ::testing::TestWithParam<Headless> {};

TEST_P(FeedingProgram, HeadlessDrawsTheGame) {
    auto c = GetParam();
    auto r = testing_support::runHeadlessShot({"--pack", "number", "--headless", "--seconds", "3", "--scene", c.scene});
    EXPECT_EQ(r.run.status, 0) << r.run.output;
    ASSERT_TRUE(r.image) << r.run.output;
    const auto& img = r.image;
    auto at = [&](engine::Vec2 p) { return img->at(int(p.x), img->height - 1 - int(p.y)); };
    auto grass = at({480, 270});
    for (auto p : {c.animal, c.board}) {
        auto px = at(p);
        EXPECT_GT(std::abs(px.r - grass.r) + std::abs(px.g - grass.g) + std::abs(px.b - grass.b), 40)
            << c.scene << " at " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, FeedingProgram,
                         ::testing::Values(Headless{"chicken", {442, 140}, {800, 200}},
                                           Headless{"cow", {620, 190}, {167, 240}}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace feeding_test
