/*
 * Builds a mission row and keeps its text, bar and right end in step with the progress it is
 * given. Template supplies the row, one of the public Init overloads fills it from a table row,
 * and Refresh then updates it as often as needed. Both overloads feed one private Init, so
 * missions and milestones differ only in reward amount, icon and description source. A press on
 * the claim button is passed on with SortId, and the row changes when the controller answers with
 * Refresh.
 */
#include "src/view/DailyMissions/DailyMissionEntry.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuild.h"
#include "src/csv/MissionConfig.h"
#include "src/csv/MissionRewardConfig.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kRight = 230;  // the width of the right end (claim button and marks)

// Makes the row's objects and stores the pointers that Init and Refresh use without null checks,
// so each field assigned here has to stay assigned.
void Build(GameObject& root) {
    using E = DailyMissionEntry;
    root.AddComponent<RectTransform>()->Place({0.5f, 1}, {0, 0}, {E::kWidth, E::kHeight});
    auto* entry = root.AddComponent<DailyMissionEntry>();
    UIKit::Panel(&root, "panel_glass");
    Transform* t = &root.transform();

    // Top line: the description. Bottom line: the progress bar with "{0}/{1}" on it, then the reward.
    const float left = E::kWidth - kRight - 20;  // the width left of the right end
    GameObject* desc = CreateUIObject("Describe", t);
    desc->GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {40, -24}, {left - 60, 64});
    entry->describeText = UIKit::Label(desc, "", 44, Color::Hex(0x1B2A41), TextAlign::Left);
    // The description varies in length with the language, so its font may shrink from 44 down to
    // 30 to fit the box.
    entry->describeText->style.bestFit = true;
    entry->describeText->style.minFontSize = 30;

    GameObject* bar = CreateUIObject("Progress", t);
    bar->GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {40, 30}, {left - 230, 56});
    UIImage* track = AddImage(bar, Sprite("ui/missions/bar_track"));
    track->type = UIImage::Type::Sliced;
    // The border of 28 is half the bar's height of 56, so the rounded ends keep their shape and
    // the middle alone stretches.
    track->border[0] = track->border[1] = track->border[2] = track->border[3] = 28;
    GameObject* fillGo = CreateStretched("Fill", &bar->transform(), {8, 8}, {-8, -8});
    UIImage* fill = AddImage(fillGo, Sprite("ui/missions/bar_fill"));
    fill->type = UIImage::Type::Filled;
    fill->fillAmount = 0;
    auto* slider = bar->AddComponent<Slider>();
    // The slider is there for display; the player cannot drag it.
    slider->interactable = false;
    slider->fill = fill;
    entry->progressSlider = slider;
    GameObject* count = CreateStretched("Count", &bar->transform());
    entry->progressText = UIKit::Label(count, "0/0", 38, Color::White());
    entry->progressText->style.outlineWidth = 3;

    GameObject* reward = CreateUIObject("Reward", t);
    reward->GetComponent<RectTransform>()->Place({0, 0}, {0, 0}, {left - 170, 20}, {170, 76});
    GameObject* icon = CreateUIObject("Icon", &reward->transform());
    icon->GetComponent<RectTransform>()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {72, 72});
    entry->rewardIcon = AddImage(icon, Sprite("ui/icons/activity"));
    entry->rewardIcon->preserveAspect = true;
    GameObject* amount = CreateStretched("Amount", &reward->transform(), {80, 0}, {0, 0});
    entry->rewardText = UIKit::Label(amount, "", 46, Color::Hex(0xFFD23F), TextAlign::Left);
    entry->rewardText->style.outlineWidth = 3;

    // The right end: one of the claim button, the "not yet" mark and the collected mark.
    auto rightEnd = [t](const char* name, float height) {
        GameObject* go = CreateUIObject(name, t);
        // The three ends share one centre, 135 in from the right edge, and so cover 630 to 860 of
        // the row. They overlap, which is why just one may be active at a time.
        go->GetComponent<RectTransform>()->Place({1, 0.5f}, {0.5f, 0.5f}, {-kRight / 2 - 20, 0}, {kRight, height});
        return go;
    };
    GameObject* claim = rightEnd("Claim", 130);
    entry->claimBtn = UIKit::Button(claim, "green", TextOf("get", "Collect"));
    // FollowLanguage looks for the label under the button, so the button and its caption have to
    // exist first.
    UIKit::FollowLanguage(claim, "get");
    entry->claimBtn->AddListener([entry] { entry->ClickCollect(); });
    GameObject* notYet = rightEnd("NotComplete", 110);
    // The mark borrows the button's look but takes no presses.
    UIKit::Button(notYet, "grey", TextOf("missionnotdone", "Not yet"))->interactable = false;
    UIKit::FollowLanguage(notYet, "missionnotdone");
    entry->notCompleteObj = notYet;
    GameObject* done = rightEnd("Collected", 150);
    GameObject* tick = CreateUIObject("Tick", &done->transform(), {0.5f, 1}, {0, -4}, {86, 86});
    AddImage(tick, Sprite("ui/missions/tick"))->preserveAspect = true;
    GameObject* doneLabel = CreateUIObject("Label", &done->transform(), {0.5f, 0}, {0, 4}, {kRight, 50});
    UIKit::Label(doneLabel, TextOf("missioncollected", "Collected"), 36, Color::Hex(0x2E7D4F));
    UIKit::FollowLanguage(doneLabel, "missioncollected");
    entry->collectedObj = done;
    // Leaves the "not yet" mark as the one visible end, the same starting state that Init sets.
    claim->SetActive(false);
    done->SetActive(false);
}
}  // namespace

