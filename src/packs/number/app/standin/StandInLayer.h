// A stand-in for a game that is not built yet: it says which game would start and goes back to
// the hub when tapped, so the app stays playable from every building.
#pragma once
#include <string>

#include "packs/shared/scene/StandInLayer.h"

namespace number {

class StandInLayer : public shared::StandInLayer {
public:
    StandInLayer(std::string game, const engine::Value& params = {})
        : shared::StandInLayer(standInFor(game), params), game_(std::move(game)) {}

    const std::string& game() const { return game_; }
    // "The <game> game would start here."
    static std::string message(const std::string& game) { return "The " + game + " game would start here."; }

private:
    static shared::StandInParams standInFor(const std::string& game) {
        shared::StandInParams p;
        p.name = game;
        p.text = message(game);
        p.hint = "Tap to go back to the farm.";
        p.returnScene = "select";
        return p;
    }
    std::string game_;
};

}  // namespace number
