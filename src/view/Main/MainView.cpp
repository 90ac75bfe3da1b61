/*
 * Shows the state of the deck and of a fishing trip, and passes the player's taps and keys on to
 * the game. Start links the hub to FishingLogic and PlayerMove, picks the panel for the current
 * trip state and then shows the hub. From there signals drive the read-outs, while actionIndex,
 * set from the character's station, decides what the action button says and does. Singletons are
 * looked up at each use and may be absent, in which case a click does nothing or shows the "coming
 * soon" tip. Keys click the same buttons a finger would, so both follow one path.
 */
#include "src/view/Main/MainView.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/common/GameInput.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/AquariumIncome.h"
#include "src/game/AreaManager.h"
#include "src/game/CustomerManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/game/PlayerMove.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Aquarium/OfflineGenView.h"
#include "src/view/Bait/BaitView.h"
#include "src/view/Desc/DescView.h"
#include "src/view/Inventory/InventoryView.h"
#include "src/view/Loading/LoadingView.h"
#include "src/view/Main/HoldButton.h"
#include "src/view/Main/IArea.h"
#include "src/view/Map/MapView.h"
#include "src/view/Notice/Notice.h"
#include "src/view/Setting/SettingView.h"
#include "src/view/Shop/ShopView.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

namespace {
// Accepts null, so a hub built without some of its widgets can still run the methods below.
void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
bool TripRunning() { return GameStatus::Instance() && GameStatus::Instance()->isFishing; }
bool NeedHelp() { return GameStatus::Instance() && GameStatus::Instance()->needHelp; }
}  // namespace

void MainView::Tip(const std::string& text) const {
    if (showTip)
        showTip(text);
    else if (Tips::single)
        Tips::single->ShowTip(text, 0);
    // Logged whichever way the tip was shown, even when there is no place to show it.
    Log::Info("提示：" + text);
}

MainView::MainView() { stacked = false; }

void MainView::Awake() {
    // The first hub keeps the slot; OnDestroy clears it only for that hub, so a second one going
    // away leaves Instance() intact.
    if (!instance_) instance_ = this;
}

void MainView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    languageChanged_.Reset();
    links_.clear();
    // Pairs with the AddListener in Start. The event manager is not part of links_, so clearing
    // those does not cover this listener.
    EventManager::Single().RemoveListener(EventKeys::has_reward, this, &MainView::OnHasReward);
}

void MainView::Start() {
    Connect();
    EventManager::Single().AddListener(EventKeys::has_reward, this, &MainView::OnHasReward);
    if (tVersion) tVersion->SetText(GameData::single().appVersion);
    if (LocalInit* texts = LocalInit::Instance())
        languageChanged_ = texts->AddRefresh([this] {
            // The caption and the read-outs are composed in code from translated pieces, so they
            // have to be written again after a language switch.
            SetActionIcon();
            RefreshUI();
        });
    // The trip may already be running when the hub starts, and its goFishing signal would then
    // have passed unheard; the panel is therefore chosen from the current state.
    GoFishing(TripRunning());
    Show();
    EventManager::Single().InvokeEvent(EventKeys::change_role);
    EventManager::Single().InvokeEvent(EventKeys::change_ship);
}

void MainView::Connect() {
    // Connecting again (a new sea area's trip, or the scene linking the hub before its Start) replaces the old links.
    links_.clear();
    if (FishingLogic* logic = FishingLogic::Instance()) {
        FishingLogic::Signals& trip = logic->signals;
        links_.push_back(trip.goFishing.Connect(this, &MainView::GoFishing));
        links_.push_back(trip.setFishCount.Connect(this, &MainView::SetFishCount));
        links_.push_back(trip.setDepth.Connect(this, &MainView::SetDepth));
        links_.push_back(trip.setSinker.Connect(this, &MainView::SetSinker));
        links_.push_back(trip.showSinkerTip.Connect(this, &MainView::ShowSinkerTip));
        links_.push_back(trip.showDeepLightTip.Connect(this, &MainView::ShowDeepLightTip));
        links_.push_back(trip.refreshRightDeep.Connect(this, &MainView::RefreshRightDeep));
        links_.push_back(trip.refreshUI.Connect(this, &MainView::RefreshUI));
    }
    if (PlayerMove* player = PlayerMove::Instance()) {
        PlayerMove::Signals& deck = player->signals;
        links_.push_back(deck.refreshActionUI.Connect(this, &MainView::RefreshActionUI));
        links_.push_back(deck.clickGoFishing.Connect(this, &MainView::ClickGoFishing));
        // The flag is only ever raised here, never cleared, so a block set by another listener
        // stands.
        links_.push_back(deck.blocked.Connect(this, [](MainView& hub, bool& blocked) {
            if (hub.actionBlocked && hub.actionBlocked()) blocked = true;
        }));
    }
}

