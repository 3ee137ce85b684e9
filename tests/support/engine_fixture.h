// A running scene on a fresh engine context, stepped frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        ctx.log.setEcho(false);
        scene = engine::Node::make<engine::Scene>();
        ctx.director().runWithScene(scene);
        frame();
    }
    // The scene leaves before the test's own members go, so their destructors may still log into them.
    void TearDown() override { ctx.director().end(); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) ctx.director().step();
    }
    void seconds(double s) { frame(int(s * 60 + 0.5)); }
    // A plain node with a content box at (x, y) of size w x h under the given parent.
    std::shared_ptr<engine::Node> box(engine::Node& parent, double x, double y, double w, double h, int z = 0) {
        auto n = engine::Node::make<engine::Node>();
        n->setContentSize({w, h});
        n->setPosition(x, y);
        parent.addChild(n, z);
        return n;
    }
    void tap(double x, double y) {
        ctx.director().touchBegan({x, y});
        ctx.director().touchEnded({x, y});
    }
    // From here on, errors that reach the trap are collected in trapped.
    void collectTrapped() {
        ctx.errorTrap = [this](const std::string& m, const std::string&) { trapped.push_back(m); };
    }
    std::vector<std::string> trapped;

    engine::Context ctx;
    std::shared_ptr<engine::Scene> scene;
};

}  // namespace testing_support
