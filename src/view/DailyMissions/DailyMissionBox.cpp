/*
 * Shows one chest's state and turns a tap into either a request to open it or a peek at its
 * reward. Init fills the labels and the closed picture, then Refresh brings in the lock state,
 * which Click relies on. The chest never marks itself opened: it reports its sort index through
 * OnClick and waits for the controller to call Refresh again.
 */
#include "src/view/DailyMissions/DailyMissionBox.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/csv/MissionRewardConfig.h"

namespace kelpline {

using namespace kl;

void DailyMissionBox::Init(const MissionRewardConfig& row, const std::array<Sprite, 2>& sprites, int sort) {
    sprites_ = sprites;
    sortId = sort;
    if (activityPointText) activityPointText->SetText(Format("{0}", row.need));
    if (rewardText) rewardText->SetText(Format("{0}", row.reward));
    if (rewardsRect) rewardsRect->SetActive(false);
    panelOpen_ = false;
    if (boxSprite) boxSprite->sprite = sprites_[0];
}

void DailyMissionBox::Refresh(bool unlock, bool opened) {
    isUnlock = unlock;
    isOpened = opened;
    if (boxSprite) boxSprite->sprite = sprites_[opened ? 1 : 0];
    if (!shaker) return;
    const bool shake = unlock && !opened;
    // Refresh runs after each claim, so an unchanged shake is left running instead of starting
    // over from its first kick.
    if (shake == shaking_) return;
    Tweens::KillTweensOf(*shaker);
    // A killed shake leaves the picture at whatever angle it had reached, so it is set upright
    // before resting or shaking anew.
    shaker->SetLocalRotationZ(0);
    shaking_ = shake;
    if (shake)
        Tweens::ShakeRotation(*shaker, kShakeSeconds, kShakeDegrees, kShakeVibrato, 90.0f, true)
            .SetLoops(-1, LoopType::Yoyo)
            .SetRealTime();
}

void DailyMissionBox::Click() {
    if (isUnlock && !isOpened) {
        if (OnClick) OnClick(sortId);
        return;
    }
    if (panelOpen_)
        ClosePanel();
    else
        OpenPanel();
}

void DailyMissionBox::OpenPanel() {
    if (!rewardsRect) return;
    panelOpen_ = true;
    Transform& t = rewardsRect->transform();
    // A tap can come while the panel is still shrinking; that tween is stopped so that it does not
    // pull against the growth.
    Tweens::KillTweensOf(t);
    rewardsRect->SetActive(true);
    t.SetLocalScale({0, 0, 1});
    Tweens::Scale(t, 1.0f, kPanelSeconds).SetRealTime();
}

void DailyMissionBox::ClosePanel() {
    if (!rewardsRect || !panelOpen_) return;
    // Cleared at the start of the shrink, so a tap during those 0.2 s opens the panel again.
    panelOpen_ = false;
    Transform& t = rewardsRect->transform();
    Tweens::KillTweensOf(t);
    // The panel may be gone by the time the shrink ends, so the callback holds a handle and checks
    // it instead of keeping the raw pointer.
    Handle<GameObject> panel(rewardsRect);
    Tweens::Scale(t, 0.0f, kPanelSeconds).SetRealTime().OnComplete([panel] {
        if (GameObject* p = panel.Get()) p->SetActive(false);
    });
}

}  // namespace kelpline