void MainView::Show() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic("AboveWater");
    ShowWithoutAnim();
    SetActive(deepTip, false);
    SetActive(sinkerTip, false);
    RefreshUI();
    // Each Show schedules its own check, tied to the hub as the tween's target.
    Tweens::DelayedCall(kOfflineCheckSeconds, Bind(this, &MainView::CheckOffline)).SetTarget(this);
}

void MainView::CheckOffline() { OfflineGenView::CheckOffline(); }

void MainView::CheckEgg() { SetActive(eggTip, AquariumIncome::AnyEggReady()); }

void MainView::ClickAquarium() {
    if (LoadingView* cover = LoadingView::Instance()) cover->ShowAquarium();
    // The aquarium reads the account record afresh from its file: both records are written first.
    GameData::single().SaveData();
    GameData::single().SaveUnion();
    // The wait leaves the cover on screen before the scene changes; the last argument makes it
    // real time, so a paused or slowed game does not stretch it.
    Tweens::DelayedCall(
        kAquariumSeconds, [] { AreaManager::single().GoAquarium(); }, true)
        .SetTarget(this);
}

void MainView::Hide() { HideWithoutAnim(); }

bool MainView::IsShow() const { return content && content->activeSelf(); }

void MainView::RefreshUI() {
    GameData& data = GameData::single();
    // Counts the extensions bought with ads, each worth 10 places on a base of 10: a capacity of
    // 30 gives 2/4. At 50 it reads 4/4 and the button below disappears.
    if (tCapAdCount) tCapAdCount->SetText(Format("{0}/{1}", (data.MaxBagCapacity() - 10) / 10, 4));
    SetActive(btnDoubleBag, data.MaxBagCapacity() < kMaxBag);
    if (tMaxDepth)
        tMaxDepth->SetText(TextOf("maxdepth", "Deepest") + Format(": <color=#E37D23>{0}</color> m", data.MaxDepth()));
    GameStatus* status = GameStatus::Instance();
    // Without a status object both features count as locked, so the locked twins are shown.
    bool taskLocked = !status || status->taskLocked;
    bool aquariumLocked = !status || status->aquariumLocked;
    SetActive(btnTask, !taskLocked);
    SetActive(btnTaskLock, taskLocked);
    SetActive(btnAquarium, !aquariumLocked);
    SetActive(btnAquariumLock, aquariumLocked);
    // Relies on the SetActive calls above: only a twin that is now showing gets its text.
    auto lockText = [](GameObject* button, int depth) {
        if (!button || !button->activeSelf()) return;
        if (kl::Text* t = button->GetComponentInChildren<kl::Text>()) t->SetText(LockText(depth));
    };
    if (area) area->Refresh();
    lockText(btnTaskLock, GameConfig::taskLock);
    lockText(btnAquariumLock, GameConfig::aquariumLock);
}

void MainView::GoFishing(bool fishing) {
    SetActive(mainPanel, !fishing);
    SetActive(fishPanel, fishing);
    SetActive(customerLabel.Get(), !fishing);
    // The arrows are hidden with the fishing panel, so their held look is reset here and the next
    // trip starts with them at full size and opacity.
    if (!fishing) {
        SetArrowLook(leftArrow, false);
        SetArrowLook(rightArrow, false);
    }
}

