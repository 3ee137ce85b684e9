// A node keeps part of its transform between frames: every change must still show at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/actions.h"
#include "engine/drawlist.h"
#include "support/engine_fixture.h"

using engine::Node;

namespace {

void expectSame(const engine::Affine& got, const engine::Affine& want) {
    EXPECT_DOUBLE_EQ(got.a, want.a);
    EXPECT_DOUBLE_EQ(got.b, want.b);
    EXPECT_DOUBLE_EQ(got.c, want.c);
    EXPECT_DOUBLE_EQ(got.d, want.d);
    EXPECT_DOUBLE_EQ(got.tx, want.tx);
    EXPECT_DOUBLE_EQ(got.ty, want.ty);
}

// A node in a known state, turned and scaled so that every part of the transform is in use.
void setUp(Node& n) {
    n.setContentSize({40, 20});
    n.setPosition(100, 50);
    n.setAnchor({0.5, 0.25});
    n.setScale(1.5, 0.75);
    n.setRotation(30);
}

TEST(TransformCache, EveryChangeShowsInTheNextTransform) {
    struct Case {
        const char* name;
        std::function<void(Node&)> change;
    };
    const std::vector<Case> cases = {
        {"setScale", [](Node& n) { n.setScale(2); }},
        {"setScale x y", [](Node& n) { n.setScale(2, 3); }},
        {"setScaleX", [](Node& n) { n.setScaleX(-1); }},
        {"setScaleY", [](Node& n) { n.setScaleY(0.5); }},
        {"scale", [](Node& n) { n.scale(0.25); }},
        {"setRotation", [](Node& n) { n.setRotation(-45); }},
        {"rotate to zero", [](Node& n) { n.rotate(0); }},
        {"setPosition", [](Node& n) { n.setPosition(-7, 8); }},
        {"px py", [](Node& n) { n.px(3).py(4); }},
        {"setAnchor", [](Node& n) { n.setAnchor({1, 1}); }},
        {"anchor to zero", [](Node& n) { n.anchor(0, 0); }},
        {"ignore the anchor", [](Node& n) { n.setIgnoreAnchorForPosition(true); }},
        {"setContentSize", [](Node& n) { n.setContentSize({10, 90}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node cached;
        setUp(cached);
        (void)cached.nodeToParent();  // keeps the transform
        c.change(cached);
        Node fresh;
        setUp(fresh);
        c.change(fresh);
        expectSame(cached.nodeToParent(), fresh.nodeToParent());
    }
}

TEST(TransformCache, ZeroRotationGivesTheTurnedFormulasNumbers) {
    Node n;
    n.setScale(2, 3);
    n.setRotation(360);  // the library's numbers for a full turn
    engine::Affine full = n.nodeToParent();
    n.setRotation(0);
    engine::Affine zero = n.nodeToParent();
    EXPECT_DOUBLE_EQ(zero.a, 2);
    EXPECT_DOUBLE_EQ(zero.d, 3);
    EXPECT_DOUBLE_EQ(zero.b, 0);
    EXPECT_DOUBLE_EQ(zero.c, 0);
    EXPECT_NEAR(full.b, zero.b, 1e-12);
    EXPECT_NEAR(full.c, zero.c, 1e-12);
}

class TransformFollow : public testing_support::EngineFixture {};

// An ancestor turned by an action moves its descendants' quads in the same frame.
TEST_F(TransformFollow, DescendantsFollowAnAncestorTurnedInTheSameFrame) {
    auto outer = box(*scene, 480, 270, 0, 0);
    auto inner = box(*outer, 0, 0, 0, 0);
    auto dot = engine::Node::make<engine::ColorLayer>(engine::Color4{255, 0, 0, 255}, engine::Size{10, 10});
    dot->setPosition(100, 0);
    inner->addChild(dot);
    auto quadX = [&] {
        engine::DrawList list;
        ctx.director().render(list);
        return list.quads().back().corner[0].x;
    };
    EXPECT_NEAR(quadX(), 580, 1e-9);
    outer->runAction(engine::RotateTo(engine::Director::kFrameStep, 90));
    frame(2);
    // Turned a quarter clockwise about (480, 270): the dot's corner goes from the right to below.
    EXPECT_NEAR(quadX(), 480, 1e-9);
    EXPECT_NEAR(dot->toWorld({0, 0}).y, 170, 1e-9);
}

}  // namespace
