/*
 * Fills a two-column scrolling list from the player's game data. Create leaves two hidden template
 * cards in the list; Show clears the old entries, adds new ones by cloning those templates, and
 * finally fits the list to its content. leftY_ and rightY_ are the running positions the steps
 * share: Clear resets them, AddEntry moves them down, and FitList reads them as column heights, so
 * the three have to run in that order.
 */
#include "src/view/Inventory/InventoryView.h"

#include <algorithm>
#include <map>

#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Inventory/InventoryItem.h"

namespace kelpline {

using namespace kl;

namespace {
// Decides the column: these two types go left, the others right.
bool ScrapedKind(int type) {
    return type == static_cast<int>(GameConfig::FishType::Fish) ||
           type == static_cast<int>(GameConfig::FishType::ActivityFish);
}
}  // namespace

InventoryView* InventoryView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<InventoryView>(canvas, "InventoryView");
    PopupFrame::Parts frame = PopupFrame::Build(*view, {.size = {1000, 1500}, .onClose = [view] { view->Hide(); }});
    view->titleLabel = frame.title;
    Transform* p = &frame.board->transform();

    GameObject* well = CreateStretched("Well", p, {36, 50}, {-36, -190});
    PopupFrame::ScrollWell list = PopupFrame::Well(well);
    GameObject* empty = CreateStretched("Empty", &well->transform(), {70, 30}, {-70, -30});
    view->emptyLabel = UIKit::Label(empty, "", 52, Color::Hex(0xFFF3DC));
    view->emptyLabel->style.outlineWidth = 3;
    view->emptyLabel->style.wrap = true;
    empty->SetActive(false);
    view->entries_ = list.list;
    view->scroll_ = list.scroll;
    view->leftItem = Instantiate(InventoryItem::LeftTemplate(), &list.list->transform());
    view->rightItem = Instantiate(InventoryItem::RightTemplate(), &list.list->transform());
    // The templates stay inactive and serve only as a source for clones; AddEntry activates each
    // copy.
    view->leftItem->SetActive(false);
    view->rightItem->SetActive(false);
    return view;
}

// Size 1 gives 160; size 0.5 would give 80 and is raised to 100; size 3 would give 480 and is cut
// to 400.
float InventoryView::EntryHeight(float size) { return std::clamp(size * kHeightPerSize, kMinHeight, kMaxHeight); }

void InventoryView::Awake() {
    if (!instance_) instance_ = this;
}

void InventoryView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Clones a template into its parent list and places it at the column's running position, keeping
// the template's width and replacing its height. Returns null if the clone could not be made, in
// which case the column does not move on.
GameObject* InventoryView::AddEntry(bool left, float height) {
    GameObject* tpl = left ? leftItem : rightItem;
    GameObject* go = Instantiate(*tpl, tpl->transform().parent());
    if (!go) return nullptr;
    float& y = left ? leftY_ : rightY_;
    auto* rt = go->GetComponent<RectTransform>();
    Vec2 size = rt->size();
    // Anchored at a quarter or three quarters of the list's width and hung from its top centre, so
    // y counts downwards as a negative offset.
    rt->Place(left ? Vec2{0.25f, 1} : Vec2{0.75f, 1}, {0.5f, 1}, {0, -y}, {size.x, height});
    // A first card of 160 starts at 16, and the next one starts at 16 + 160 + 16 = 192.
    y += height + kGap;
    go->SetActive(true);
    (left ? leftObjs : rightObjs).emplace_back(go);
    return go;
}

// Entries are held by handle, so one that has already been destroyed is simply passed over. Both
// columns start again one gap below the top.
void InventoryView::Clear() {
    for (auto* list : {&leftObjs, &rightObjs}) {
        for (auto& h : *list)
            if (GameObject* o = h.Get()) Destroy(o);
        list->clear();
    }
    leftY_ = rightY_ = kGap;
}