std::string MainView::ActionText(int index) {
    switch (index) {
        case 1:
            return TextOf("gofish", "Fish");
        case 2:
            return TextOf("scrape", "Scrape");
        case 3:
            return TextOf("feed", "Feed");
        case 4:
            return TextOf("help", "Help");
        default:
            return {};
    }
}

void MainView::SetActionIcon() {
    // Valid indices are 1 to 4, as actions has five entries and entry 0 is never drawn. Anything
    // else leaves the icon and caption as they are.
    if (!actionIcon || actionIndex <= 0 || actionIndex >= static_cast<int>(actions.size())) return;
    actionIcon->sprite = actions[static_cast<size_t>(actionIndex)];
    LocalTxt::SetLabel(tAction, LocalTxt::TextType::RichUiText, ActionText(actionIndex));
}

// Runs when the character reaches or leaves a station. The station gives the action index
// directly, except that feeding (3) becomes helping (4) while the customer needs help.
void MainView::RefreshActionUI(Station station) {
    if (!actionIcon) return;
    const int index = static_cast<int>(station);
    actionIndex = index == 3 && NeedHelp() ? 4 : index;
    SetActive(feedWithAd, actionIndex == 3);
    if (action) {
        // Stops a grow or shrink still under way, so that two tweens do not pull the scale in
        // different directions when the character passes a station quickly.
        Tweens::KillTweensOf(*action);
        Tweens::Scale(*action, index > 0 ? 1.0f : 0.0f, kActionSeconds).SetEase(Ease::OutQuad).SetRealTime();
    }
    // At index 0 the old icon and caption stay, so the button shrinks away with its last picture
    // instead of going blank.
    if (actionIndex > 0) {
        SetActionIcon();
        JustSetFeedIcon();
    }
}

// Switches between feeding and helping without a change of station and without the scale
// animation. The character's own icon is updated at any station, even when the action button shows
// something else.
void MainView::JustSetFeedIcon() {
    bool help = NeedHelp();
    if (actionIndex == 3 || actionIndex == 4) {
        actionIndex = help ? 4 : 3;
        SetActionIcon();
    }
    SetActive(feedWithAd, actionIndex == 3);
    // Passes the address of an element of this hub's actions array, not a copy of the sprite.
    if (PlayerMove* player = PlayerMove::Instance()) player->SetFeedIcon(&actions[help ? 4 : 3], help ? 4 : 3);
}

void MainView::ClickGoFishing() {
    // Asked again on each click, because a click can come from the character's signal as well as
    // from the button.
    if (actionBlocked && actionBlocked()) return;
    // The customer is arriving, eating, paying or leaving.
    if (CustomerManager* queue = CustomerManager::Instance(); queue && queue->isBusy) return;
    GameData& data = GameData::single();
    switch (actionIndex) {
        case 1:
            Log::Info("点击了钓鱼");
            // A second start while a trip runs would spend bait and cast a second hook.
            if (TripRunning()) return;
            if (FishingLogic* logic = FishingLogic::Instance()) logic->StartFishing();
            break;
        case 2:
            Log::Info("点击了刮鱼鳞");
            // An empty bag is reported before a full meat store, so with both true the player is
            // sent fishing. A store exactly at capacity already counts as full.
            if (data.FishCount() <= 0) {
                Tip(TextOf("nofish", "No fish in the bag yet. Go fishing!"));
            } else if (data.FishMeatCount() >= data.MaxBagCapacity()) {
                Tip(TextOf("meatreached", "The meat store is full. Feed your customers first!"));
            } else if (openScrape) {
                // The hub is hidden only once a scraping screen is known to exist; the "coming
                // soon" branch leaves it visible.
                HideWithoutAnim();
                openScrape();
            } else {
                ClickComingSoon();
            }
            break;
        case 3:
            Log::Info("点击了喂鱼");
            if (clickFeed)
                clickFeed();
            else if (CustomerManager* queue = CustomerManager::Instance())
                queue->ClickFeed();
            break;
        case 4:
            Log::Info("点击了帮助");
            if (clickHelp)
                clickHelp();
            else if (CustomerManager* queue = CustomerManager::Instance())
                queue->ClickHelp();
            break;
        default:
            break;
    }
}

