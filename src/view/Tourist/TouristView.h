#pragma once
// The first-run tutorial: an overlay of eleven step panels (cast, steer, scrape, feed, the first knife upgrade),
// each with its explanation, a pointing hand and one button that does what the step explains and moves on.
// Which part runs follows from the save data alone (bag, meat, coins, knife level, best depth): nothing about the
// tutorial is stored, and a player past a part never sees it again.
//
//   CheckGoFishing     at start: no fish in the bag and best depth ≤ 9 m                       → panel 0
//   CheckScaleFish     at start, after the result: fish, no meat, no coins, knife level 1       → panel 3
//   CheckFeedCustomer  at start, after panel 5: meat, no coins, knife level 1                   → panel 6
//   CheckUpgrade       at start (when none of the others ran), after a payment: coins > 10, knife 1 → panel 8
//
// From panel 0's button to panel 2's the hook catches nothing. While a panel shows the overlay is the top view:
// Enter presses the panel's button. Pauses set the time scale to 0 and back to 1; every wait is real time.
// Nothing runs in the aquarium. Instance() is the scene's overlay; callers check that it exists.
#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "src/game/Station.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace kl

namespace kelpline {

class TouristView : public ViewBase {
public:
    static constexpr int kSteps = 11;
    static constexpr float kFirstPanelDelay = 0.5f;  // after a check passes, real time
    static constexpr int kMaxCastDepth = 9;          // metres: deeper, and the casting part never returns
    static constexpr int kUpgradeMoney = 10;         // more than this and the upgrade part runs
    static constexpr float kWalkToBench = 0.4f, kWalkToFeed = 0.6f;  // seconds

    // False: no check passes (the playthroughs of other screens start from fresh saves as seasoned players).
    static inline bool runs = true;

    static TouristView* Instance() { return instance_; }
    static TouristView* Create(kl::Transform* canvas);

    std::array<kl::GameObject*, kSteps> steps{};     // the panels, 0 … 10
    std::array<kl::Button*, kSteps> stepButtons{};   // their buttons
    std::array<kl::RectTransform*, kSteps> hands{};  // their pointing hands; may be empty
    // What the hand of each panel points at, found when the panel shows; empty: the hand keeps its place.
    std::array<std::function<kl::RectTransform*()>, kSteps> pointAt;
    // Opens the shop (panel 8's button); empty: the hub's ClickShop.
    std::function<void()> openShop;
    // Buys the next knife level (panel 9's button); empty: the shop's knife tab and its upgrade button.
    std::function<void()> pressUpgrade;

    bool CheckGoFishing();
    bool CheckScaleFish();
    bool CheckFeedCustomer();
    bool CheckUpgrade();

    void ClickStep1();
    void ClickStep2();
    void ClickStep3();
    void ClickStep4();
    void ClickStep5();
    void ClickStep6();
    void ClickStep7();
    void ClickStep8();
    void ClickStep9();
    void ClickStep10();
    void ClickStep11();

    void Show();
    void Hide();
    // The panel on screen, or -1.
    int shownStep() const { return shown_; }
    // Opens the overlay on panel 0 without starting anything (the screens benchmark).
    void Open() override;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;  // the hand follows what it points at
    void OnDestroy() override;

private:
    void ShowStep(int index);
    void HideStep(int index);
    void ShowStepLater(int index, float seconds);
    void FollowTarget();
    kl::Routine WalkTo(Station station, float seconds);
    void Pause(bool paused);
    kl::Routine Cast();
    kl::Routine SteerLater();
    kl::Routine WaitForScrape();
    std::array<kl::Vec2, kSteps> handRest_{};  // where each hand points with nothing to follow
    int shown_ = -1;
    bool paused_ = false;  // game time is paused by a step
    static inline TouristView* instance_ = nullptr;
};

}  // namespace kelpline
