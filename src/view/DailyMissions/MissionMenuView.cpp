/*
 * Assembles the two-tab mission popup and acts as the link between its tabs, their controllers and
 * the rest of the game. Create builds the frame, both tab views and the controllers; after that
 * currentTab alone decides which view is shown and which tab sprite is lit. Reward state takes a
 * separate path: a missionChange event leads to CheckReward, which asks both controllers, sets the
 * red dots and sends the combined answer on.
 */
#include "src/view/DailyMissions/MissionMenuView.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"
#include "src/view/DailyMissions/AdsCountController.h"
#include "src/view/DailyMissions/AdsCountView.h"
#include "src/view/DailyMissions/DailyMissionController.h"
#include "src/view/DailyMissions/DailyMissionsView.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kTabsTop = 220;   // the tabs' centre below the board's top
constexpr float kPanelTop = 296;  // the tabs' panels start here
}  // namespace

MissionMenuView* MissionMenuView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<MissionMenuView>(canvas, "MissionMenuView");
    PopupFrame::Parts frame = PopupFrame::Build(*view, {.title = TextOf("missions", "Missions"),
                                                        .titleKey = "missions",
                                                        .size = {1000, 1640},
                                                        .onClose = [view] { view->Close(); }});
    Transform* board = &frame.board->transform();

    // The order matters: SwitchTab takes index 1 for the chosen tab and 0 for the other.
    view->tabSprites = {Sprite("ui/button_blue"), Sprite("ui/button_orange")};
    const char* keys[2] = {"dailymissions", "adsrewards"};
    const char* english[2] = {"Daily missions", "Ad rewards"};
    for (int i = 0; i < 2; ++i) {
        GameObject* tab = CreateUIObject(Format("Tab{0}", i), board);
        tab->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 0.5f}, {i == 0 ? -215.0f : 215.0f, -kTabsTop},
                                                  {410, 110});
        Button* b = UIKit::Button(tab, "blue", TextOf(keys[i], english[i]));
        UIKit::FollowLanguage(tab, keys[i]);
        // The index is captured by value, so each button keeps its own tab number after the loop
        // has moved on.
        b->AddListener([view, i] { view->ClickTab(i); });
        view->tabBtns.push_back(b);
        view->tabImages.push_back(tab->GetComponent<UIImage>());
        GameObject* red = CreateUIObject("RedPoint", &tab->transform(), {1, 1}, {10, 10}, {48, 48});
        AddImage(red, Sprite("ui/icons/red_dot"))->raycastTarget = false;
        // The dot stays hidden until CheckReward has an answer from the controllers.
        red->SetActive(false);
        view->redPoints[i] = red;
    }

    GameObject* panels = CreateStretched("Panels", board, {30, 40}, {-30, -kPanelTop});
    std::vector<int> needs;
    // The needs are passed in config order, so chest k on the bar belongs to reward k when InitUI
    // pairs them.
    for (const MissionRewardConfig& c : ConfigInit::Instance().MissionRewards()) needs.push_back(c.need);
    view->dailyMissionsView = DailyMissionsView::Create(&panels->transform(), needs);
    view->adsCountView = AdsCountView::Create(&panels->transform());

    // The controllers stay active with the menu's root, so they keep listening while it is closed. They are
    // given their views before they wake.
    GameObject* controllers = GameObject::Create("Controllers", &view->transform());
    controllers->SetActive(false);
    auto* daily = controllers->AddComponent<DailyMissionController>();
    daily->_view = view->dailyMissionsView;
    auto* ads = controllers->AddComponent<AdsCountController>();
    ads->_view = view->adsCountView;
    view->dailyMissionController = daily;
    view->adsCountController = ads;
    // Activation comes after the menu's own controller pointers are set, so a CheckReward
    // triggered while the controllers wake can already ask both.
    controllers->SetActive(true);
    return view;
}

void MissionMenuView::Awake() {
    // The first menu to wake keeps the place; a later one does not replace it, and in OnDestroy
    // only the holder clears the pointer.
    if (!instance_) instance_ = this;
}

void MissionMenuView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// One check without waiting for an event, so the dots and has_reward are set even if no mission
// changes after loading.
void MissionMenuView::Start() { CheckReward(); }

void MissionMenuView::OnEnable() {
    EventManager::Single().AddListener(EventKeys::missionChange, this, &MissionMenuView::CheckReward);
}

void MissionMenuView::OnDisable() {
    // Mirrors the registration in OnEnable with the same key, object and method, so enabling again
    // does not register the listener twice.
    EventManager::Single().RemoveListener(EventKeys::missionChange, this, &MissionMenuView::CheckReward);
    ViewBase::OnDisable();
}

// Calls SwitchTab although the tab may not have changed: it reopens the menu on the tab last used
// and runs that view's Show again, which refreshes its contents.
void MissionMenuView::Show() {
    AnimPopupShow();
    SwitchTab();
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound("UIClick");
}

void MissionMenuView::Close() {
    AnimPopupHide(nullptr);
    // The popup closes whether or not the save succeeds; a failure is only logged.
    if (!GameData::single().SaveUnion()) Log::Error("任务界面关闭时保存失败");
}

void MissionMenuView::ClickTab(int index) {
    // A tap on the open tab is dropped, otherwise its entries would grow from nothing again.
    if (index == currentTab) return;
    currentTab = index;
    SwitchTab();
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound("UIClick");
}

// Applies currentTab to sprites and views. The view being left is closed before the other is
// shown, so the two never share the panel area.
void MissionMenuView::SwitchTab() {
    for (size_t i = 0; i < tabImages.size(); ++i)
        if (tabImages[i]) tabImages[i]->sprite = tabSprites[static_cast<int>(i) == currentTab ? 1 : 0];
    if (currentTab == 0) {
        if (adsCountView) adsCountView->Close();
        if (dailyMissionsView) dailyMissionsView->Show();
    } else {
        if (dailyMissionsView) dailyMissionsView->Close();
        if (adsCountView) adsCountView->Show();
    }
}

void MissionMenuView::CheckReward(const EventArg&) {
    // Both controllers are asked before the results are combined. Writing the two calls into one
    // || expression would skip the second when the first is true, and its dot would go stale. Mind
    // the crossing: a is the ads tab, dot 1, and b the daily tab, dot 0. With a true and b false,
    // dot 1 lights, dot 0 goes out and has_reward carries true. A missing controller counts as no
    // reward.
    const bool a = adsCountController && adsCountController->CheckReward();
    const bool b = dailyMissionController && dailyMissionController->CheckReward();
    if (redPoints[0]) redPoints[0]->SetActive(b);
    if (redPoints[1]) redPoints[1]->SetActive(a);
    Log::Info(std::string("检查未领取的奖励:") + (a || b ? "True" : "False"));
    EventManager::Single().InvokeEvent(EventKeys::has_reward, a || b);
}

}  // namespace kelpline