void MainView::SetFishCount(int count, int maxCount) {
    if (tMaxFish) tMaxFish->SetText(Format("{0}/{1}", count, maxCount));
}

void MainView::SetDepth(int dep, int maxDepth) {
    if (tDepth) tDepth->SetText(Format("{0}/{1} m", dep, maxDepth));
}

void MainView::SetSinker(int depth, int maxDepth) {
    if (tSinker) tSinker->SetText(Format("{0}/{1} m", depth, maxDepth));
    if (tSinkerTip) tSinkerTip->SetText(Format("{0} m", depth));
}

// The hint takes the place of the steering controls. Hiding an arrow's group disables its
// HoldButton, which releases a held arrow, so the hook does not keep steering behind the hint.
void MainView::ShowSinkerTip(bool show) {
    SetActive(sinkerTip, show);
    SetActive(leftAction, !show);
    SetActive(rightAction, !show);
    SetActive(moveTip, !show);
}

void MainView::ShowDeepLightTip() {
    if (!deepTip) return;
    deepTip->SetActive(true);
    // The hint can be destroyed before the two seconds are over; the handle then tests false and
    // the callback does nothing.
    Handle<GameObject> tip(deepTip);
    // Drops the earlier countdown, so a repeated call gives the hint two full seconds again
    // instead of letting the first timer hide it early.
    Tweens::KillTweensOf(deepTip);
    Tweens::DelayedCall(
        kDeepTipSeconds,
        [tip] {
            if (tip) tip->SetActive(false);
        },
        true)
        .SetTarget(deepTip);
}

void MainView::RefreshRightDeep(int currentDepth) {
    // The cast keeps the division from being done in integers: 750 m fills half the gauge, and
    // depths past 1500 m stay at full.
    if (rightSlider) rightSlider->SetValue(std::clamp(static_cast<float>(currentDepth) / kGaugeDepth, 0.0f, 1.0f));
    // A mark lights up on reaching its depth: at 499 m all three are dim, at 500 m the first is
    // bright.
    for (size_t i = 0; i < rightGroups.size(); ++i)
        if (rightGroups[i]) rightGroups[i]->alpha = currentDepth < kBandDepths[i] ? 0.5f : 1.0f;
}

void MainView::RefreshMissionRed(bool hasReward) { SetActive(missionRedPoint, hasReward); }

void MainView::OnHasReward(const EventArg& arg) {
    // An argument of another type yields null here, which hides the dot like a false does.
    const bool* on = std::get_if<bool>(&arg);
    RefreshMissionRed(on && *on);
}

void MainView::ClickStopFish() {
    if (FishingLogic* logic = FishingLogic::Instance()) logic->StopFishing();
}

void MainView::ClickSetting() {
    if (SettingView* view = SettingView::Instance())
        view->Show();
    else
        ClickComingSoon();
}

void MainView::ClickDiamond() {
    if (DescView* view = DescView::Instance())
        view->Show("Diamond");
    else
        ClickComingSoon();
}

void MainView::ClickBait() {
    if (BaitView* view = BaitView::Instance())
        view->Show();
    else
        ClickComingSoon();
}

void MainView::ClickInventory(int type) {
    // Type 0 opens the fish; any other value opens the food.
    if (InventoryView* view = InventoryView::Instance())
        view->Show(type == 0 ? InventoryType::Fish : InventoryType::Food);
    else
        ClickComingSoon();
}

void MainView::ClickDoubleBag() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("UIClick");
    // The reward may arrive after the hub is gone. The callbacks hold a handle instead of this, so
    // the bag still grows and is saved, and just the redraw is skipped.
    Handle<MainView> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [self] {
            GameData& data = GameData::single();
            data.AddBagCapacity();
            if (!data.SaveData()) Log::Error("扩充背包后保存失败");
            if (self) self->RefreshUI();
        },
        [self](const std::string& error) {
            // An empty error ends the attempt without a tip.
            if (self && !error.empty()) self->Tip(error);
        });
}

