// Stars circling a point on a flat orbit ("app.common.node.StarParticle", 50 px orbit radius by
// default; "app.drawck.node.StarParticle" is the same class with 40): up to four stars, one per
// orbit point (left, lower, right, upper), each moving on to the next point every quarter of
// lifeCycle while growing or shrinking to the point's scale, passing behind the others on the
// way from the right point to the upper one. Runs until its owner removes it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "framework/classes.h"

namespace zemlik {

class StarParticle : public qx::SpriteClass {
public:
    static constexpr double kCommonRadius = 50;
    static constexpr double kDrawckRadius = 40;
    static constexpr int kPoints = 4;

    // {image (required), starScale 1, endScale 1, lifeCycle 1, number 4, radius}; a number above
    // 4 is taken as 4 (logged), below 1 as 1.
    explicit StarParticle(const engine::Value& params, double defaultRadius = kCommonRadius);
    void onRender() override;

    engine::Vec2 orbitPoint(int point) const;  // 1..4
    double scaleAt(int point) const;

    std::string image;
    double starScale = 1, endScale = 1, lifeCycle = 1, radius = kCommonRadius;
    int number = kPoints;
    std::vector<std::shared_ptr<engine::Sprite>> particles;  // star i carries tag i as its id
};

}  // namespace zemlik
