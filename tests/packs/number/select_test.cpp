// The counting pack's hub played through its touch surface: the touch block, both ways into a
// game, the flash cycle, the ad pacing per render, and a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/image_io.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "host/app.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "packs/number/app/chicken/layer/MainLayer.h"
#include "packs/number/app/cow/layer/MainLayer.h"
#include "packs/number/app/plant/layer/MainLayer.h"
#include "packs/number/app/fish/layer/MainLayer.h"
#include "packs/number/app/select/config/SelectConfig.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "packs/number/app/select/node/SelectAnimalSmallChicken.h"
#include "packs/number/app/select/register_select.h"
#include "packs/number/app/standin/StandInLayer.h"
#include "packs/number/com/NativeAd.h"
#include "packs/number/register.h"
#include "packs/number/skeleton_origin.h"
#include "support/harness.h"
#include "support/screenshots.h"
#include "asset_tree.h"
#include "game_support.h"

namespace {

namespace stdfs = std::filesystem;
using number::select::Main;
using number_test::centreOf;

// The fixed seed makes the hub's random flash picks repeat from run to run, so tests that follow
// the picks give the same result each time. The default size is the 960 x 540 design size.
host::Settings hubSettings(int width = 960, int height = 540, uint32_t seed = 20261231) {
    auto s = testing_support::Harness::testSettings();
    s.pack = "number";
    s.width = width;
    s.height = height;
    s.seed = seed;
    return s;
}

// The hub's pictures, skeletons and sounds come from the generated placeholder tree of the build.
struct HubFiles {
    // Has to run before the harness starts, because start() already builds the hub from these
    // files. The two files checked, one picture and one skeleton, stand for the whole tree. EXPECT
    // is used because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    explicit HubFiles(testing_support::Harness& h) {
#ifdef TAPLING_ARCHIVE_DIR
        h.engine().files().addSearchPath(TAPLING_ARCHIVE_DIR "/");
#endif
        for (const char* f : {number::select::kBackground, "armature/select/lT.xml"})
            EXPECT_TRUE(h.engine().files().exists(f)) << f << " is missing: is the asset tree generated?";
    }
};

// Each test calls start() itself, so derived fixtures can first hand in other settings or packs. h
// is declared before files because members are built in that order and HubFiles needs a finished
// harness.
class Hub : public ::testing::Test {
protected:
    explicit Hub(host::Settings settings = hubSettings(), host::PackRegistry packs = number_test::wholePack())
        : h(std::move(packs), std::move(settings)), files(h) {}

    void start() {
        h.start();
        ASSERT_TRUE(h.errors().empty()) << h.errors().front();
        ASSERT_EQ(sceneName(), "select");
    }
    std::string sceneName() const { return h.scene() ? h.scene()->sceneName : ""; }
    std::shared_ptr<Main> hub() const { return h.findType<Main>(); }
    // Usable only while the hub runs: hub() is null in another scene, and at() throws for a key
    // that is not a building. A test that needs a building after a tap has led away must look it
    // up before the switch.
    std::shared_ptr<number::select::BuildingNode> building(const std::string& key) const {
        return hub()->buildings().at(key);
    }
    void tapNode(const engine::Node& n) {
        auto c = centreOf(n);
        h.tap(c.x, c.y);
    }
    // The cast is unchecked, so the running scene must be a NumberScene. It yields the buttons of
    // whichever scene runs now, which after a switch are no longer the hub's; keepButtons() taken
    // beforehand serves for that.
    number::ButtonLayer& buttons() const {
        return static_cast<number::NumberScene&>(*h.scene()).getButtonLayer();
    }
    // Kept alive past a scene switch, so counts can be read after the hub has gone.
    std::shared_ptr<number::ButtonLayer> keepButtons() const {
        return std::dynamic_pointer_cast<number::ButtonLayer>(buttons().ptr());
    }
    int effectCount(const std::string& id) const {
        auto& calls = const_cast<testing_support::Harness&>(h).audio().calls();
        return int(std::count_if(calls.begin(), calls.end(), [&](auto& c) {
            return c.op == "effect" && c.path.find(id) != std::string::npos;
        }));
    }

    testing_support::Harness h;
    HubFiles files;
};