void MainView::ClickFeedWithAd() {
    if (CustomerManager* queue = CustomerManager::Instance()) queue->ClickFeedWithAd();
}

void MainView::ClickNextCustomer() {
    CustomerManager* queue = CustomerManager::Instance();
    if (!queue) return;
    // A busy customer is not replaced; the queue explains that instead, and no tip about a change
    // appears.
    if (queue->isBusy) return queue->ShowBusyTip();
    queue->GetNextCustomer();
    Tip("更换顾客");
}

void MainView::SetArrowLook(UIImage* arrow, bool held) {
    if (!arrow) return;
    // Both looks are set as absolute values rather than multiplied, so repeated presses do not
    // shrink or fade the arrow further.
    arrow->color = Color(1, 1, 1, held ? kHeldAlpha : 1.0f);
    float s = held ? kHeldScale : 1.0f;
    arrow->transform().SetLocalScale({s, s, 1});
}

void MainView::PressLeft(bool down) {
    // Both edges are passed on: true starts the steering and false ends it. The arrow's look
    // changes even without a trip object.
    if (FishingLogic* logic = FishingLogic::Instance()) logic->ToLeft(down);
    SetArrowLook(leftArrow, down);
}

void MainView::PressRight(bool down) {
    if (FishingLogic* logic = FishingLogic::Instance()) logic->ToRight(down);
    SetArrowLook(rightArrow, down);
}

void MainView::PressPlayerLeft(bool down) {
    if (PlayerMove* player = PlayerMove::Instance()) player->MoveLeft(down);
}

void MainView::PressPlayerRight(bool down) {
    if (PlayerMove* player = PlayerMove::Instance()) player->MoveRight(down);
}

std::string MainView::LockText(int depth) {
    // The language table's text may carry the depth as {0}; without it the depth follows the text.
    std::string format = TextOf("mapcandition", "");
    if (format.find("{0}") != std::string::npos) return Format(format, depth);
    return Format("{0} m", depth);
}

void MainView::ClickLocked(int depth) {
    // The missions and the aquarium open at a depth; the sea's unlock text would speak of a sea.
    std::string format = TextOf("depthunlock", "Unlocks at {0} m");
    // For 200 m the default text becomes "Unlocks at 200 m". A translation without the placeholder
    // gets " (200 m)" added, so the depth is still shown.
    Tip(format.find("{0}") != std::string::npos ? Format(format, depth) : format + Format(" ({0} m)", depth));
}

void MainView::ClickShop() {
    if (ShopView* view = ShopView::Instance())
        view->Show();
    else
        ClickComingSoon();
}

void MainView::ClickMap() {
    if (MapView* map = MapView::Instance()) map->Show();
}

void MainView::ClickNotice() {
    Log::Info("点击了公告");
    if (Notice* notice = Notice::Instance()) notice->Show();
}

void MainView::ClickComingSoon() { Tip(TextOf("comingsoon", "Coming soon!")); }

void MainView::Update() {
    // checkTime starts at 0, so the first frame checks at once and later checks follow every 10
    // seconds. This stands before the return below, so the egg mark stays current while a popup is
    // open.
    if (Time::time() >= checkTime) {
        checkTime = Time::time() + kEggCheckSeconds;
        CheckEgg();
    }
    // A key that closed a popup this frame must not also cast or stop: the stack blocks that frame too.
    if (ViewStack::BlocksDeck() || !IsShow()) return;
    if (TripRunning()) {
        // The button must be visible in the whole hierarchy, so a key cannot trigger one that sits
        // in a hidden panel.
        if (GameInput::Down(GameAction::Stop) && btnStop && btnStop->gameObject()->activeInHierarchy())
            btnStop->Click();
    } else if (GameInput::Down(GameAction::Use) && actionButton && actionIndex > 0 &&
               actionButton->gameObject()->activeInHierarchy()) {
        actionButton->Click();
    }
}

}  // namespace kelpline
