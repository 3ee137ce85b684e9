// The background of a stand-in round: "<folder>/bg<n>.png", covering the screen; after a won level
// it shows the next level's picture.
#pragma once
#include <string>

#include "framework/classes.h"
#include "packs/monster/app/common/mapLayer.h"

namespace monster::standin {

class RoundBackground : public qx::SpriteClass, public MapBackground {
public:
    RoundBackground(std::string folder, int level, int stations);
    // Shows bg<min(level + 1, stations)>.
    void changeBg(int level) override;
    static std::string image(const std::string& folder, int n) { return folder + "/bg" + std::to_string(n) + ".png"; }
    int changedTo() const { return changedTo_; }

private:
    void cover();
    std::string folder_;
    int stations_;
    int changedTo_ = 0;
};

}  // namespace monster::standin
