// The drawing pack's first road when something is wrong: an unknown scene, a missing picture, a
// missing narration. Errors reach the trap; the app runs on and the page keeps answering.
#include <gtest/gtest.h>


#include <algorithm>
#include <set>

#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/zemlik_fixture.h"
#include "support/test_folder.h"

namespace {

using zemlik::ControllInfo;
using zemlik::gameplay::Main;
using zemlik_test::ZemlikGame;
namespace stdfs = std::filesystem;

// A copy of the generated tree (files linked, not copied) without the given files.
class FixtureTree {
public:
    explicit FixtureTree(const std::set<std::string>& without) : dir_("zemlik") {
        dir_.linkTree(zemlik_test::generatedTree());
        for (const auto& rel : without) EXPECT_TRUE(stdfs::remove(dir_ / rel)) << rel;
    }
    const stdfs::path& dir() const { return dir_.path(); }

private:
    testing_support::TestFolder dir_;
};

class Failures : public ZemlikGame {
protected:
    explicit Failures(const stdfs::path& files = {}) : ZemlikGame(zemlik_test::zemlikSettings(), files) {}
    std::shared_ptr<Main> page() const { return h.findType<Main>(); }
    bool logged(const std::string& line) {
        const auto& all = h.engine().log.printed();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
};

TEST_F(Failures, AnUnknownSceneReachesTheTrapAndThePageAnswers) {
    start();
    h.advance(0.6);
    h.engine().guard([] { ControllInfo::enterSceneWithLoading("Square"); });
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors().front().find("Square"), std::string::npos) << h.errors().front();
    h.frames(2);
    EXPECT_EQ(sceneName(), "gameplay");
    tapNode(page()->playBtn());
    h.advance(0.2);
    EXPECT_EQ(sceneName(), "choose") << "the page still answers";
    EXPECT_EQ(h.errors().size(), 1u);
}

// A shape whose scene cannot be built: the trap reports it, and the page answers again with its
// music back, that shape included, then leads on by another shape.
TEST_F(Failures, AShapeWhoseSceneFailsLeavesThePageAlive) {
    start();
    h.app().pack.modules.erase(zemlik::ZemlikScene::layerModule("oval"));
    tapNode(page()->playBtn());
    h.advance(1.8);
    ASSERT_EQ(sceneName(), "choose");
    auto choose = page();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        clearRecords();
        tapNode(choose->item(1).node);
        EXPECT_EQ(played("updatesounds/oval/oval.mp3"), 1) << "attempt " << attempt;
        EXPECT_TRUE(h.audio().music().empty()) << "the music stops at the tap";
        h.advance(Main::kShapeSeconds + 0.1);
        ASSERT_EQ(h.errors().size(), size_t(attempt));
        EXPECT_NE(h.errors().back().find("oval"), std::string::npos) << h.errors().back();
        EXPECT_EQ(sceneName(), "choose");
        EXPECT_EQ(h.audio().music(), Main::kMusic) << "the page's music again";
        EXPECT_FALSE(choose->item(1).isTouched);
    }
    tapNode(choose->item(2).node);
    EXPECT_EQ(played("updatesounds/semicircle/semicircle.mp3"), 1);
    h.advance(Main::kShapeSeconds + 0.6);
    EXPECT_EQ(sceneName(), "semicircle");
    EXPECT_EQ(h.errors().size(), 2u);
}

// The tree is made before the app that reads it.
struct WithTree {
    explicit WithTree(const std::set<std::string>& without) : tree(without) {}
    FixtureTree tree;
};

class MissingCloud : private WithTree, public Failures {
protected:
    MissingCloud() : WithTree({"gameplay/cloud.png"}), Failures(tree.dir()) {}
};

TEST_F(MissingCloud, AMissingPictureIsReportedOnceAndTheAppRunsOn) {
    h.start();
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors().front(), "image not found: gameplay/cloud.png");
    h.advance(2.0);
    EXPECT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(sceneName(), "gameplay");
    h.app().game.enterScene("choose");  // the other pages are whole
    h.advance(1.6);
    EXPECT_EQ(sceneName(), "choose");
    EXPECT_EQ(h.errors().size(), 1u);
}

class MissingNarration : private WithTree, public Failures {
protected:
    MissingNarration() : WithTree({"updatesounds/semicircle/semicircle.mp3"}), Failures(tree.dir()) {}
};

TEST_F(MissingNarration, IsLoggedAndTheShapeStillOpens) {
    start();
    tapNode(page()->playBtn());
    h.advance(1.8);
    ASSERT_EQ(sceneName(), "choose");
    tapNode(page()->item(2).node);
    EXPECT_TRUE(logged("sound not found: updatesounds/semicircle/semicircle.mp3"));
    EXPECT_TRUE(sent("kpt004"));
    h.advance(1.2 + 0.6);
    EXPECT_EQ(sceneName(), "semicircle");
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
