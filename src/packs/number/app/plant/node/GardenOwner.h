// What the garden's nodes ask of the layer they stand on.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/error.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace number::plant {

class SeedBag;
class ToolBase;

// The parent of the seed bags.
class SeedBagOwner {
public:
    virtual const std::vector<std::shared_ptr<SeedBag>>& seedBagVector() const = 0;
    // A choice bag was chosen (kind).
    virtual void fnForPlant(const std::string& id) = 0;
    // A planting bag drops its seed at point.
    virtual void loadSeed(const std::string& id, engine::Vec2 point) = 0;

protected:
    ~SeedBagOwner() = default;
};

// The parent of the tools.
class ToolOwner {
public:
    virtual void fnForToolClick(ToolBase& tool) = 0;
    virtual void fnForDetectCollision(ToolBase& tool) = 0;

protected:
    ~ToolOwner() = default;
};

// The parent of the plants.
class PlantOwner {
public:
    // A picked fruit of kind id, starting at point (the parent's space) turned by rotate degrees.
    virtual void fnForLoadFruit(const std::string& id, engine::Vec2 point, double rotate) = 0;

protected:
    ~PlantOwner() = default;
};

// The node's parent as an owner of that kind; a script error when it is none.
template <class Owner>
Owner& ownerOf(const engine::Node& node, const char* what) {
    auto* owner = dynamic_cast<Owner*>(node.parent());
    if (!owner) engine::raise(std::string("plant: the ") + what + " has no garden layer for a parent");
    return *owner;
}

}  // namespace number::plant
