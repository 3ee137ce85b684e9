/*
 * Builds the dancing monster's pictures and its timed moves for each of the three games. The
 * constructor checks the game index and fixes the image paths; getAction then joins the entry, the
 * side steps and dance() into one action, which the caller has to start. getLightAction gives the
 * spot and beam actions whose waits are matched to that entry, so timings changed in one must be
 * changed in the other. Games 1 and 3 share one set of moves and end in throwHandFlower, while
 * game 2 rolls sideways and throws nothing.
 */
#include "packs/monster/app/common/winMonster.h"

#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/screen_size.h"
#include "packs/monster/com/sound.h"

namespace monster {

namespace {

// A missing or non-numeric index becomes 0 and so fails the range check. The constructor reaches
// this through firstImage, before the base sprite is built, so a bad index never loads a picture.
int gameOf(const engine::Value& params) {
    int index = params["index"].isNumber() ? params["index"].asInt() : 0;
    if (index < 1 || index > 3) engine::raise("winMonster: no game " + params["index"].toString());
    return index;
}

std::string firstImage(const engine::Value& params) { return "reward/" + std::to_string(gameOf(params)) + "/1.png"; }

std::vector<std::string> numbered(std::initializer_list<int> ns) {
    std::vector<std::string> out;
    for (int n : ns) out.push_back(std::to_string(n));
    return out;
}

std::vector<std::string> danceNames(int index) {
    std::vector<std::string> out;
    if (index == 1) {
        for (int k = 1; k <= 8; ++k) out.push_back("dance" + std::to_string(k));
        for (int k = 7; k >= 1; --k) out.push_back("dance" + std::to_string(k));
    } else if (index == 2) {
        out = numbered({2, 3, 4, 5, 9});
    } else {
        for (int r = 0; r < 3; ++r)
            for (int k = 1; k <= 5; ++k) out.push_back("dance" + std::to_string(k));
    }
    return out;
}

struct Screen {
    double w, h, w_2, h_2;
};
Screen screen() { return {qx::V::w(), qx::V::h(), qx::V::w_2(), qx::V::h_2()}; }

// Game 2 enters and is lit 10 units right of the centre; entry, spot and beam share this shift so
// that they line up.
double shift(int index) { return index == 2 ? 10 : 0; }

}  // namespace

winMonster::winMonster(const engine::Value& params)
    : qx::SpriteClass(firstImage(params), params), _index(gameOf(params)) {
    setName("winMonster");
    _img = firstImage(params);
    _img1 = "reward/" + std::to_string(_index) + "/dance9.png";
    if (params.has("pos")) _pos = params["pos"].asPoint();
}

// Above the top edge, so the monster starts out of sight and drops in.
engine::Vec2 winMonster::entryPlace(int index) { auto s = screen(); return {s.w_2 + shift(index), s.h + 160}; }
engine::Vec2 winMonster::spotPlace(int index) { auto s = screen(); return {s.w_2 + shift(index), s.h_2 - 240}; }
engine::Vec2 winMonster::beamTop(int index) { auto s = screen(); return {s.w_2 + shift(index), s.h + 310}; }

std::string winMonster::frame(const std::string& name) const {
    return "reward/" + std::to_string(_index) + "/" + name + ".png";
}

std::vector<std::string> winMonster::frames(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(frame(n));
    return out;
}

qx::ListAction winMonster::dance() {
    auto right = frames(_index == 1 ? numbered({1, 2, 3, 4}) : _index == 2 ? numbered({2, 3, 4, 5}) : numbered({1, 2, 3, 4}));
    auto left = frames(_index == 1 ? numbered({5, 6, 7, 8}) : _index == 2 ? numbered({2, 3, 4, 5}) : numbered({1, 2, 3, 4}));
    std::vector<std::string> sway = right;
    sway.insert(sway.end(), left.begin(), left.end());
    // Games 1 and 3 add the halves in reverse order: 16 frames at 0.125 s fill the 2 s of side
    // steps in getAction. Game 2 keeps 8 frames, 1 s.
    if (_index != 2) {
        sway.insert(sway.end(), left.begin(), left.end());
        sway.insert(sway.end(), right.begin(), right.end());
    }
    engine::ValueList list = {qx::framesStep(sway, 0.125), qx::framesStep(frames(danceNames(_index)), 0.1)};
    if (_index != 2) {
        auto self = std::static_pointer_cast<winMonster>(ptr());
        // Last in the line, so the throw comes 3.5 s into the dance, after both frame runs.
        list.push_back(qx::weakStep(self, [](winMonster& m) { m.throwHandFlower(); }));
    }
    return qx::A::line(list);
}

qx::ListAction winMonster::getAction() {
    // x comes from the pos given to the constructor, so an action is only useful for a monster
    // made with one.
    double x = _pos.x, floor = screen().h_2 - 100;
    auto move = [](double s, double px, double py) { return engine::Value(engine::ValueList{"moveTo", s, engine::Vec2{px, py}}); };
    engine::Value cheer = qx::fnStep([] { sound::playSound("effect/reward/dancehappily.mp3"); });
    if (_index != 2) {
        // The drop takes 1 s. The side steps (2 s), the dance (3.5 s) and the sound then start
        // together, and the longest of them makes the total 4.5 s.
        return qx::A::line(
            {qx::easeStep("elasticOut", move(1, x, floor), 1),
             engine::ValueList{"union",
                               qx::lineStep({move(0.5, x + 180, floor), move(1, x - 180, floor), move(0.5, x, floor)}),
                               dance().step(), cheer}});
    }
    auto turns = [](double degrees, int n) {
        engine::ValueList l;
        for (int i = 0; i < n; ++i) l.push_back(engine::ValueList{"rotateBy", 0.25, degrees});
        return qx::lineStep(std::move(l));
    };
    // Each sideways move is paired with quarter-second turns of the same length: 2 x 180 degrees
    // in 0.5 s, 4 x -180 in 1 s, 2 x 180 in 0.5 s. The turns add up to zero, so the monster is
    // upright again for its dance.
    return qx::A::line({qx::easeStep("bounceOut", move(1.5, x, floor)),
                        engine::ValueList{"union", move(0.5, x + 300, floor), turns(180, 2)},
                        engine::ValueList{"union", move(1, x - 300, floor), turns(-180, 4)},
                        engine::ValueList{"union", move(0.5, x, floor), turns(180, 2)},
                        engine::ValueList{"union", dance().step(), cheer}});
}

qx::ListAction winMonster::getLightAction(int index) const {
    auto s = screen();
    // With the 0.3 s opening, wait1 ends as the monster lands: 0.3 + 0.7 = 1 s for games 1 and 3,
    // 0.3 + 1.2 = 1.5 s for game 2. wait2 holds the light through the rest of the dance.
    double wait1 = _index == 2 ? 1.2 : 0.7, wait2 = _index == 2 ? 1.6 : 1.8;
    if (index == 1) {
        double y = s.h_2 - 240;
        return qx::A::line({engine::ValueList{"scaleTo", 0.3, 1}, qx::delayStep(wait1),
                            engine::ValueList{"moveTo", 0.5, engine::Vec2{s.w_2 + 180, y}},
                            engine::ValueList{"moveTo", 1, engine::Vec2{s.w_2 - 180, y}},
                            engine::ValueList{"moveTo", 0.5, engine::Vec2{s.w_2, y}}, qx::delayStep(wait2),
                            engine::ValueList{"scaleTo", 0.3, 0}});
    }
    // The beam swings in the same 0.5, 1 and 0.5 s beats as the spot's moves, so the two stay
    // together.
    return qx::A::line({engine::ValueList{"scaleTo", 0.3, 1.7, 1.05}, qx::delayStep(wait1),
                        engine::ValueList{"rotateTo", 0.5, -11}, engine::ValueList{"rotateTo", 1, 11},
                        engine::ValueList{"rotateTo", 0.5, 0}, qx::delayStep(wait2),
                        engine::ValueList{"scaleTo", 0.3, 1, 0}});
}

void winMonster::throwHandFlower() {
    // The picture changes even without a parent; only the thrown hands need one to be added to.
    display(_img1);
    auto* parent = getParent();
    if (!parent) return;
    auto s = screen();
    for (int side : {-1, 1}) {
        auto hand = std::make_shared<qx::SpriteClass>(frame(side < 0 ? "handLeft" : "handRight"));
        hand->setName(side < 0 ? "handLeft" : "handRight");
        hand->setPosition(s.w_2 + side * 170, 270);
        parent->addChild(hand, 101);
        // Each hand flies outward in a 500-high arc and lands a full screen height below its
        // start, out of view, spinning once toward its own side.
        hand->union_({engine::ValueList{"jumpTo", 1, engine::Vec2{s.w_2 + side * 670, 270 - s.h}, 500, 1},
                      engine::ValueList{"rotateTo", 1, side * 360}});
    }
}

}  // namespace monster
