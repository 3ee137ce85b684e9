// The way back a child takes: the running scene's way out, whichever pack it is from, tapped hop by
// hop until the pack's first scene runs.
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"
#include "support/harness.h"
#include "support/robot.h"

namespace testing_support {

// The running scene's back button, or the button that moves a wheel of shape scenes on; none when
// it has neither in sight.
std::shared_ptr<engine::Node> wayOut(Harness& h);

// Whether p lies on the way out or near it (40 points around), for a robot to keep off.
bool nearWayOut(Harness& h, engine::Vec2 p);

struct WayBack {
    bool home = false;  // the first scene runs at the end
    std::string road;   // the scenes passed, "a > b > c"
    std::string why;    // when the robot stopped on the way
};
// Three seconds hands off, then taps the way out (or, where there is none, the middle of the
// screen: a stand-in page leaves on a touch anywhere) and waits up to 4 s for the scene to change,
// up to 8 hops, until the scene named first runs and stays a second.
WayBack goBack(Harness& h, Robot& r, const std::string& first);

}  // namespace testing_support
