// D: sprites, layers and the running scene; plus the automatic image clean-up of sprites.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace qx::D {
// A sprite showing an image file, or "#name" for a sprite frame; a script error when missing.
// The sprite's property "imgName" holds the name.
std::shared_ptr<engine::Sprite> img(const std::string& path);
// The same, placed at (x, y).
std::shared_ptr<engine::Sprite> imgp(const std::string& path, double x, double y);
std::shared_ptr<engine::Layer> newLayer();
// The running scene; nullptr when none runs.
std::shared_ptr<engine::Scene> getRunningScene();
// Switches at the next frame; false when another switch is already pending (the first wins).
bool replaceScene(std::shared_ptr<engine::Scene> scene, std::optional<engine::Transition> transition = std::nullopt);
}  // namespace qx::D

namespace qx {
// Asks that the sprite's image be freed from the texture cache when the sprite leaves its scene.
// Sets the property "autoCleanupImage"; the freeing is done by freeAutoCleanupImage, which the
// framework's sprite classes call from onDestructor (other sprites call it from theirs).
void autoCleanupImage(engine::Sprite& sprite);
// Frees the image of a sprite that asked for it: the cache drops the texture when nobody but
// the cache and this sprite holds it. Frames of atlases are left alone. Safe to call twice.
void freeAutoCleanupImage(engine::Sprite& sprite);
}  // namespace qx
