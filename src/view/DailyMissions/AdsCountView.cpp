/*
 * Lays out the milestone entries and replays their grow-in whenever they are sorted. Create builds
 * a hidden content object with a scroll list and an entry template, and InitUI copies the template
 * once per row. Show reveals the content and calls OnShow, through which the controller sends each
 * row's state to RefreshEntry and finishes with ResortEntry. Entries stay in milestone order in
 * missionEntrys and collected_; order_ alone holds the display order.
 */
#include "src/view/DailyMissions/AdsCountView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuild.h"
#include "src/csv/MissionRewardConfig.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/DailyMissions/DailyMissionEntry.h"

namespace kelpline {

using namespace kl;

AdsCountView* AdsCountView::Create(Transform* parent) {
    GameObject* root = CreateStretched("AdsCount", parent);
    auto* view = root->AddComponent<AdsCountView>();
    // Show and Close switch this child and not the root, so the view's own object stays active
    // while the tab is closed.
    GameObject* content = CreateStretched("Content", &root->transform());
    view->content = content;
    GameObject* well = CreateStretched("Well", &content->transform(), {20, 0}, {-20, 0});
    PopupFrame::ScrollWell list = PopupFrame::Well(well);
    view->list_ = list.list;
    GameObject* tpl = Instantiate(DailyMissionEntry::Template(), &list.list->transform());
    // The template is hidden before it is copied, which is why InitUI activates each copy itself.
    tpl->SetActive(false);
    view->missionObj = tpl;
    content->SetActive(false);
    return view;
}

void AdsCountView::InitUI(const std::vector<MissionRewardConfig>& rows) {
    // A second pass would append another set of entries and break the match between an entry's
    // index and its milestone.
    if (initd_) return;
    initd_ = true;
    for (size_t k = 0; k < rows.size(); ++k) {
        GameObject* go = Instantiate(*missionObj, missionObj->transform().parent());
        go->name = Format("AdsMission{0}", k);
        go->SetActive(true);
        auto* entry = go->GetComponent<DailyMissionEntry>();
        entry->Init(rows[k], static_cast<int>(k));
        missionEntrys.push_back(entry);
    }
    // ResortEntry indexes collected_ by entry, so it must have the full length before the sort
    // below.
    collected_.assign(missionEntrys.size(), false);
    missionObj->SetActive(false);
    ResortEntry();
}

void AdsCountView::Show() {
    content->SetActive(true);
    if (OnShow) OnShow();
}

void AdsCountView::Close() { content->SetActive(false); }

void AdsCountView::RefreshEntry(int i, int progress, int requireAmount, bool isCollected, int) {
    if (progress == -1) {
        Log::Error("任务进度异常");
        return;
    }
    // Also covers a refresh that comes before InitUI, when there are no entries yet.
    if (i < 0 || i >= static_cast<int>(missionEntrys.size())) return;
    missionEntrys[i]->Refresh(progress, requireAmount, isCollected);
    collected_[i] = isCollected;
}

// Pass 0 gathers the unclaimed entries and pass 1 the claimed ones, each in index order. With
// collected_ = {true, false, false} the result is {1, 2, 0}.
void AdsCountView::ResortEntry() {
    order_.clear();
    for (int pass = 0; pass < 2; ++pass)
        for (size_t k = 0; k < missionEntrys.size(); ++k)
            if (collected_[k] == (pass == 1)) order_.push_back(static_cast<int>(k));
    // y is the distance from the top of the list to the next entry. With a height of 180 and a gap
    // of 16, the entries start at 16, 212, 408 and so on.
    float y = kEntryGap;
    for (size_t slot = 0; slot < order_.size(); ++slot) {
        DailyMissionEntry* e = missionEntrys[order_[slot]];
        e->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -y},
                                                {DailyMissionEntry::kWidth, DailyMissionEntry::kHeight});
        e->transform().SetSiblingIndex(static_cast<int>(slot) + 1);  // the hidden template stays first
        y += DailyMissionEntry::kHeight + kEntryGap;
        Transform& t = e->transform();
        // A grow still running from the last sort would work against the new one, so it is stopped
        // before the scale returns to zero.
        Tweens::KillTweensOf(t);
        t.SetLocalScale({0, 0, 1});
        Tweens::Scale(t, 1.0f, kGrowSeconds).SetRealTime();
    }
    // y already includes the gap below the last entry: two entries give 16 + 2 × 196 = 408 as the
    // height of the list.
    if (list_) list_->sizeDelta = {0, y};
}

}  // namespace kelpline
