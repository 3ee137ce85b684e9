// A seed bag: a choice bag (touchable; the child picks the kind with it) or a planting bag (tilts
// over a mound, drops one seed and goes). Its image is "<imgPrefix><kind>.png".
#pragma once
#include <string>

#include "framework/classes.h"

namespace number::plant {

class SeedBag : public qx::SpriteClass {
public:
    static constexpr double kChoiceScale = 0.8;
    // {id (kind, default "corn"), imgPrefix (default "")}
    explicit SeedBag(const engine::Value& params = {});

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    // The idle pulse of a choice bag; it stops nothing already running on the bag.
    void fnForShake();
    // The sowing motion of a planting bag: it lives 2.2 s.
    void fnForPlant();
    // Says the kind's name.
    void fnForPlayEffect(const std::string& id);

    const std::string& id() const { return _id; }

    std::string _id;
    std::string _imgPrefix;
};

}  // namespace number::plant
