/*
 * Checks the number pack's set-up and the helpers that rest on it: screen constants, node
 * positioning, callback wrappers, goods records, lazy class lookup and the sound table. Tests that
 * need an app build a Harness of a chosen window size through makeHarness, which can also take a
 * hook that adds modules to the PackDef. Where the pack's globals are read, number::initPack has
 * to run first, either called directly or reached through Harness::start.
 */
#include <gtest/gtest.h>

#include "engine/error.h"
#include "framework/timers.h"
#include "packs/number/app/common/const/LFactory.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/com/soundConfig.h"
#include "support/harness.h"
#include "packs/number/number_fixture.h"

using testing_support::Harness;

namespace {

// The hook is moved on to numberPack, so whatever its lambdas capture by reference must outlive
// the returned harness.
Harness makeHarness(int width, int height, std::function<void(host::PackDef&)> extra = {}) {
    auto s = Harness::testSettings();
    s.width = width;
    s.height = height;
    return Harness(number_test::numberPack(false, std::move(extra)), s);
}

// One window size with the constants expected from it. In the rows below, offsetY is the window's
// height at a width of 960, less 540; lift is half of that, but 0 where the offset is negative.
// For 1024 x 768 the height becomes 720, which gives 180 and 90.
struct ScreenCase {
    int width, height;
    double lift, offsetY;
    bool allowAd;
};
// GoogleTest finds this overload through the argument's type and uses it to show the parameter in
// failure messages.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class NumberLInitScreens : public testing::TestWithParam<ScreenCase> {};

TEST_P(NumberLInitScreens, GlobalsFollowTheScreen) {
    auto c = GetParam();
    auto h = makeHarness(c.width, c.height);
    number::initPack(h.app());
    auto& g = number::globals();
    // Compared with a tolerance because a ratio such as 600 / 540 has no exact double value.
    EXPECT_NEAR(g.consts.L_Y_FACTOR_CORE, c.lift, 1e-9);
    EXPECT_NEAR(g.consts.CONFIG_OFFSETY, c.offsetY, 1e-9);
    EXPECT_EQ(g.consts.IS_LIMIT_ALLOW_AD, c.allowAd);
    // From here to the end of the test the expected values are the same for each screen in the
    // table.
    EXPECT_FALSE(g.isAd);
    EXPECT_FALSE(g.consts.isTV);
    EXPECT_EQ(g.consts.LEVEl_MAx, 45);
    EXPECT_FALSE(number::isL_DEBUG());
}

INSTANTIATE_TEST_SUITE_P(Screens, NumberLInitScreens,
                         testing::Values(ScreenCase{960, 540, 0, 0, true},      // 16:9
                                         ScreenCase{1920, 1080, 0, 0, true},    // 16:9, other pixels
                                         ScreenCase{960, 600, 30, 60, false},   // 16:10: exactly 60
                                         ScreenCase{960, 640, 50, 100, false},  // 3:2
                                         ScreenCase{960, 720, 90, 180, false},  // 4:3
                                         ScreenCase{1024, 768, 90, 180, false},
                                         ScreenCase{960, 480, 0, -60, true},    // 2:1 (wider: 1080 x 540)
                                         ScreenCase{960, 675, 67.5, 135, false}),
                         [](const auto& info) {
                             // This becomes part of the test's name. Names must be unique within
                             // the suite, so two rows with the same width and height would clash.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The lift at this size is 67.5, so writing y 200 stores 267.5 and writing y 20 stores 87.5; x is
// left alone.
TEST(NumberLInit, CpLiftsYAndReadsWithoutMoving) {
    auto h = makeHarness(960, 675);  // Y_FACTOR 1.25
    number::initPack(h.app());
    auto node = engine::Node::make();
    number::cp(*node, 100, 200);
    EXPECT_DOUBLE_EQ(node->px(), 100);
    EXPECT_DOUBLE_EQ(node->py(), 267.5);
    // Reading returns the stored position with the lift still in it. Passing the result back to
    // the writing form would lift it a second time, from 267.5 to 335.
    auto at = number::cp(*node);
    EXPECT_DOUBLE_EQ(at.x, 100);
    EXPECT_DOUBLE_EQ(at.y, 267.5);
    EXPECT_DOUBLE_EQ(node->py(), 267.5);
    number::cp(*node, engine::Vec2{10, 20});
    EXPECT_DOUBLE_EQ(node->py(), 87.5);
    // chains like p
    EXPECT_EQ(&number::cp(*node, 1, 2).z(5), node.get());
}

TEST(NumberLInit, SetUpRunsOnceAndIsNeededFirst) {
    auto h = makeHarness(960, 720);
    // Without a set-up the globals raise a script error instead of handing out defaults.
    EXPECT_THROW(number::globals(), engine::ScriptError);
    number::initPack(h.app());
    EXPECT_EQ(number::globals().loaded.front(), "app.common.const.LStruct");
    EXPECT_EQ(number::globals().loaded.back(), "com.LStatix");
    h.app().globals.Y_FACTOR = 3;  // a later change of the host's globals defines nothing new
    number::initPack(h.app());
    // The lift still belongs to the 960 x 720 screen, and the list of loaded modules has not grown
    // through the second initPack.
    EXPECT_DOUBLE_EQ(number::globals().consts.L_Y_FACTOR_CORE, 90);
    EXPECT_EQ(number::globals().loaded.size(), 6u);
}

TEST(NumberLInit, StartupRunsTheSetUp) {
    auto h = makeHarness(960, 720);
    h.start();  // no hub layer yet: the scene fails, the set-up has run
    EXPECT_TRUE(number::globalsOf(h.app()).ready);
    // Stops the test here if no error was recorded, since front() on an empty list is undefined.
    ASSERT_FALSE(h.errors().empty());
    EXPECT_EQ(h.errors().front(), "scene select is not built yet");
}

struct Taker {
    std::vector<int> got;
    void take(int v) { got.push_back(v); }
};

class TakerNode : public engine::Node {
public:
    std::vector<std::string> got;
    void take(std::string v) { got.push_back(std::move(v)); }
};

TEST(NumberLInit, ZhandlerHandsTheStoredValueWhateverTheCaller) {
    auto h = makeHarness(960, 540);
    auto taker = std::make_shared<Taker>();
    // The timer passes a double to its callback, and the handler has to accept and drop it; take
    // gets the stored 7.
    int timer = qx::SC::open(std::function<void(double)>(number::zhandler(taker, &Taker::take, 7)), 0.1);
    h.advance(0.55);
    qx::SC::close(timer);
    // A 0.1 s timer has room for five calls in 0.55 s. Asking for four leaves slack for the
    // rounding to whole frames.
    ASSERT_GE(taker->got.size(), 4u);
    for (int v : taker->got) EXPECT_EQ(v, 7);

    std::vector<std::string> inLine;
    // The same wrapper is called with no arguments and then with two unrelated ones; both calls
    // must hand over the stored "x".
    auto fn = number::zhandlerInLine([&](const std::string& s) { inLine.push_back(s); }, std::string("x"));
    fn();
    fn(1.5, "ignored");
    EXPECT_EQ(inLine, (std::vector<std::string>{"x", "x"}));
}

TEST(NumberLInit, ZhandlerOnANodeThatIsGoneDoesNothing) {
    auto h = makeHarness(960, 540);
    auto node = std::make_shared<TakerNode>();
    // The handler is given a plain pointer, so node stays the only owner the test itself holds,
    // and the reset below lets the node go.
    std::function<void()> fn = number::zhandler(node.get(), &TakerNode::take, std::string("hi"));
    fn();
    EXPECT_EQ(node->got.size(), 1u);
    node.reset();
    fn();  // no crash, no call
}

TEST(NumberLInit, GoodsDataRoundTripsThroughSceneParameters) {
    auto h = makeHarness(960, 540);
    auto record = number::goodsData("fish", "betta", 7);
    auto params = number::goodsSceneParams(record);
    auto back = number::goodsDataFrom(params["goodsData"]);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    // The record travels as a nested map with one entry for each of its three fields.
    EXPECT_EQ(params["goodsData"].asMap().size(), 3u);
    // A number that is not whole makes the entire record unreadable: the result is empty, not a
    // record with 2 in it. A value that is no map is turned down in the same way.
    engine::Value half = engine::ValueMap{{"sceneName", "cow"}, {"kind", "milk"}, {"number", 2.5}};
    EXPECT_FALSE(number::goodsDataFrom(half));
    EXPECT_FALSE(number::goodsDataFrom(engine::Value("goods")));
}

TEST(NumberLInit, FactoryFindsClassesLazilyByKey) {
    // Declared before the harness so that it is destroyed after it; the module lambdas hold a
    // reference to it.
    int made = 0;
    auto h = makeHarness(960, 540, [&made](host::PackDef& def) {
        def.modules["app.select.node.SelectAnimalArmature"] = [&made](const engine::Value&) {
            ++made;
            return engine::Node::make();
        };
        def.modules["app.select.node.SelectAnimalSmallChicken"] = [](const engine::Value&) {
            return engine::Node::make();
        };
    });
    auto chicken = number::LFactory::createSelectAnimal("chicken");
    auto cow = number::LFactory::createSelectAnimal("cow");
    auto chick = number::LFactory::createSelectAnimal("smallchicken");
    ASSERT_TRUE(chicken && cow && chick);
    // Two animals served by the same module compare equal, so the handle stands for the class and
    // not for the key it was found by.
    EXPECT_EQ(*chicken, *cow);
    EXPECT_EQ(chicken->module, "app.select.node.SelectAnimalArmature");
    EXPECT_NE(*chicken, *chick);
    EXPECT_EQ(made, 0);  // finding the class makes nothing
    EXPECT_TRUE(chicken->create());
    EXPECT_EQ(made, 1);
    // A key the factory does not know gives an empty result, in contrast to the script error for a
    // known key without a module.
    EXPECT_FALSE(number::LFactory::createSelectAnimal("horse"));
    EXPECT_FALSE(number::LFactory::createFishByType("shark"));
    // a known key whose module is not there yet
    EXPECT_THROW(number::LFactory::createFishByType("obj"), engine::ScriptError);
    EXPECT_THROW(number::LFactory::createPlantToolPath("kettle"), engine::ScriptError);
}

TEST(NumberLInit, SoundConfigMapsEachIdToItself) {
    const auto& table = number::soundConfig();
    std::vector<std::string> keys;
    for (auto& [k, v] : table) {
        EXPECT_EQ(k, v);
        keys.push_back(k);
    }
    // Comparing the whole list fixes the order of iteration as well as the set of ids, so adding
    // an id means extending this list.
    EXPECT_EQ(keys, (std::vector<std::string>{"008019", "008020", "008021", "008029", "008030", "008031", "008032",
                                              "008033"}));
}

}  // namespace
