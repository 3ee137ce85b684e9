// The chick: breathing with idle moves from a shuffled bag of three, the open mouth and eating
// with two pairs of sounds that alternate touch by touch, and a two-cycle cheer.
#pragma once
#include <string>
#include <vector>

#include "packs/number/app/common/node/FeedYoungBase.h"

namespace number::chicken {

class SmallChickenArmature : public FeedYoungBase {
public:
    static constexpr const char* kModule = "app.chicken.node.SmallChickenArmature";
    static constexpr const char* kCheerSound = "00805009";

    struct Standby {
        const char* movement;
        bool loop;
        const char* sound;
    };
    // The idle moves, in list order.
    static const std::vector<Standby>& standbyList();

    explicit SmallChickenArmature(const Params& params);
    // Binds its touch and takes its movement events through its own callback.
    void onRender() override;

    void fnForEatStandby();  // the mouth opens
    void fnForEat();         // eating
    void fnForHappy() override;
    void fnForItemTouched() override { fnForEatStandby(); }
    void fnForItemEaten() override { fnForEat(); }
    // The idle step, at the end of each breathing cycle.
    void fnForStandby();

    int happyCount() const { return _happyCount; }
    int standbyACount() const { return _standbyACount; }
    size_t standbyLeft() const { return _standbyTab.size(); }

protected:
    void onMovement(int evtType, const std::string& moveId) override;

private:
    int _happyCount = 0;
    int _standbyACount = 0;  // over the chick's whole life
    std::vector<Standby> _standbyTab;
    bool _eatSoundFlag = false;
};

}  // namespace number::chicken
