// The node position and display patch: once loaded, the position method `p` of every node and the
// image method `display` of every sprite, in every pack, go through these versions.
#pragma once
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/value.h"

namespace engine {
class Context;
class Node;
class Sprite;
}  // namespace engine

namespace zemlik::LUpdateEx {

// Installs the patch into the context's node hooks; loading it again changes nothing.
void load(engine::Context& ctx);
bool isLoaded(engine::Context& ctx);

// The patched position setter: the node's plain position setter.
void setPosition(engine::Node& node, engine::Vec2 point);
// `p` at the dynamic edge: nil / false reads (the position comes back), a point or a map with x
// and y sets it (a second argument is ignored), two numbers set it. Nothing comes back after a set.
std::optional<engine::Vec2> p(engine::Node& node, const engine::Value& x = {}, const engine::Value& y = {});

// Shows "#frame" from the frame cache or an image file (whole, content size set to the image);
// records the name as the property "imgName" when the picture changed; asks for automatic image
// clean-up when the sprite's scene wants it (also after a failure). True when the picture changed;
// a missing image leaves the picture as it was, without an error.
bool display(engine::Sprite& sprite, const std::string& imgName);

}  // namespace zemlik::LUpdateEx
