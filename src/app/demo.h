// A stand-in start scene until the game host starts the packs.
#pragma once

namespace engine {
class Context;
}

namespace app {

// Runs a small scene: a background, a title label and a spinning generated picture.
void runDemoScene(engine::Context& ctx);

}  // namespace app
