// The robot child's own checks on made-up pages: a frozen page, a blank one and a first scene that
// leads nowhere each fail, and their lively twins pass, so the checks that every real scene passes
// are shown to see what they look for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/label.h"
#include "engine/scene.h"
#include "host/app.h"
#include "support/harness.h"
#include "support/robot.h"
#include "support/way_back.h"

namespace {

using testing_support::Harness;
using testing_support::Robot;

// What a touch on the page's square does (nothing, when empty).
using OnTap = std::function<void(engine::ColorLayer& square)>;

struct PageLook {
    bool caption = true;      // a line of text: many colours
    double showAfter = 0;     // seconds of a bare background first, as a fade-in would show
};

// A page: a background, a caption and a square in the middle bound to touch.
std::shared_ptr<engine::Scene> page(const PageLook& look, OnTap onTap) {
    auto scene = engine::Node::make<engine::Scene>();
    const engine::Size s = scene->contentSize();
    scene->addChild(engine::Node::make<engine::ColorLayer>(engine::Color4{40, 44, 60, 255}, s));
    auto content = engine::Node::make<engine::Node>();
    scene->addChild(content);
    if (look.caption) {
        auto label = engine::Label::create("a page", 32);
        label->setPosition(s.width / 2, s.height - 80);
        content->addChild(label);
    }
    auto square = engine::Node::make<engine::ColorLayer>(engine::Color4{200, 120, 40, 255}, engine::Size{160, 160});
    square->setPosition(s.width / 2 - 80, s.height / 2 - 80);
    std::weak_ptr<engine::ColorLayer> weak = square;
    square->bindTouch({}, {[](double, double) { return engine::TouchClaim::Swallow; }, nullptr,
                           [weak, onTap](double, double) {
                               if (auto sq = weak.lock(); sq && onTap) onTap(*sq);
                           }});
    content->addChild(square);
    if (look.showAfter > 0) {
        content->setVisible(false);
        double left = look.showAfter;
        scene->scheduleUpdate([c = std::weak_ptr<engine::Node>(content), left](double dt) mutable {
            if ((left -= dt) <= 0)
                if (auto n = c.lock()) n->setVisible(true);
        });
    }
    return scene;
}

void recolour(engine::ColorLayer& square) {
    auto c = square.fill();
    square.setFill({c.b, c.r, c.g, 255});
}

// Every page as the first scene of a pack of that name, and a second scene to lead into (its
// square leads back).
host::PackRegistry pages() {
    struct Def {
        const char* name;
        PageLook look;
        OnTap onTap;
    };
    const Def defs[] = {
        {"frozen", {}, nullptr},
        {"answers", {}, recolour},
        {"blank", {false, 0}, recolour},
        {"fadesIn", {true, 1}, recolour},
        {"leads", {}, [](engine::ColorLayer&) { host::app().game.enterScene("second"); }},
    };
    host::PackRegistry r;
    for (const auto& d : defs) {
        r.add(d.name, [d](host::PackDef& p) {
            p.firstScene = "first";
            p.scenes["first"] = [d](const engine::Value&) { return page(d.look, d.onTap); };
            p.scenes["second"] = [](const engine::Value&) {
                return page({}, [](engine::ColorLayer&) { host::app().game.enterScene("first"); });
            };
        });
    }
    return r;
}

std::unique_ptr<Harness> startOn(const std::string& pack) {
    auto settings = Harness::testSettings();
    settings.pack = pack;
    auto h = std::make_unique<Harness>(pages(), settings);
    h->start();
    return h;
}

struct PlayCase {
    const char* pack;
    const char* fails;  // what why() says, or "" when it plays on
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.pack; }

struct RobotChecks : ::testing::TestWithParam<PlayCase> {};

TEST_P(RobotChecks, PlayFailsOnAFrozenOrBlankPageOnly) {
    const auto& c = GetParam();
    auto h = startOn(c.pack);
    Robot robot(*h, 5);
    const bool played = robot.play(12);
    if (*c.fails) {
        EXPECT_FALSE(played);
        EXPECT_NE(robot.why().find(c.fails), std::string::npos) << robot.why();
    } else {
        EXPECT_TRUE(played) << robot.why();
    }
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
}

INSTANTIATE_TEST_SUITE_P(Pages, RobotChecks,
                         ::testing::Values(PlayCase{"frozen", "frozen"}, PlayCase{"answers", ""},
                                           PlayCase{"blank", "blank (2 colours)"}, PlayCase{"fadesIn", ""},
                                           PlayCase{"leads", ""}),
                         [](const auto& info) { return std::string(info.param.pack); });

TEST(RobotChecksFirstScene, ALeadIsFoundOnlyWhereATargetEntersAnotherScene) {
    auto leadsInto = [](const std::string& pack) {
        auto h = startOn(pack);
        Robot robot(*h, 5);
        std::string into;
        for (const auto& lead : robot.leads([](Robot& r) { return testing_support::goBack(r.harness(), r, "first").home; }))
            into += lead.into + ";";
        EXPECT_TRUE(robot.why().empty()) << robot.why();
        return into;
    };
    // The page's square and its background, which takes no touch: only the square leads on.
    EXPECT_EQ(leadsInto("leads"), "second;");
    EXPECT_EQ(leadsInto("answers"), ";") << "a page that only answers leads nowhere";
}

}  // namespace