// The prefab is made on the first call and shared afterwards, so callers may keep the reference.
const Prefab& DailyMissionEntry::Template() {
    static const Prefab prefab{"DailyMissionEntry", [](GameObject& root) { Build(root); }};
    return prefab;
}

void DailyMissionEntry::Awake() {
    if (LocalInit* texts = LocalInit::Instance()) languageChanged_ = texts->AddRefresh([this] { Describe(); });
}

void DailyMissionEntry::Describe() {
    // describe_ is empty until Init has run; a change of language before that, for example on a
    // template, leaves the label alone.
    if (describe_) LocalTxt::SetLabel(describeText, LocalTxt::TextType::Text, describe_());
}

void DailyMissionEntry::Init(std::function<std::string()> describe, int need, int reward, int sortId) {
    describe_ = std::move(describe);
    Describe();
    rewardText->SetText(Format("{0}", reward));
    progressSlider->minValue = 0;
    // A need of zero or less would give the bar an empty range, so the maximum is at least 1.
    progressSlider->maxValue = static_cast<float>(need > 0 ? need : 1);
    progressSlider->SetValue(0, false);
    // The row starts as not reached, whatever the record says; the first Refresh puts in the real
    // state.
    collectedObj->SetActive(false);
    notCompleteObj->SetActive(true);
    claimBtn->gameObject()->SetActive(false);
    SortId = sortId;
}

void DailyMissionEntry::Init(const MissionConfig& row, int sortId) {
    // The row is captured by value, so the description does not depend on the caller's table
    // staying in place. Calling desc() inside the lambda fetches the text anew on each run, which
    // is what lets a change of language reach it.
    Init([row] { return Format(row.desc(), row.need); }, row.need, row.activityPoint, sortId);
    rewardIcon->sprite = Sprite("ui/icons/activity");
}

void DailyMissionEntry::Init(const MissionRewardConfig& row, int sortId) {
    Init([row] { return Format(row.desc(), row.need); }, row.need, row.reward, sortId);
    // The template carries the activity icon, so a milestone has to replace it.
    rewardIcon->sprite = Sprite("Image/prop/diamond");
}

void DailyMissionEntry::Refresh(int progress, int requireAmount, bool isCollected) {
    Slider* bar = progressSlider;
    // A bar still moving from an earlier Refresh is stopped first, or two tweens would write the
    // same value. The new one starts from wherever the bar stands: halted at 2 on its way to 3, it
    // goes on from 2 to the new progress.
    Tweens::KillTweensOf(bar->gameObject());
    Tweens::To([bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v, false); },
               static_cast<float>(progress), kBarSeconds)
        .SetRealTime()
        .SetTarget(bar->gameObject());
    // The numbers change at once while the bar takes 0.8 s to catch up. Progress is not capped
    // here, so 7 of 5 reads 7/5.
    progressText->SetText(Format("{0}/{1}", progress, requireAmount));
    // Claimed comes before progress, so a claimed row stays claimed even if its progress is below
    // the need.
    if (isCollected) {
        claimBtn->gameObject()->SetActive(false);
        notCompleteObj->SetActive(false);
        collectedObj->SetActive(true);
        return;
    }
    collectedObj->SetActive(false);
    // The two tests are opposites, so exactly one end shows: 5 of 5 gives the claim button, 4 of 5
    // the "not yet" mark.
    claimBtn->gameObject()->SetActive(progress >= requireAmount);
    notCompleteObj->SetActive(progress < requireAmount);
}

void DailyMissionEntry::ClickCollect() {
    if (OnCollectClicked) OnCollectClicked(SortId);
}

}  // namespace kelpline