TEST_F(Hub, BuildsTheYardWithItsMusic) {
    start();
    auto layer = hub();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->parent(), h.scene()) << "the content layer is a direct child of the hub scene";
    EXPECT_EQ(layer->buildings().size(), 5u);
    EXPECT_EQ(layer->uis().size(), 5u);
    for (auto key : number::select::kBuildingKeys) {
        auto b = building(std::string(key));
        EXPECT_EQ(b->sceneName(), key);
        EXPECT_EQ(b->_id, key);
        EXPECT_EQ(b->shownImage(), number::select::buildingImage(key));
        EXPECT_EQ(layer->uis().at(std::string(key))->localZ(), 1000);
    }
    // The yard stacks by these numbers: the plant building at 99, the corn at 100 so that it shows
    // in front of it, and the signboards at 1000 above them both.
    EXPECT_EQ(building("plant")->localZ(), 99);

    auto animals = h.findAll([](engine::Node& n) { return dynamic_cast<number::AnimalArmatureBase*>(&n) != nullptr; });
    // Ten is the cow, the hen, zuzu, the corn and six chicks. Their touch stays off, and their
    // movement is already playing when the hub has started.
    ASSERT_EQ(animals.size(), 10u);
    int chicks = 0;
    for (auto& a : animals) {
        chicks += dynamic_cast<number::select::SelectAnimalSmallChicken*>(a.get()) != nullptr;
        EXPECT_EQ(a->touchState(), engine::TouchState::Off) << a->name();
        EXPECT_TRUE(static_cast<number::AnimalArmatureBase&>(*a)._armature->getAnimation().isPlaying()) << a->name();
    }
    EXPECT_EQ(chicks, 6);
    auto corn = h.find("select.animal.10.corn");
    ASSERT_TRUE(corn);
    EXPECT_EQ(corn->localZ(), 100);
    EXPECT_DOUBLE_EQ(corn->scaleX(), 0.78);

    EXPECT_NE(h.audio().music().find("00800001"), std::string::npos);
    EXPECT_TRUE(h.errors().empty());
}

// The names of the hub's nodes, in tree order, a second into the hub.
std::vector<std::string> builtHub(testing_support::Harness& h) {
    h.start();
    // 1.05 s passes the hub's one-second touch block, so the caller can tap straight away, and
    // stays well short of the first flash at about 5 s.
    h.advance(1.05);
    std::vector<std::string> names;
    for (auto& n : h.findAll([](engine::Node& n) { return !n.name().empty(); })) names.push_back(n->name());
    return names;
}

// The hen's skeleton without its movements: the hub is built whole all the same (the animals after
// the hen, the signboards), the error is said once, and a signboard leads on.
TEST(HubLackingMovements, TheHenWithoutItsMovementsLeavesTheHubWhole) {
    // The first harness lives in its own block so that it is gone before the second starts. Its
    // node names are the yardstick: comparing the whole ordered list catches an animal or
    // signboard dropped after the hen, not just the hen herself.
    std::vector<std::string> intact;
    {
        testing_support::Harness h(number_test::wholePack(), hubSettings());
        HubFiles files(h);
        intact = builtHub(h);
        ASSERT_TRUE(h.errors().empty()) << h.errors().front();
    }
    testing_support::Harness h(number_test::wholePack(), hubSettings());
    number_test::AssetTree tree(h, "hub", {}, {{"armature/select/hen.xml", number_test::withoutMovements}});
    EXPECT_EQ(builtHub(h), intact);
    auto layer = h.findType<Main>();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->uis().size(), 5u);
    auto hen = std::dynamic_pointer_cast<number::AnimalArmatureBase>(h.find("select.animal.5.chicken"));
    ASSERT_TRUE(hen);
    EXPECT_EQ(hen->_armature->getAnimation().getMovementCount(), 0) << "the movements are still there";
    h.advance(3);  // the idle movement asked for again at each end
    // Compared as a whole list, so a second copy of the message would fail: the 3 s of repeated
    // requests must add nothing. The clock then stands near 4.05 s, past the touch block, and the
    // signboard can be tapped.
    EXPECT_EQ(h.errors(), std::vector<std::string>{"armature 'muji' has no movement 'hen'"});
    auto c = centreOf(*layer->uis().at("cow"));
    h.tap(c.x, c.y);
    h.advance(0.3);
    ASSERT_TRUE(h.scene());
    EXPECT_EQ(h.scene()->sceneName, "cow");
}

