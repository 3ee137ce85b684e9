// What the fish game's actors ask of the layer they swim in.
#pragma once
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particles.h"

namespace number::fish {

class FishBase;

class FishOwner {
public:
    // A fish may take a tap: no catch running and catching not over.
    virtual bool geTisAllowFish() const = 0;
    // A fish of that type ("obj": the wanted kind, anything else: another kind) swimming from its
    // spawn point.
    virtual void createFish(const std::string& type) = 0;
    // A wanted fish bit: the count grows.
    virtual void fnForEarlybite() = 0;
    // A wanted fish has been reeled up.
    virtual void fnForSuccessFish(FishBase& fish) = 0;
    // A fish of another kind has been reeled up.
    virtual void fnForFailFish() = 0;
    // The trail of a fish flying from one point to another in one jump.
    virtual std::shared_ptr<engine::ParticleSystem> loadParticle(engine::Vec2 pointStart, engine::Vec2 pointEnd,
                                                                 double time = 0.5, double height = 100) = 0;
    // Shows or hides the fishing gear.
    virtual void fnForLineisVisible(bool flag) = 0;

protected:
    ~FishOwner() = default;
};

// The owner a node lives in: its nearest ancestor that is one, or nullptr.
inline FishOwner* fishOwnerOf(const engine::Node& node) {
    for (auto* p = node.parent(); p; p = p->parent())
        if (auto* owner = dynamic_cast<FishOwner*>(p)) return owner;
    return nullptr;
}

}  // namespace number::fish
