// The per-frame update walk while update functions change the tree under it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/director.h"
#include "engine/scene.h"

using engine::Node;

namespace {

// A running scene holding p with a (holding a1), b and c, each logging its update. Only the tree
// owns them; the test keeps weak handles, so a node dropped during the walk is really gone.
struct Tree {
    engine::Context ctx;
    std::shared_ptr<engine::Scene> scene = Node::make<engine::Scene>();
    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> once;  // run once from that node's update
    std::map<std::string, std::weak_ptr<Node>> nodes;

    Tree() {
        ctx.log.setEcho(false);
        ctx.director().runWithScene(scene);
        ctx.director().step();
        auto p = add(*scene, "p");
        auto a = add(*p, "a");
        add(*a, "a1");
        add(*p, "b");
        add(*p, "c");
    }
    ~Tree() { ctx.director().end(); }

    std::shared_ptr<Node> add(Node& parent, const std::string& name) {
        auto n = Node::make<Node>();
        n->setName(name);
        n->scheduleUpdate([this, name](double) {
            log.push_back(name);
            auto it = once.find(name);
            if (it == once.end()) return;
            auto fn = std::move(it->second);
            once.erase(it);
            fn();
        });
        parent.addChild(n);
        nodes[name] = n;
        return n;
    }
    std::shared_ptr<Node> node(const std::string& name) { return nodes[name].lock(); }

    std::string frameLog() {
        log.clear();
        ctx.director().step();
        std::string out;
        for (auto& s : log) out += (out.empty() ? "" : " ") + s;
        return out;
    }
};

struct Case {
    const char* name;
    const char* from;  // whose update changes the tree
    std::function<void(Tree&)> change;
    const char* during;  // the frame in which the change happens
    const char* after;   // the next frame
};

TEST(UpdateWalk, FollowsTheTreeAsItWasWhenTheWalkReachedEachList) {
    const std::vector<Case> cases = {
        {"removes a later sibling", "a", [](Tree& t) { t.node("b")->remove(); },
         "p a a1 c", "p a a1 c"},
        {"removes an earlier sibling", "b", [](Tree& t) { t.node("a")->remove(); },
         "p a a1 b c", "p b c"},
        {"removes itself", "a", [](Tree& t) { t.node("a")->remove(); }, "p a b c", "p b c"},
        {"adds a child to its parent", "a", [](Tree& t) { t.add(*t.node("p"), "d"); },
         "p a a1 b c", "p a a1 b c d"},
        {"moves a later sibling under another one", "a",
         [](Tree& t) { t.node("c")->reparent(t.node("b")); }, "p a a1 b c", "p a a1 b c"},
        {"moves a later sibling in front of the others", "a",
         [](Tree& t) {
             t.node("c")->setLocalZ(-1);
             (void)t.node("p")->children();  // sorts the list at once
         },
         "p a a1 b c", "p c a a1 b"},
        {"a grandchild removes its parent's later sibling", "a1", [](Tree& t) { t.node("c")->remove(); },
         "p a a1 b", "p a a1 b"},
        {"empties its parent", "a", [](Tree& t) { t.node("p")->removeAllChildren(); }, "p a", "p"},
        {"drops its parent's whole tree", "a1", [](Tree& t) { t.node("p")->remove(); }, "p a a1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        t.once[c.from] = [&] { c.change(t); };
        EXPECT_EQ(t.frameLog(), c.during);
        EXPECT_EQ(t.frameLog(), c.after);
    }
}

TEST(UpdateWalk, ANodeDroppedDuringTheWalkIsFreedOnceTheWalkEnds) {
    Tree t;
    std::weak_ptr<Node> b = t.node("b");
    t.once["a"] = [&] {
        t.node("b")->remove();
        EXPECT_FALSE(b.expired());  // the walk still holds it
    };
    t.frameLog();
    EXPECT_TRUE(b.expired());
}

}  // namespace
