// Step lists: actions written as data. A step is a list whose first entry names its kind (any
// case), e.g. {"moveTo", 0.5, point}, {"fn", callback}, {"easing", "out", {"scaleTo", 0.2, 1}, 2};
// or an action value (Value::action), which is copied. Bad steps raise a script error naming the
// kind and the problem when the list is parsed, never later.
//
// Kinds and entries after the kind (a point is a point value, a map with x and y, or two numbers):
//   fn callback | delay s | moveTo/moveBy s point | scaleTo s k | scaleTo s kx ky
//   rotateTo/rotateBy s degrees | fadeTo s opacity | jumpTo/jumpBy s point height jumps
//   SinTo s point amplitude waves | circleMove s centre scaleDiff degrees
//   easing name step [rate] | line steps | union steps | cycle steps [count, 0 = for ever]
//   file/image prefix n secondsPerFrame | filenames names secondsPerFrame | remove | show | hide
// "line" and "union" take a list of steps or the steps themselves as further entries.
#pragma once
#include "engine/action.h"
#include "engine/value.h"

namespace engine {

ActionPtr parseStep(const Value& step);
ActionPtr parseLine(const ValueList& steps);                // in order
ActionPtr parseUnion(const ValueList& steps);               // all at once
ActionPtr parseCycle(const ValueList& steps, int count = 0);  // in order, count times; 0: for ever

}  // namespace engine
