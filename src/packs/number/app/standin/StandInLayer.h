// A stand-in for a game that is not built yet: it says which game would start and goes back to
// the hub when tapped, so the app stays playable from every building.
#pragma once
#include <string>

#include "framework/classes.h"

namespace number {

class StandInLayer : public qx::LayerClass {
public:
    StandInLayer(std::string game, const engine::Value& params = {});
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    const std::string& game() const { return game_; }
    // "The <game> game would start here."
    static std::string message(const std::string& game);

private:
    std::string game_;
    bool leaving_ = false;
};

}  // namespace number
