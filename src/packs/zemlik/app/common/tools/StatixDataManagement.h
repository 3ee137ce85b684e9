// The drawing pack's analytics (global `StatixData`): event ids, labels and page names in one
// place, one operation per reportable moment, sent through qx::DA; two counters kept in qx::ST.
// A shape other than "oval", "semicircle" or "circle", or a slot outside 1..4, sends nothing and
// is logged.
#pragma once
#include <optional>
#include <string>

namespace zemlik {

class StatixDataManagement {
public:
    static constexpr const char* TAG = "StatixDataManagement";
    static constexpr const char* kChangeShapeKey = "changeShape";
    static constexpr const char* kChangeTurntableKey = "changeTurntable";

    struct Event {
        std::string id;
        std::string label;
    };
    // The tables, for the callers that only need the names; none for an unknown shape or slot.
    static std::optional<Event> chooseItemEvent(const std::string& typeName);
    static std::optional<Event> playSceneEvent(const std::string& sceneName, int itemID);
    static std::optional<std::string> pageName(const std::string& sceneName, int index);

    void enterPageSelect() const;  // "kpt001"
    void enterMVScene() const;     // "kpt002"
    void chooseItem(const std::string& typeName) const;
    void enterPlayScene(const std::string& sceneName, int itemID) const;
    // Stored counters: the 1st and the 3rd count send their event.
    void changeShape() const;      // "kpt080", "kpt078"
    void changeTurntable() const;  // "kpt081", "kpt079"
    // isOver: the end of that item's page, otherwise its begin.
    void sendPageDuration(const std::string& sceneName, int index, bool isOver = false) const;

    // Moments that report nothing.
    void changeItems() const {}
    void eatUpPear() const {}
    void touchCrab() const {}
    void touchNoCrab() const {}
    void cactus1() const {}
    void cactus2() const {}
    void cactus3() const {}
    void pitayaTurnBalck() const {}
    void pitayaTurnWrite() const {}
    void touchHoneycomb() const {}
    void touchBee() const {}
    void honeycombOver() const {}
    void touchMelonSeeds() const {}
    void touchToFall1() const {}
    void touchToFall2() const {}
    void touchSprayer() const {}
    void sprayerOver() const {}
    void fallIntoMilk() const {}
    void shakeHands() const {}
    void cookieIsGone() const {}
    void featherFall1() const {}
    void featherFall2() const {}
    void strike1() const {}
    void strike2() const {}
    void strike3() const {}
    void turnOver(int times) const { (void)times; }
    void toCurve() const {}
    void toStraight() const {}
    void ant1() const {}
    void ant2() const {}
    void split1() const {}
    void split2() const {}
    void split3() const {}
    void touchTimes(int times) const { (void)times; }
    void cilckReturnBtn() const {}
    void clickTurnPanel() const {}
    void clickSwitchBtn() const {}
    void sendPageEnd(const std::string& sceneName, int index) const { (void)sceneName, (void)index; }

private:
    void count(const char* key, const char* first, const char* third) const;
};

}  // namespace zemlik
