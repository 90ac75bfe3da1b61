#pragma once
// The hub over the boat: the deck panel (counters, best depth, the station's action button, walk arrows and the
// buttons of the other screens) and, during a fishing trip, the fishing panel (depth, catch and sinker read-outs,
// the depth gauge with its three band marks, hold-to-steer arrows and the stop button). One per sea-area scene,
// published as Instance(); MainViewBuilder::Create builds it. Connect() listens to the trip's and the character's
// signals (done on Start).
//
// The hub is the deck under the screen stack, not on it. Keys (GameInput): Use presses the action button on deck,
// Stop the stop button during a trip; both are ignored while any view is open and in the frame one closed
// (ViewStack::BlocksDeck).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/render/Sprite.h"
#include "src/event/EventArg.h"
#include "src/game/Station.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class CanvasGroup;
class Slider;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {
class HoldButton;
class IArea;

class MainView : public ViewBase {
public:
    static constexpr float kActionSeconds = 0.2f;   // the action button grows or shrinks, real time
    static constexpr float kDeepTipSeconds = 2.0f;  // real time
    static constexpr float kGaugeDepth = 1500.0f;   // metres at the bottom of the depth gauge
    static constexpr int kBandDepths[3] = {500, 1000, 1500};
    static constexpr int kMaxBag = 50;
    static constexpr float kHeldAlpha = 0.5f, kHeldScale = 0.8f;

    static MainView* Instance() { return instance_; }

    // Widgets (children of the view's content; not owned).
    kl::GameObject* mainPanel = nullptr;
    kl::GameObject* fishPanel = nullptr;
    // The customer's name plate and hunger bar (CustomerManager's): hidden during a trip, where it would sit under
    // the depth gauge while the boat is still in sight.
    kl::Handle<kl::GameObject> customerLabel;
    kl::GameObject* leftAction = nullptr;
    kl::GameObject* rightAction = nullptr;
    kl::GameObject* moveTip = nullptr;
    kl::Transform* action = nullptr;
    kl::Button* actionButton = nullptr;
    kl::UIImage* actionIcon = nullptr;
    kl::Text* tAction = nullptr;        // the action button's caption: what a tap does at this station
    std::array<kl::Sprite, 5> actions;  // icon per action index; 0 is never drawn
    kl::UIImage* leftArrow = nullptr;
    kl::UIImage* rightArrow = nullptr;
    kl::Button* btnStop = nullptr;
    kl::Text* tMaxDepth = nullptr;
    kl::Text* tMaxFish = nullptr;
    kl::Text* tDepth = nullptr;
    kl::Text* tSinker = nullptr;
    kl::Text* tSinkerTip = nullptr;
    kl::Text* tCapAdCount = nullptr;
    kl::Text* tVersion = nullptr;
    kl::GameObject* btnDoubleBag = nullptr;
    kl::GameObject* feedWithAd = nullptr;
    kl::GameObject* deepTip = nullptr;
    kl::GameObject* sinkerTip = nullptr;
    kl::GameObject* btnTask = nullptr;
    kl::GameObject* btnTaskLock = nullptr;
    kl::GameObject* btnAquarium = nullptr;
    kl::GameObject* btnAquariumLock = nullptr;
    kl::Slider* rightSlider = nullptr;
    std::array<kl::CanvasGroup*, 3> rightGroups{};
    kl::GameObject* missionRedPoint = nullptr;
    kl::GameObject* eggTip = nullptr;  // on the aquarium button: an egg is ready to hatch

    IArea* area = nullptr;  // the sea area's own part of the hub; may be empty

    int actionIndex = 0;  // 0 none, 1 fishing, 2 scraping, 3 feeding, 4 helping
    float checkTime = 0;  // engine time (s) of the next egg check
    static constexpr float kEggCheckSeconds = 10;
    static constexpr float kOfflineCheckSeconds = 1;  // after a Show, game time
    static constexpr float kAquariumSeconds = 0.5f;   // real time from the button to the scene change

    // The scraping screen; empty: "coming soon". Feeding and helping go to the customer queue unless these are set.
    std::function<void()> openScrape, clickFeed, clickHelp;
    // True while another screen takes the action button's taps (scraping, cleaning, skins, album, busy queue).
    std::function<bool()> actionBlocked;
    // Where the hub's tips go; empty: the shared overlay (Tips).
    std::function<void(const std::string&)> showTip;

    void Show();
    void Hide();
    bool IsShow() const;
    void RefreshUI();
    void GoFishing(bool fishing);
    void RefreshActionUI(Station station);
    void JustSetFeedIcon();
    void ClickGoFishing();
    void SetFishCount(int count, int maxCount);
    void SetDepth(int dep, int maxDepth);
    void SetSinker(int depth, int maxDepth);
    void ShowSinkerTip(bool show);
    void ShowDeepLightTip();
    void RefreshRightDeep(int currentDepth);
    void RefreshMissionRed(bool hasReward);
    // The "has_reward" listener: the event's bool argument (anything else hides the dot).
    void OnHasReward(const kelpline::EventArg& arg);

    void ClickStopFish();
    void ClickSetting();
    // The description card of the diamonds.
    void ClickDiamond();
    void ClickBait();
    void ClickInventory(int type);
    void ClickDoubleBag();
    // The cover with the aquarium's picture, the area saved, and half a second later the aquarium.
    void ClickAquarium();
    // Once a launch, 1 s after a Show: the aquarium's income while away (OfflineGenView::CheckOffline).
    void CheckOffline();
    // Shows eggTip when an aquarium egg is ready to hatch.
    void CheckEgg();
    void ClickFeedWithAd();
    void ClickMap();     // the sea map
    void ClickNotice();  // the notice popup
    // Developer tool (no button on the player's screen): sends the customer away for the next one.
    void ClickNextCustomer();
    void PressLeft(bool down);
    void PressRight(bool down);
    void PressPlayerLeft(bool down);
    void PressPlayerRight(bool down);
    // Opens the equipment shop.
    void ClickShop();
    // A button whose screen comes later.
    void ClickComingSoon();
    // A locked twin: tells the depth that unlocks it ("depthunlock").
    void ClickLocked(int depth);
    // The action button's caption for an action index ("" for none).
    static std::string ActionText(int index);
    // "mapcandition" with the depth in metres.
    static std::string LockText(int depth);

    // Listens to the fishing trip and the character, replacing the links made by an earlier call.
    void Connect();

    MainView();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Tip(const std::string& text) const;
    void SetArrowLook(kl::UIImage* arrow, bool held);
    void SetActionIcon();
    LocalInit::RefreshSubscription languageChanged_;  // re-captions the action button and the read-outs
    std::vector<kl::Connection> links_;               // to the trip's and the character's signals
    static inline MainView* instance_ = nullptr;
};

}  // namespace kelpline
