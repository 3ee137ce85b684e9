// A scene: the root of a tree the director can run. Its box is the whole screen.
#pragma once
#include <string>

#include "engine/node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    std::string sceneName;
    bool hitTest(Vec2) const override { return true; }
    // Whether sprites showing images in this scene should free them when they leave.
    virtual bool isAutoCleanupImages() const { return false; }
};

// A layer: its touch box is the whole screen; it is sized to the screen.
class Layer : public Node {
public:
    Layer();
    bool hitTest(Vec2) const override { return true; }
};

// A filled rectangle (colour layer / mask).
class ColorLayer : public Node {
public:
    ColorLayer(Color4 color, Size size);
    void setFill(Color4 c) { fill_ = c; }
    Color4 fill() const { return fill_; }
    void draw(DrawList& out, const Affine& world, int opacity) const override;

private:
    Color4 fill_;
};

}  // namespace engine
