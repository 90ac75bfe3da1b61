/*
 * Builds the activity bar, its chests and the mission entries, then keeps them in step with values
 * handed in from outside. Create lays out the fixed parts and leaves a hidden entry template;
 * InitUI must run after it to copy that template once per mission and set up the chests. From then
 * on Show, Close and the two refresh methods address entries and chests by index, in the order
 * they were built. The component sits on the root while only the content object below it is
 * switched on and off, so hiding the tab does not deactivate the component.
 */
#include "src/view/DailyMissions/DailyMissionsView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuild.h"
#include "src/csv/MissionConfig.h"
#include "src/game/ConfigInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/UIKit.h"
#include "src/view/DailyMissions/DailyMissionBox.h"
#include "src/view/DailyMissions/DailyMissionEntry.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kBarWidth = 640, kBarLeft = 200;  // the activity bar, from the left of the tab
constexpr float kTop = 330;                       // the entries start this far below the tab's top

// Builds one chest on the bar. It is anchored to the bar's left end, so x is the distance along
// the bar, and its centre sits 96 units above the bar's middle line.
DailyMissionBox* MakeBox(Transform* bar, float x, int index) {
    GameObject* go = CreateUIObject(Format("Box{0}", index), bar);
    go->GetComponent<RectTransform>()->Place({0, 0.5f}, {0.5f, 0.5f}, {x, 96}, {124, 124});
    auto* box = go->AddComponent<DailyMissionBox>();
    box->boxButton = AddButton(go, Sprite(), [box] { box->Click(); });
    if (auto* hit = go->GetComponent<UIImage>()) hit->color = Color(1, 1, 1, 0);  // only takes the taps
    GameObject* pic = CreateStretched("Chest", &go->transform());
    box->boxSprite = AddImage(pic, Sprite("ui/missions/chest_closed"));
    box->boxSprite->preserveAspect = true;
    // The picture covers the whole button, so it must not catch taps meant for the button's own
    // invisible image.
    box->boxSprite->raycastTarget = false;
    // Only the picture is handed over as the part to shake; the need plate and the reward panel
    // hang on the box itself and stay still.
    box->shaker = &pic->transform();
    // The need under the bar, on a small plate.
    GameObject* need = CreateUIObject("Need", &go->transform(), {0.5f, 0}, {0, -92}, {100, 52});
    UIKit::Plate(need);
    box->activityPointText = UIKit::Label(need, "0", 34, Color::White());
    // The reward panel under the need: a diamond and the amount.
    GameObject* panel = CreateUIObject("Rewards", &go->transform());
    panel->GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 1}, {0, -100}, {210, 100});
    UIKit::Panel(panel, "panel_wood");
    GameObject* icon = CreateUIObject("Diamond", &panel->transform(), {0, 0.5f}, {50, 0}, {64, 64});
    AddImage(icon, Sprite("Image/prop/diamond"))->preserveAspect = true;
    GameObject* amount = CreateStretched("Amount", &panel->transform(), {90, 0}, {-10, 0});
    box->rewardText = UIKit::Label(amount, "0", 44, Color::White(), TextAlign::Left);
    box->rewardText->style.outlineWidth = 3;
    box->rewardsRect = panel;
    panel->SetActive(false);
    return box;
}
}  // namespace

DailyMissionsView* DailyMissionsView::Create(Transform* parent, const std::vector<int>& chestNeeds) {
    GameObject* root = CreateStretched("DailyMissions", parent);
    auto* view = root->AddComponent<DailyMissionsView>();
    GameObject* content = CreateStretched("Content", &root->transform());
    view->content = content;
    Transform* c = &content->transform();

    // The activity points: a star with the number, left of the bar.
    GameObject* points = CreateUIObject("Activity", c, {0, 1}, {0, 0}, {0, 0});
    points->GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {30, -110}, {170, 150});
    GameObject* star = CreateUIObject("Star", &points->transform(), {0.5f, 1}, {0, -6}, {96, 96});
    AddImage(star, Sprite("ui/icons/activity"))->preserveAspect = true;
    GameObject* pointsLabel = CreateUIObject("Points", &points->transform(), {0.5f, 0}, {0, 0}, {170, 56});
    view->activityPointText = UIKit::Label(pointsLabel, "0", 46, Color::Hex(0xFFD23F));
    view->activityPointText->style.outlineWidth = 3;

    GameObject* bar = CreateUIObject("ActivityBar", c, {0, 1}, {0, 0}, {0, 0});
    bar->GetComponent<RectTransform>()->Place({0, 1}, {0, 0.5f}, {kBarLeft, -200}, {kBarWidth, 48});
    UIImage* track = AddImage(bar, Sprite("ui/missions/bar_track"));
    track->type = UIImage::Type::Sliced;
    track->border[0] = track->border[1] = track->border[2] = track->border[3] = 24;
    GameObject* fillGo = CreateStretched("Fill", &bar->transform(), {7, 7}, {-7, -7});
    UIImage* fill = AddImage(fillGo, Sprite("ui/missions/bar_fill"));
    fill->type = UIImage::Type::Filled;
    fill->fillAmount = 0;
    auto* slider = bar->AddComponent<Slider>();
    slider->interactable = false;
    slider->fill = fill;
    // Starting at 1 keeps the division below and the slider's range valid when the list is empty
    // or holds only zeros.
    int maxNeed = 1;
    for (int n : chestNeeds) maxNeed = std::max(maxNeed, n);
    slider->minValue = 0;
    slider->maxValue = static_cast<float>(maxNeed);
    view->progressSlider = slider;
    for (size_t k = 0; k < chestNeeds.size(); ++k) {
        // A chest stands where the fill reaches its need. With needs 20, 50 and 100, maxNeed is
        // 100 and x becomes 128, 320 and 640, the last at the bar's right end.
        float x = kBarWidth * static_cast<float>(chestNeeds[k]) / static_cast<float>(maxNeed);
        view->boxs.push_back(MakeBox(&bar->transform(), x, static_cast<int>(k)));
    }
    view->boxSprites = {Sprite("ui/missions/chest_closed"), Sprite("ui/missions/chest_open")};

    // The template is created under the content object because InitUI puts the copies under the
    // template's parent; moving it elsewhere would move every entry too.
    GameObject* tpl = Instantiate(DailyMissionEntry::Template(), c);
    tpl->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -kTop},
                                              {DailyMissionEntry::kWidth, DailyMissionEntry::kHeight});
    tpl->SetActive(false);
    view->dailyMissionObj = tpl;
    content->SetActive(false);
    return view;
}

