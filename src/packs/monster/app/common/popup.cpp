/*
 * Runs the end-of-game window as a chain of timed steps. create records the new window in the
 * shared State, then either starts the win show or slides the board in at once. On a win the
 * monster's own step line sets the pace: dance, stop the flowers, bring in the board. Both routes
 * meet in boardEntry, whose arrival step adds the burst, the halo and, after a pause, the score
 * counter. Later steps find the window again through the weak pointers in State and do nothing
 * once it is gone, so create has to come first.
 */
#include "packs/monster/app/common/popup.h"

#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/display.h"
#include "framework/particle_nodes.h"
#include "framework/random.h"
#include "framework/screen_size.h"
#include "host/app.h"
#include "packs/monster/app/common/numberRun.h"
#include "packs/monster/app/common/winMonster.h"
#include "packs/monster/com/sound.h"

namespace monster::popup {

namespace {
std::shared_ptr<engine::Layer> windowLayer() { return state().layer.lock(); }
}  // namespace

State& state() { return host::app().state<State>(); }

std::shared_ptr<engine::Layer> create(double num, const std::shared_ptr<engine::Node>& layer_return, int gamelevel,
                                      int winflag) {
    // Both checks come before the first write to State, so a rejected call leaves the current
    // window's state as it was.
    if (gamelevel < 1 || gamelevel > 3) engine::raise("popup.create: no game " + std::to_string(gamelevel));
    // Written as a negated range so that NaN is refused too; a test for below 0 or above the
    // maximum would let it through.
    if (!(num >= 0 && num <= numberRun::kMaxTarget))
        engine::raise("popup.create: the score " + engine::formatNumber(num) + " is outside 0 to 9999");
    auto& st = state();
    st.touchLayer = layer_return;
    st.score = num;
    st.flowerStarted = false;
    auto layer = qx::D::newLayer();
    layer->setName("popup");
    st.layer = layer;
    auto board = qx::D::img("common/window.png");
    board->setName("popupWindow");
    board->setAnchor({0.5, 1});
    // The anchor is the middle of the top edge, so at y -100 the whole board waits below the
    // screen until boardEntry moves it.
    board->setPosition(qx::V::w_2(), -100);
    layer->addChild(board, kBoardZ);
    st.window = board;
    auto star = qx::D::imgp("common/star1.png", 65, 120);
    star->setName("popupStar");
    board->addChild(star);
    if (winflag == 2) {
        loadFlower();
        addWinMonster(gamelevel);
        pauseMusic();
    } else {
        sound::playSound("effect/reward/faildeffect.mp3");
        pauseMusic();
        // A child of the board, so it slides in with it. It gets no pos because getAction, which
        // needs one, is not run here.
        auto small = std::make_shared<winMonster>(engine::ValueMap{{"index", gamelevel}});
        small->setPosition(190, 250);
        small->setScale(0.7);
        board->addChild(small, -1);
        boardEntry();
    }
    return layer;
}

// Starts another track in place of the game's music; nothing is paused that could later be
// resumed.
void pauseMusic() { sound::playMusic("music/quiet.mp3"); }

void boardEntry() {
    auto board = state().window.lock();
    if (!board) return;
    engine::Value arrive = qx::fnStep([] {
        auto layer = windowLayer();
        auto board = state().window.lock();
        if (!layer || !board) return;
        if (auto burst = qx::UParticle::newParticle("common/particle/winParticle.plist", qx::V::w_2(), qx::V::h_2())) {
            burst->setName("winParticle");
            layer->addChild(burst, kBurstZ);
        }
        // The slide takes 0.8 s, so the score starts rolling 1.3 s after boardEntry is called.
        board->delayCall([] { loadScore(); }, 0.5);
        addRotateShine(*layer);
    });
    board->line({qx::easeStep("elasticOut",
                             engine::ValueList{"moveTo", 0.8, engine::Vec2{qx::V::w_2(), qx::V::h() - 240}}, 0.9),
                 arrive});
}

void addWinMonster(int gamelevel) {
    loadFlower();
    sound::playSound("effect/reward/wineffect.mp3");
    auto layer = windowLayer();
    if (!layer) return;
    engine::Vec2 place = winMonster::entryPlace(gamelevel);
    auto monster = std::make_shared<winMonster>(engine::ValueMap{{"index", gamelevel}, {"pos", place}});
    monster->setPosition(place);
    layer->addChild(monster, kMonsterZ);
    auto action = monster->getAction();
    addLightEffect(*monster, gamelevel);
    double h = qx::V::h();
    auto rise = qx::weakFn(monster, [h](winMonster& m) {
        boardEntry();
        // The board comes in at z 90, behind the monster at 100. At 0.4 s, while the monster is
        // still in its 0.6 s jump, the board goes to 120 and covers it from then on.
        if (auto board = state().window.lock())
            board->line(
                {qx::delayStep(0.4), qx::weakStep(board, [](engine::Sprite& b) { b.setLocalZ(kBoardRaisedZ); })});
        m.union_(
            {qx::easeStep("out", engine::ValueList{"jumpTo", 0.6, engine::Vec2{m.pos().x, h / 2 + 90}, 300, 1}, 0.9),
             qx::easeStep("out", engine::ValueList{"scaleTo", 0.6, 0.6}, 0.9)});
    });
    // For game 1 the action lasts 4.5 s, then the flowers stop, the board starts at 4.7 s and the
    // score at 6.0 s; game 2 runs 0.5 s later throughout.
    monster->line({action.step(), qx::fnStep([] { stopLoadFlower(); }), qx::delayStep(0.2), qx::fnStep(rise)});
}

void addLightEffect(engine::Node& monster, int gamelevel) {
    auto layer = windowLayer();
    auto* wm = dynamic_cast<winMonster*>(&monster);
    if (!layer || !wm) return;
    auto spot = qx::D::img("common/focus.png");
    spot->setName("lightSpot");
    spot->setPosition(winMonster::spotPlace(gamelevel));
    spot->setScale(0);
    layer->addChild(spot, kLightZ);
    auto beam = qx::D::img("common/light_beam.png");
    beam->setName("lightBeam");
    beam->setAnchor({0.5, 1});
    beam->setPosition(winMonster::beamTop(gamelevel));
    // Full width but no height: the beam's action stretches it down from its top edge to 1.05.
    beam->setScale(1.7, 0);
    layer->addChild(beam, kLightZ);
    wm->getLightAction(1).at(*spot);
    wm->getLightAction(2).at(*beam);
}

void loadFlower() {
    auto layer = windowLayer();
    if (!layer) return;
    state().flowerStarted = true;
    // The cycle runs on the layer itself, which is what lets stopLoadFlower end it. Each round
    // drops one piece from 50 above the top edge, about five a second.
    layer->cycle(
        {qx::delayStep(0.2), qx::fnStep([] { Flower_Down(qx::RD::number(0, int(qx::V::w())), qx::V::h() + 50); })});
}

void stopLoadFlower() {
    auto& st = state();
    if (!st.flowerStarted) return;
    st.flowerStarted = false;
    // Stops whatever runs on the layer, so a lasting action put there would end with the flowers.
    // The monster, lights, board and pieces already falling run their own actions and carry on.
    if (auto layer = windowLayer()) layer->stopAllActions();
}

void Flower_Down(double cx, double cy) {
    auto layer = windowLayer();
    if (!layer) return;
    int endX = qx::RD::number(0, 960), endY = qx::RD::number(0, 100);
    int choice = qx::RD::number(1, 2), n = qx::RD::number(6, 10);
    auto piece = qx::D::imgp("reward/flower/" + std::to_string(n) + ".png", cx, cy);
    piece->setName("flower");
    // Half of the pieces fall behind the board and monster (z 1), half in front of both (z 200).
    layer->addChild(piece, choice == 1 ? 1 : 200);
    // The end height is -80 to 20, at or near the bottom edge; the piece then removes itself, so
    // pieces do not pile up on the layer.
    piece->line({engine::ValueList{"moveTo", 3, engine::Vec2{double(endX), double(endY - 80)}},
                 engine::ValueList{"remove"}});
}

void loadScore() {
    auto board = state().window.lock();
    if (!board) return;
    auto counter = numberRun::create({{205, 120}, "common/"});
    board->addChild(counter);
    numberRun::plusScore(state().score, kScoreStep, state().touchLayer.lock(), true);
}

void addRotateShine(engine::Node& sprite) {
    auto halo = qx::D::img("common/sunshine.png");
    halo->setName("sunshine");
    halo->setPosition(sprite.cw() / 2, sprite.ch() / 2);
    sprite.addChild(halo, -1);
    addRotateEffect(*halo, -360);
}

// One turn of direction degrees takes 30 s and repeats without end: -360 gives 12 degrees a
// second.
void addRotateEffect(engine::Node& node, double direction) {
    node.cycle({engine::Value(engine::ValueList{"rotateBy", 30, direction})});
}

}  // namespace monster::popup
