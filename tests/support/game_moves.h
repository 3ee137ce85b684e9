// The counting pack's games played by their own moves, for the robot child: the feeding games
// (food to the young animal, taps on the grown one), the fish game (the wanted fish, then the catch
// into the bucket) and the goods game, each watched for its end; and the garden's first moves (a seed bag, the tools).
#pragma once
#include <string>

#include "support/harness.h"
#include "support/robot.h"

namespace testing_support {

// One move in the feeding game running; false when there is none to play now.
bool playFeedingMove(Harness& h, Robot& r);
// One move in the fish game running; false when there is none to play now.
bool playFishMove(Harness& h, Robot& r);
// In the garden running: the seed bag of that kind tapped, once the garden takes touches; false
// when it is not there to tap.
bool choosePlant(Harness& h, Robot& r, const std::string& kind);
// One move in the garden running: a tool served to the sprouts; false when there is none to play.
bool playPlantMove(Harness& h, Robot& r);

// The moves of the game that runs as that scene of the counting pack, or none. With moves, the robot
// is set to watch for the game's end (ended is set when seen): the goods game at its end, the other
// games handing over to it.
Robot::Moves gameMoves(Harness& h, Robot& r, const std::string& scene, bool& ended);

}  // namespace testing_support