// Entries are stacked downwards from kTop: entry i lies at 330 + i × (kHeight + 16). Their index
// in dailyMissionEntrys equals the mission's index in the list, which RefreshEntry relies on.
void DailyMissionsView::InitUI(const std::vector<MissionConfig>& missions) {
    if (initd_) return;
    initd_ = true;
    Transform* parent = dailyMissionObj->transform().parent();
    float y = kTop;
    for (size_t i = 0; i < missions.size(); ++i) {
        GameObject* go = Instantiate(*dailyMissionObj, parent);
        go->name = Format("DailyMission{0}", i);
        go->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -y},
                                                 {DailyMissionEntry::kWidth, DailyMissionEntry::kHeight});
        // The template is inactive, so its copy has to be switched on explicitly.
        go->SetActive(true);
        auto* entry = go->GetComponent<DailyMissionEntry>();
        entry->Init(missions[i], static_cast<int>(i));
        dailyMissionEntrys.push_back(entry);
        y += DailyMissionEntry::kHeight + kEntryGap;
    }
    dailyMissionObj->SetActive(false);
    // The chests' reward panels hang over the first entries: the bar draws after them.
    progressSlider->transform().SetAsLastSibling();
    progressSlider->SetValue(0, false);
    const auto& chests = ConfigInit::Instance().MissionRewards();
    // The boxes come from the needs passed to Create and the rewards from the config, so the loop
    // stops at the shorter of the two lists.
    for (size_t k = 0; k < boxs.size() && k < chests.size(); ++k)
        boxs[k]->Init(chests[k], boxSprites, static_cast<int>(k));
}

// Restarts the grow animation on each opening. Entry i waits i × 0.1 s and grows for 0.5 s, so
// entry 3 runs from 0.3 s to 0.8 s. OnShow comes last, when the content is already active.
void DailyMissionsView::Show() {
    content->SetActive(true);
    for (size_t i = 0; i < dailyMissionEntrys.size(); ++i) {
        Transform& t = dailyMissionEntrys[i]->transform();
        // A tween left from an earlier opening would go on writing the scale and fight with the
        // new one.
        Tweens::KillTweensOf(t);
        t.SetLocalScale({0, 0, 1});
        Tweens::Scale(t, 1.0f, kGrowSeconds).SetDelay(kGrowStagger * static_cast<float>(i)).SetRealTime();
    }
    if (OnShow) OnShow();
}

void DailyMissionsView::Close() {
    // Open reward panels are closed first; hiding the content alone would leave them open for the
    // next Show.
    for (DailyMissionBox* box : boxs) box->ClosePanel();
    content->SetActive(false);
}

// Updates one entry and also the shared bar and points, so refreshing several entries in a row
// sets the bar's goal each time and the last call wins. A progress of -1 marks an error: it is
// logged and nothing on screen changes. An index outside the list is ignored silently.
void DailyMissionsView::RefreshEntry(int i, int progress, int requireAmount, bool isCollected,
                                     int currentActivityPoint) {
    if (progress == -1) {
        Log::Error("任务进度异常");
        return;
    }
    if (i < 0 || i >= static_cast<int>(dailyMissionEntrys.size())) return;
    dailyMissionEntrys[i]->Refresh(progress, requireAmount, isCollected);
    Slider* bar = progressSlider;
    // Needed because of repeated calls: without it several tweens would move the bar at once. It
    // finds them through the SetTarget call below, so both must name the same object.
    Tweens::KillTweensOf(bar->gameObject());
    // The start value is read from the bar itself, so an interrupted move continues from where the
    // bar stands. The number beside it changes at once, without waiting for the bar.
    Tweens::To([bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v, false); },
               static_cast<float>(currentActivityPoint), kBarSeconds)
        .SetRealTime()
        .SetTarget(bar->gameObject());
    activityPointText->SetText(Format("{0}", currentActivityPoint));
}

void DailyMissionsView::RefreshBox(int i, bool isUnlock, bool isOpened) {
    if (i < 0 || i >= static_cast<int>(boxs.size())) return;
    boxs[i]->Refresh(isUnlock, isOpened);
}

// Any new press, by mouse or first finger, closes the reward panels of all chests, wherever it
// lands. The touch count is tested first so that GetTouch(0) is asked only when a touch exists.
void DailyMissionsView::Update() {
    const bool down =
        Input::GetMouseButtonDown(0) || (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began);
    if (!down) return;
    for (DailyMissionBox* box : boxs) box->ClosePanel();
}

}  // namespace kelpline
