// An image of a whole number: "<prefix>/<n>.png", one image per number.
#pragma once
#include <optional>
#include <string>

#include "framework/classes.h"

namespace number {

class NumberSprite : public qx::SpriteClass {
public:
    struct Params {
        std::optional<std::string> prefix;  // folder of the number images ("node")
        std::optional<int> value;           // shown when rendered (1)
    };
    explicit NumberSprite(const Params& params);

    void onRender() override;
    // The image of num, silently.
    void loadDisplay(int num);
    // The image of num, said aloud.
    void changeDisplay(int num);
    void fnForChange(int num) { loadDisplay(num); }
    // The path of num's image, joined with exactly one "/".
    std::string imagePath(int num) const;

    // Claims and swallows a touch when a caller binds one; nothing else.
    engine::TouchClaim onTouchBegan(double x, double y) override;

    std::string _prefix;
    int _value;
};

}  // namespace number