// The design area is centred on wide screens (X_OFFSET) and lifted on tall ones (cp); the fish pond
// keeps to the left edge. The rows are the layout's numbers written out, not the code's table.
struct ScreenCase {
    const char* name;
    int width, height;
    double xOffset, lift;
};
void PrintTo(const ScreenCase& s, std::ostream* os) { *os << s.name; }
class HubScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(HubScreens, PlacesBuildingsSignsAndAnimals) {
    auto sc = GetParam();
    testing_support::Harness h(number_test::wholePack(), hubSettings(sc.width, sc.height));
    HubFiles files(h);
    h.start();
    ASSERT_TRUE(h.errors().empty()) << h.errors().front();
    auto layer = h.findType<Main>();
    ASSERT_TRUE(layer);
    auto near = [](engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; };
    struct Row {
        const char* key;
        double x, y;
        bool moves;
        int z;
    };
    const Row buildings[] = {{"chicken", 849, 116, true, 0}, {"cow", 472, 213, true, 0}, {"plant", 154, 85, true, 99},
                             {"fish", 163, 341, false, 0},   {"shopping", 745, 403, true, 0}};
    const Row signs[] = {{"chicken", 710, 126, true, 1000}, {"cow", 473, 344, true, 1000}, {"fish", 261, 319, false, 1000},
                         {"plant", 268, 124, true, 1000},   {"shopping", 736, 285, true, 1000}};
    for (const auto& b : buildings) {
        auto node = layer->buildings().at(b.key);
        // The sideways shift applies to rows with moves set, the lift to all of them. The cow at
        // 472, 213 belongs at 632, 213 on the wide screen and at 472, 303 on the tall one, while
        // the fish stays at x 163 on both.
        EXPECT_TRUE(near(node->position(), {b.x + (b.moves ? sc.xOffset : 0), b.y + sc.lift})) << b.key;
        EXPECT_EQ(node->localZ(), b.z) << b.key;
        EXPECT_DOUBLE_EQ(node->scaleX(), 1.0) << b.key;
    }
    for (const auto& s : signs) {
        auto node = layer->uis().at(s.key);
        EXPECT_TRUE(near(node->position(), {s.x + (s.moves ? sc.xOffset : 0), s.y + sc.lift})) << s.key;
        EXPECT_EQ(node->localZ(), s.z) << s.key;
        EXPECT_DOUBLE_EQ(node->scaleX(), 1.0) << s.key;
        EXPECT_DOUBLE_EQ(node->scaleY(), 1.0) << s.key;
    }
    // One building's two pictures by their full paths.
    auto cow = layer->buildings().at("cow");
    EXPECT_EQ(cow->shownImage(), "select/building/cow2.png");
    cow->changeToWhiteSide();
    EXPECT_EQ(cow->shownImage(), "select/building/cow1.png");
    cow->changeToNullSide();
    EXPECT_EQ(cow->shownImage(), "select/building/cow2.png");
    // The hen is added without a z of its own: it keeps the order it was added with, between the
    // chicks made before and after it.
    auto hen = h.find("select.animal.5.chicken");
    ASSERT_TRUE(hen);
    EXPECT_EQ(hen->localZ(), 0);
    auto& kids = layer->children();
    // Gives the place of a child in the layer's list. Children of equal z keep the order in which
    // they were added, so the hen, at z 0 like the chicks, has to stand between animals 4 and 6.
    auto at = [&](const char* name) {
        return std::find_if(kids.begin(), kids.end(), [&](auto& c) { return c->name() == name; }) - kids.begin();
    };
    EXPECT_LT(at("select.animal.4.smallchicken"), at("select.animal.5.chicken"));
    EXPECT_LT(at("select.animal.5.chicken"), at("select.animal.6.smallchicken"));
    auto zuzu = h.find("select.animal.9.zuzu");
    ASSERT_TRUE(zuzu);
    EXPECT_TRUE(near(zuzu->position(), {128, 382 + sc.lift}));
    auto bg = h.find("select.bg");
    ASSERT_TRUE(bg);
    EXPECT_TRUE(near(bg->position(), {h.app().globals.V_w / 2, 270 + sc.lift}));
    EXPECT_DOUBLE_EQ(bg->scaleX(), 1.15);
}

