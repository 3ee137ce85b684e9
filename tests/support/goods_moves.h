// The goods game's own moves for the robot child: an item dragged from the pile onto a free slot,
// or a tap on the pile, so the game is played to its end.
#pragma once
#include "support/harness.h"
#include "support/robot.h"

namespace testing_support {

// Plays one move when the goods game is running with free slots; false otherwise.
bool playGoodsMove(Harness& h, Robot& r);
// Makes the robot watch every frame for the goods game at its end; ended is set when it is seen.
void watchGoodsEnd(Harness& h, Robot& r, bool& ended);

}  // namespace testing_support