void InventoryView::Show(InventoryType type) {
    // Remembered because Open() takes no type and shows this one again.
    showType = type;
    leftItem->SetActive(false);
    rightItem->SetActive(false);
    AnimPopupShow();
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("UIClick");

    // The meat list has its own title and empty text: it lists meat, not the sea food of the catch.
    LocalTxt::SetLabel(titleLabel, LocalTxt::TextType::Text,
                       type == InventoryType::Fish ? TextOf("fish", "Fish") : TextOf("bagmeat", "Fish meat"));
    Clear();
    GameData& data = GameData::single();
    const ConfigInit& cfg = ConfigInit::Instance();
    // Read from the template, so cards on the right share one height whatever the fish's size.
    float rightHeight = rightItem->GetComponent<RectTransform>()->size().y;
    if (type == InventoryType::Fish) {
        std::map<int, int> left, right;
        std::vector<int> leftOrder, rightOrder;  // first seen in the bag comes first
        for (const FishData& f : data.FishDatas()) {
            const IFishConfig* rec = cfg.GetFishConfigData(f.id);
            // An id missing from the fish table is dropped here; that is why the loops below can
            // use the record without checking it.
            if (!rec) continue;
            auto& table = ScrapedKind(rec->type) ? left : right;
            auto& order = ScrapedKind(rec->type) ? leftOrder : rightOrder;
            // The count before the increment is 0 only at the first sighting, so each id enters
            // the order once. A bag of 5, 3, 5 gives the order 5, 3 with counts 2 and 1.
            if (table[f.id]++ == 0) order.push_back(f.id);
        }
        for (int id : leftOrder) {
            const IFishConfig* rec = cfg.GetFishConfigData(id);
            if (GameObject* e = AddEntry(true, EntryHeight(rec->size)))
                e->GetComponent<InventoryItem>()->RefreshUI(Format("x{0}", left[id]), Sprite(rec->FishIcon()),
                                                            rec->FishName());
        }
        for (int id : rightOrder) {
            const IFishConfig* rec = cfg.GetFishConfigData(id);
            if (GameObject* e = AddEntry(false, rightHeight))
                e->GetComponent<InventoryItem>()->RefreshUI(Format("x{0}", right[id]), Sprite(rec->FishIcon()),
                                                            rec->FishName());
        }
    } else {
        // Pieces are not grouped: two of the same fish give two cards, each with its own value. A
        // piece with an unknown id is still listed, on the right and with an empty name.
        for (const FishData& m : data.FishMeats()) {
            const IFishConfig* rec = cfg.GetFishConfigData(m.id);
            bool left = rec && ScrapedKind(rec->type);
            float h = left ? leftItem->GetComponent<RectTransform>()->size().y : rightHeight;
            if (GameObject* e = AddEntry(left, h))
                e->GetComponent<InventoryItem>()->RefreshUI(Format("{0}", m.value), Sprite("Image/prop/meat"),
                                                            rec ? rec->FishName() : std::string());
        }
    }
    // Judged by the cards actually made, so a bag holding nothing but unknown ids also shows the
    // empty text.
    const bool empty = leftObjs.empty() && rightObjs.empty();
    emptyLabel->gameObject()->SetActive(empty);
    if (empty)
        LocalTxt::SetLabel(emptyLabel, LocalTxt::TextType::Text,
                           type == InventoryType::Fish
                               ? TextOf("nofish", "No fish in the bag yet. Go fishing!")
                               : TextOf("bagmeatempty", "No fish meat yet. Scrape your catch at the bench!"));
    FitList();
}

void InventoryView::FitList() {
    if (!entries_) return;
    // The longer column decides the height: one card of 160 on the left gives max(192, 16) = 192,
    // with the closing gap included.
    entries_->sizeDelta = {0, std::max(leftY_, rightY_)};
    entries_->SetAnchoredPosition({0, 0});
    // Stops a scroll still under way from the previous list from carrying the new one off its top.
    if (scroll_) scroll_->StopMovement();
}

// The cards are left in place and cleared by the next Show.
void InventoryView::Hide() { AnimPopupHide(nullptr); }

}  // namespace kelpline