// Half the extra size becomes the shift: (1280 - 960) / 2 = 160 and (720 - 540) / 2 = 90. The
// lambda turns the names into test name suffixes, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, HubScreens,
                         ::testing::Values(ScreenCase{"design", 960, 540, 0, 0}, ScreenCase{"wide", 1280, 540, 160, 0},
                                           ScreenCase{"tall", 960, 720, 0, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// One flash, frame by frame from the first: three rounds of white edge and plain picture, 0.2 s
// each (1.2 s in all), while the signboard squashes to 1.3 x 0.7 at 0.15 s, is round again at
// 0.3 s, stretches to 1.2 x 0.8 at 0.5 s and is round again at 0.7 s.
TEST_F(Hub, AFlashBlinksThreeTimesWhileItsSignboardSquashes) {
    start();
    auto layer = hub();
    h.advance(4.9);
    ASSERT_FALSE(layer->lastBuild());
    // The flash starts a little after 4.9 s, so single frames are stepped until lastBuild() is
    // set, at most 30 of them (0.5 s). That frame becomes sample 0, which frees the checks below
    // from the exact start time.
    int f0 = 0;
    while (!layer->lastBuild() && f0 < 30) h.frames(1), ++f0;
    ASSERT_TRUE(layer->lastBuild());
    auto b = building(*layer->lastBuild());
    auto sign = layer->uis().at(*layer->lastBuild());
    struct Sample {
        bool white;
        double sx, sy;
    };
    std::vector<Sample> s;  // s[i]: i frames after the flash began
    // Sample 0 is taken before stepping; 90 further frames cover 1.5 s, which leaves 0.3 s after
    // the 1.2 s of blinking to see that it has stopped.
    for (int i = 0; i <= 90; ++i) {
        if (i) h.frames(1);
        s.push_back({b->shownImage() == number::select::buildingWhiteImage(b->_id), sign->scaleX(), sign->scaleY()});
    }
    // White for 12 frames, plain for 12, three times; then plain.
    for (int i = 0; i <= 90; ++i) {
        // A phase is 12 frames, or 0.2 s. Frame 30 is in phase 2, even and below 6, so white;
        // frame 42 is in phase 3, so plain; frame 80 is in phase 6, after the last round, and
        // plain as well.
        int phase = i / 12;
        if (i % 12 == 0 || i % 12 == 11) continue;  // a frame either side of each change
        EXPECT_EQ(s[i].white, phase < 6 && phase % 2 == 0) << "frame " << i;
    }
    auto peak = [&](int from, int to) {
        int best = from;
        for (int i = from; i <= to; ++i)
            if (s[i].sx > s[best].sx) best = i;
        return best;
    };
    // Each range holds one swing of the signboard: frames 0 to 18 are the first 0.3 s, and 19 to
    // 42 run on to 0.7 s. The peaks belong at 0.15 x 60 = 9 and 0.5 x 60 = 30.
    int p1 = peak(0, 18), p2 = peak(19, 42);
    EXPECT_NEAR(p1, 9, 1);
    // The peak may fall between two sampled frames, so the tolerance is about one frame's change:
    // 0.3 over 9 frames is 0.033, and for the second stretch 0.2 over 12 frames is 0.017, hence
    // 0.02 there.
    EXPECT_NEAR(s[p1].sx, 1.3, 0.035);
    EXPECT_NEAR(s[p1].sy, 0.7, 0.035);
    EXPECT_NEAR(s[18].sx, 1.0, 0.035);
    EXPECT_NEAR(s[18].sy, 1.0, 0.035);
    EXPECT_NEAR(p2, 30, 1);
    EXPECT_NEAR(s[p2].sx, 1.2, 0.02);
    EXPECT_NEAR(s[p2].sy, 0.8, 0.02);
    for (int i = 43; i <= 90; ++i) {
        EXPECT_DOUBLE_EQ(s[i].sx, 1.0) << "frame " << i;
        EXPECT_DOUBLE_EQ(s[i].sy, 1.0) << "frame " << i;
    }
}

TEST_F(Hub, TakesNoTouchDuringItsFirstSecond) {
    start();
    tapNode(*building("cow"));
    tapNode(*hub()->uis().at("fish"));
    h.advance(0.5);
    EXPECT_EQ(sceneName(), "select");
    // canTouch() is the flag that a taken building tap clears, so true here means the tap was
    // ignored; it does not mean that the hub is open, which touchState() tells. The 0.5 s is
    // longer than the 0.2 s a taken tap needs to switch scenes.
    EXPECT_TRUE(hub()->canTouch());
    EXPECT_EQ(building("cow")->shownImage(), number::select::buildingImage("cow"));
    EXPECT_DOUBLE_EQ(hub()->uis().at("fish")->scaleX(), 1.0) << "a blocked signboard does not shrink";
    EXPECT_EQ(buttons().releaseTexCount(), 0);
}

// The block ends 1 s after the hub renders: a building tapped just before takes nothing, one
// tapped just after opens its game.
TEST_F(Hub, TheTouchBlockEndsAtOneSecond) {
    start();
    // 60 frames make the second. At 56 the layer is still Off; the tap and the two frames after it
    // bring the clock to the point where it reads On.
    h.frames(60 - 4);
    EXPECT_EQ(hub()->touchState(), engine::TouchState::Off);
    tapNode(*building("cow"));
    EXPECT_TRUE(hub()->canTouch()) << "a tap two frames before the second is not taken";
    EXPECT_EQ(building("cow")->shownImage(), number::select::buildingImage("cow"));
    h.frames(2);
    EXPECT_EQ(hub()->touchState(), engine::TouchState::On);
    tapNode(*building("cow"));
    EXPECT_FALSE(hub()->canTouch());
    EXPECT_EQ(building("cow")->shownImage(), number::select::buildingWhiteImage("cow"));
    h.advance(0.3);
    EXPECT_EQ(sceneName(), "cow");
}

// Each building opens its game 0.2 s after the release; until the game is built it is a stand-in.
class HubBuildings : public Hub, public ::testing::WithParamInterface<std::string> {};

TEST_P(HubBuildings, ReleaseOpensItsGameAfterAFifthOfASecond) {
    const std::string key = GetParam();
    start();
    h.advance(1.05);
    auto b = building(key);
    tapNode(*b);
    EXPECT_FALSE(hub()->canTouch());
    EXPECT_EQ(b->shownImage(), number::select::buildingWhiteImage(key));
    for (auto& [k, other] : hub()->buildings()) EXPECT_EQ(other->touchState(), engine::TouchState::Off) << k;
    // Taken while the hub still runs, because buttons() would return the game's own after the
    // switch. The counter is still 0 at 0.1 s: the pictures are released later, not at the touch.
    auto hubButtons = keepButtons();
    h.advance(0.1);
    EXPECT_EQ(sceneName(), "select");
    EXPECT_EQ(hubButtons->releaseTexCount(), 0);
    h.advance(0.15);
    ASSERT_EQ(sceneName(), key);
    bool isStandIn = false;
    for (const char* const* g = number::standInGames(); *g; ++g) isStandIn = isStandIn || key == *g;
    if (!isStandIn) {
        // A built game: its own layer, no stand-in.
        auto* scene = dynamic_cast<number::NumberScene*>(h.scene());
        ASSERT_TRUE(scene);
        EXPECT_EQ(h.findType<number::StandInLayer>(), nullptr);
        if (key == "plant") {
            EXPECT_NE(dynamic_cast<number::plant::Main*>(scene->getMainLayer().get()), nullptr);
        }
        if (key == "chicken") {
            EXPECT_NE(dynamic_cast<number::chicken::Main*>(scene->getMainLayer().get()), nullptr);
        }
        if (key == "cow") {
            EXPECT_NE(dynamic_cast<number::cow::Main*>(scene->getMainLayer().get()), nullptr);
        }
        if (key == "fish") {
            EXPECT_NE(dynamic_cast<number::fish::Main*>(scene->getMainLayer().get()), nullptr);
        }
        EXPECT_TRUE(h.errors().empty()) << h.errors().front();
        return;
    }
    auto standIn = h.findType<number::StandInLayer>();
    bool standsIn = false;
    for (auto g = number::standInGames(); *g; ++g) standsIn = standsIn || key == *g;
    if (!standsIn) {
        EXPECT_FALSE(standIn) << key << " is built: no stand-in";
        EXPECT_TRUE(h.errors().empty()) << h.errors().front();
        return;
    }
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->game(), key);
    auto label = std::dynamic_pointer_cast<engine::Label>(h.find("standIn.label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), number::StandInLayer::message(key));
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Keys, HubBuildings, ::testing::Values("chicken", "cow", "fish", "plant", "shopping"));

TEST_F(Hub, SignboardReleaseOpensItsGame) {
    start();
    h.advance(1.05);
    auto sign = hub()->uis().at("plant");
    auto c = centreOf(*sign);
    h.tap(c.x, c.y);
    EXPECT_EQ(building("plant")->shownImage(), number::select::buildingWhiteImage("plant"));
    // The signboard turns off its own kind, as a building tap turns off the buildings. Neither way
    // closes the other, which is the case BothWaysAtOnceStartOneSwitch plays through.
    for (auto& [k, s] : hub()->uis()) EXPECT_EQ(s->touchState(), engine::TouchState::Off) << k;
    EXPECT_TRUE(hub()->canTouch()) << "the signboard way leaves the buildings' flag alone";
    auto hubButtons = keepButtons();
    h.advance(0.1);
    EXPECT_EQ(sceneName(), "select");
    h.advance(0.2);
    EXPECT_EQ(sceneName(), "plant");
    EXPECT_EQ(hubButtons->releaseTexCount(), 1);
}

TEST_F(Hub, SignboardShrinksAndClicksOnPress) {
    start();
    h.advance(1.05);
    auto sign = hub()->uis().at("cow");
    auto clicks = h.audio().effectsPlayed().size();
    auto c = centreOf(*sign);
    h.down(c.x, c.y);
    h.frames(1);
    EXPECT_DOUBLE_EQ(sign->scaleX(), 0.6);
    EXPECT_GT(h.audio().effectsPlayed().size(), clicks) << "the common click";
    h.up(c.x, c.y);
    // Half of the 0.2 s growth has passed, and the hub has not yet been left. The checks give only
    // the bounds 0.6 and 1.0, so the shape of the growth is free.
    h.advance(0.1);
    EXPECT_GT(sign->scaleX(), 0.6);
    EXPECT_LT(sign->scaleX(), 1.0) << "grows back over 0.2 s";
}

TEST_F(Hub, BuildingLiftedElsewhereStillOpensIt) {
    start();
    h.advance(1.05);
    // The touch belongs to the building it began on. Lifting at 20, 20, far from the shop at 745,
    // 403, still counts as its release, so the place of the lift does not matter.
    h.drag(centreOf(*building("shopping")), {20, 20});
    h.advance(0.3);
    EXPECT_EQ(sceneName(), "shopping");
}

TEST_F(Hub, SecondFingerOnAnotherBuildingOpensNothing) {
    start();
    h.advance(1.05);
    auto a = centreOf(*building("cow"));
    auto b = centreOf(*building("chicken"));
    // Goes to the director directly to give the two fingers their own ids, 0 and 1. The second
    // finger comes and goes while the first is still held, and must neither whiten the chicken
    // building nor open it; the first finger's release then opens the cow's game.
    auto& d = h.engine().director();
    d.touchBegan(a, 0);
    d.touchBegan(b, 1);
    h.frames(1);
    d.touchEnded(b, 1);
    h.frames(1);
    EXPECT_EQ(building("chicken")->shownImage(), number::select::buildingImage("chicken"));
    d.touchEnded(a, 0);
    h.advance(0.3);
    EXPECT_EQ(sceneName(), "cow");
}

TEST_F(Hub, BothWaysAtOnceStartOneSwitch) {
    start();
    h.advance(1.05);
    auto hubButtons = keepButtons();
    tapNode(*building("fish"));
    tapNode(*hub()->uis().at("cow"));  // still takes touches while the building's 0.2 s run
    // Long enough for a second switch to show itself, since each way needs about 0.2 s. The fish
    // was tapped first and wins; a release count of 1 shows that the later way did not free the
    // pictures a second time.
    h.advance(1.0);
    EXPECT_EQ(sceneName(), "fish");
    EXPECT_EQ(hubButtons->releaseTexCount(), 1);
    h.advance(1.0);
    EXPECT_EQ(sceneName(), "fish");
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(Hub, FlashesEveryFiveSecondsNeverTheSameTwice) {
    start();
    auto layer = hub();
    h.advance(4.9);
    EXPECT_FALSE(layer->lastBuild());
    std::vector<std::string> picks;
    for (int i = 0; i < 40; ++i) {
        // 4.9 + 0.2 = 5.1 s, then steps of 5.0 s keep each look 0.1 s after a flash begins, when
        // lastBuild() is new and the building is in its first white phase.
        h.advance(i == 0 ? 0.2 : 5.0);  // 0.1 s into each flash
        auto last = layer->lastBuild();
        ASSERT_TRUE(last);
        picks.push_back(*last);
        if (i == 0) {
            auto b = building(*last);
            EXPECT_EQ(b->shownImage(), number::select::buildingWhiteImage(*last)) << "0.1 s into its flash";
            EXPECT_NE(layer->uis().at(*last)->scaleX(), 1.0) << "its signboard squashes";
            EXPECT_EQ(effectCount("00805002"), 1);
        }
    }
    for (size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << "flash " << i;
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()).size(), 5u);
    EXPECT_EQ(effectCount("00805002"), 40);
    // This is 0.1 + 1.5 = 1.6 s after the last flash began: its 1.2 s are over and the next one is
    // 3.4 s away, so buildings and signboards must be at rest.
    h.advance(1.5);
    for (auto& [k, b] : layer->buildings()) EXPECT_EQ(b->shownImage(), number::select::buildingImage(k));
    for (auto& [k, s] : layer->uis()) EXPECT_DOUBLE_EQ(s->scaleX(), 1.0) << k;
}

TEST(HubFlash, SameSeedSameBuildings) {
    auto run = [](uint32_t seed) {
        testing_support::Harness h(number_test::wholePack(), hubSettings(960, 540, seed));
        HubFiles files(h);
        h.start();
        auto layer = h.findType<Main>();
        std::vector<std::string> picks;
        // The 0.1 s lead puts each look just after a flash has begun. A harness is built per run,
        // so the picks start afresh from the seed, and twelve of them make it unlikely that two
        // seeds agree by chance.
        h.advance(0.1);
        for (int i = 0; i < 12; ++i) {
            h.advance(5.0);
            picks.push_back(layer->lastBuild().value_or("none"));
        }
        return picks;
    };
    auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(Hub, TouchingABuildingEndsAFlash) {
    start();
    h.advance(5.3);  // 0.2 s into the first flash: plain for a moment, white again at 5.4
    auto flashing = *hub()->lastBuild();
    std::string other;
    for (auto key : number::select::kBuildingKeys)
        if (key != flashing) other = std::string(key);
    tapNode(*building(other));
    // Without the stop the flashing building would turn white again at 5.4 s, 0.1 s after the tap;
    // 8 frames (0.13 s) reach past that moment. They also stay under the 0.2 s to the switch, so
    // hub() is still there.
    for (int i = 0; i < 8; ++i) {
        h.frames(1);
        for (auto& [k, b] : hub()->buildings()) {
            auto want = k == other ? number::select::buildingWhiteImage(k) : number::select::buildingImage(k);
            ASSERT_EQ(b->shownImage(), want) << k << " at frame " << i;
        }
    }
}

// The stand-in a game gets while it is not built, here in the fish game's place.
struct HubWithStandIn : Hub {
    static host::PackRegistry pack() {
        host::PackRegistry r;
        r.add("number", [](host::PackDef& def) {
            def.name = "number";
            number::registerPack(def);
            // Comes after registerPack(), so this assignment has the last word on the fish entry.
            // pack() is static because it supplies a base constructor's argument, before this
            // object exists.
            def.modules[number::NumberScene::layerModule("fish")] = [](const engine::Value& p) {
                return std::make_shared<number::StandInLayer>("fish", p);
            };
        });
        return r;
    }
    HubWithStandIn() : Hub(hubSettings(), pack()) {}
};

TEST_F(HubWithStandIn, StandInGoesBackToTheHub) {
    start();
    h.advance(1.05);
    tapNode(*building("fish"));
    h.advance(0.3);
    ASSERT_EQ(sceneName(), "fish");
    h.tap(480, 270);
    h.frames(2);
    ASSERT_EQ(sceneName(), "select");
    EXPECT_TRUE(hub()->canTouch()) << "a new visit starts over";
    // The hub returned to is a new layer with its own one-second block, so the wait is needed
    // again before a tap counts.
    h.advance(1.05);
    tapNode(*building("fish"));
    h.advance(0.3);
    EXPECT_EQ(sceneName(), "fish");
}

// The way back through a game's back button frees the cached pictures while the hub is gone; the
// next visit's animals must still find their skeleton pictures.
TEST_F(Hub, AnimalsAreDrawnAgainAfterTheBackButton) {
    auto drawnBones = [this] {
        int drawn = 0, animals = 0;
        for (auto& a : h.findAll([](engine::Node& n) { return dynamic_cast<number::AnimalArmatureBase*>(&n) != nullptr; })) {
            ++animals;
            for (auto& [name, bone] : static_cast<number::AnimalArmatureBase&>(*a)._armature->getBoneDic()) {
                engine::Rect r;
                // Counts the bones for which displayRect() reports a rectangle. Comparing animals
                // and bones as a pair with the first visit catches an animal that is there but has
                // lost its pictures.
                drawn += bone->displayRect(r) ? 1 : 0;
            }
        }
        return std::make_pair(animals, drawn);
    };
    start();
    auto first = drawnBones();
    ASSERT_EQ(first.first, 10);
    ASSERT_GT(first.second, 0);
    for (int visit = 0; visit < 2; ++visit) {
        h.advance(1.05);
        tapNode(*building("cow"));
        h.advance(0.3);
        ASSERT_EQ(sceneName(), "cow");
        auto back = h.find("backButton");
        ASSERT_TRUE(back);
        tapNode(*back);
        h.advance(0.5);
        ASSERT_EQ(sceneName(), "select");
        EXPECT_EQ(drawnBones(), first) << "visit " << visit + 2;
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The yard as laid out on three screens: design size, a wide one (X_OFFSET 160) and a tall one
// (L_Y_FACTOR_CORE 90). The values are the layout's own numbers, written out here.
struct Screen {
    const char* name;
    int width, height;
    double xOffset, yLift;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class HubLayout : public Hub, public ::testing::WithParamInterface<Screen> {
protected:
    // GetParam() is a static function whose value gtest sets before it constructs the fixture, so
    // it can be used here even though the parameter base is built after Hub.
    HubLayout() : Hub(hubSettings(GetParam().width, GetParam().height)) {}
    // A design point placed with cp, moving with the design area or not.
    engine::Vec2 placed(double x, double y, bool moves = true) const {
        // The cow's 476, 232 becomes 636, 232 on the wide screen and 476, 322 on the tall one;
        // zuzu, with moves false, keeps x 128 on both.
        return {x + (moves ? GetParam().xOffset : 0), y + GetParam().yLift};
    }
};

TEST_P(HubLayout, AnimalsStandWithTheirSkeletonOriginOnTheirPoints) {
    start();
    struct Row {
        const char* key;
        double x, y;
        bool moves;
        double scale;
        int z;
    };
    // The order of the rows matters: the running number in a node's name is the row's place, so
    // the first row looks for select.animal.1.cow and the last for select.animal.10.corn. A new
    // animal in the middle shifts the names after it.
    const Row rows[] = {
        {"cow", 476, 232, true, 0.55, 0},           {"smallchicken", 875, 127, true, 0.25, 0},
        {"smallchicken", 911, 0, true, 0.25, 0},    {"smallchicken", 789, 86, true, 0.25, 0},
        {"chicken", 847, 90, true, 0.39, 0},        {"smallchicken", 693, 47, true, 0.25, 0},
        {"smallchicken", 869, 44, true, 0.25, 0},   {"smallchicken", 730, 18, true, 0.25, 0},
        {"zuzu", 128, 382, false, 0.55, 0},         {"corn", 154, 82, true, 0.78, 100},
    };
    int i = 0;
    for (const auto& row : rows) {
        std::string name = "select.animal." + std::to_string(++i) + "." + row.key;
        SCOPED_TRACE(name);
        auto node = h.find(name);
        ASSERT_TRUE(node);
        auto& animal = dynamic_cast<number::AnimalArmatureBase&>(*node);
        engine::Vec2 want = placed(row.x, row.y, row.moves);
        engine::Vec2 origin = number_test::skeletonOrigin(animal);
        EXPECT_NEAR(origin.x, want.x, 1e-9);
        EXPECT_NEAR(origin.y, want.y, 1e-9);
        EXPECT_DOUBLE_EQ(animal.scaleX(), row.scale);
        EXPECT_EQ(animal.localZ(), row.z);
    }
}

// A chick turning round keeps its feet where they were.
TEST_P(HubLayout, AChickTurnsRoundOnItsPoint) {
    start();
    auto chick = std::dynamic_pointer_cast<number::select::SelectAnimalSmallChicken>(h.find("select.animal.2.smallchicken"));
    ASSERT_TRUE(chick);
    engine::Vec2 want = placed(875, 127);
    // The first turn flips the chick, the second restores it. Checking the origin after both
    // catches a correction that is applied in one direction only or added up from turn to turn.
    for (bool flipped : {true, false}) {
        chick->turnRound();
        EXPECT_EQ(chick->isFlipX(), flipped);
        engine::Vec2 origin = number_test::skeletonOrigin(*chick);
        EXPECT_NEAR(origin.x, want.x, 1e-9);
        EXPECT_NEAR(origin.y, want.y, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HubLayout,
                         ::testing::Values(Screen{"design", 960, 540, 0, 0}, Screen{"wide", 1280, 540, 160, 0},
                                           Screen{"tall", 960, 720, 0, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// One counted return per hub render: an ad on every second one (channel and language that open ads).
TEST(HubAds, EverySecondRenderShowsAnAd) {
    auto settings = hubSettings();
    settings.channel = "A023";
    settings.lang = "zh";
    testing_support::Harness h(number_test::wholePack(), settings);
    HubFiles files(h);
    h.start();
    // Fetched once and read after each visit: the counter lives outside the hub layer, which is
    // rebuilt on each return, and so can carry from one render to the next.
    auto& ad = number::nativeAd(h.app());
    std::vector<std::pair<int, int>> seen;  // (select count, ads asked) after each render
    seen.emplace_back(ad.selectCount, h.app().nv.count("showNativeAdImage"));
    for (int visit = 0; visit < 4; ++visit) {
        h.advance(1.05);
        auto layer = h.findType<Main>();
        auto c = layer->buildings().at("cow")->worldBoundingBox();
        h.tap(c.origin.x + c.size.width / 2, c.origin.y + c.size.height / 2);
        h.advance(0.3);
        ASSERT_EQ(h.scene()->sceneName, "cow");
        auto back = h.find("backButton");
        ASSERT_TRUE(back);
        auto b = back->worldBoundingBox();
        h.tap(b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2);
        h.advance(0.5);
        ASSERT_EQ(h.scene()->sceneName, "select");
        seen.emplace_back(ad.selectCount, h.app().nv.count("showNativeAdImage"));
    }
    // Each pair is read after a hub render. The first counts 1 with no ad; the second shows an ad
    // and leaves the count at 0; then the pattern repeats, giving two ads in five renders.
    std::vector<std::pair<int, int>> want = {{1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(Hub, Screenshot) {
    start();
    // 2 s is past the touch block and before the first flash at about 5 s, so the picture shows
    // the yard with no building lit.
    h.advance(2.0);
    stdfs::path out = testing_support::screenshotPath("select_hub.png");
    ASSERT_TRUE(h.screenshot(out.string()));
    std::ifstream in(out, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto img = engine::decodePng(bytes);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 960);
    EXPECT_EQ(img->height, 540);
    std::cout << "hub screenshot: " << out.string() << "\n";

    // And the game the chicken coop leads to.
    h.advance(1.0);
    tapNode(*building("chicken"));
    h.advance(0.5);
    ASSERT_EQ(sceneName(), "chicken");
    ASSERT_TRUE(h.screenshot((out.parent_path() / "hub_to_chicken.png").string()));
}

}  // namespace
