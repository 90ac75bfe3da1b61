/*
 * Builds the aquarium album's popup and fills it in two stages. The first RefreshUI makes the egg
 * tabs, gathering each kind's species and summed weights on the way, and then one card per
 * gathered species; later calls only refresh the cards. The tabs must come first, since the cards
 * need those totals for their hatch chances. ClickEggType ends each RefreshUI and also answers the
 * tabs: it hides the cards of other kinds, lays the rest out in two columns and marks the chosen
 * tab.
 */
#include "src/view/Aquarium/AquariumAlbumView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/game/ConfigInit.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Aquarium/AquariumAlbumItem.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
// Tab and entry sizes are grid steps: what is drawn is smaller (16 off a tab's height, 14 off both
// sides of a card), which leaves the gaps.
constexpr float kTabWidth = 200, kTabHeight = 200, kEntryWidth = 350, kEntryHeight = 360;
}

AquariumAlbumView* AquariumAlbumView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<AquariumAlbumView>(canvas, "AquariumAlbumView");
    PopupFrame::Parts frame = PopupFrame::Build(
        *view, {.title = TextOf("aquariumalbum", "Aquarium fish"), .size = {1040, 1420}, .titleWidth = 700});
    AquariumUI::Localise(frame.title, "aquariumalbum");
    Transform* b = &frame.board->transform();
    view->leftParent =
        &AquariumUI::Box("Tabs", b, {0, 1}, {0, 1}, {40, -190}, {kTabWidth, 4 * kTabHeight})->transform();
    // Room for two columns and three rows of cards, with 60 units over for the margins: 760 by
    // 1140.
    GameObject* well =
        AquariumUI::Box("List", b, {1, 1}, {1, 1}, {-36, -180}, {2 * kEntryWidth + 60, 3 * kEntryHeight + 60});
    UIKit::Inset(well);
    view->listParent = &well->transform();
    view->btnSprites = {Sprite("ui/button_blue"), Sprite("ui/button_yellow")};
    return view;
}

void AquariumAlbumView::Awake() {
    // The first view to wake keeps the slot, and OnDestroy clears it only for that view, so a
    // second copy going away leaves Instance() intact.
    if (!instance_) instance_ = this;
    if (LocalInit* texts = LocalInit::Instance())
        languageChanged_ = texts->AddRefresh([this] {
            // Card texts are joined from several pieces, which one key on a label cannot express,
            // so the cards set them again themselves. Before the first fill the list is empty and
            // nothing happens.
            for (AquariumAlbumItem* item : fishItems) item->Refresh();
        });
}

void AquariumAlbumView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    // The callback captures this, so it must not outlive the view.
    languageChanged_.Reset();
}

void AquariumAlbumView::Show() {
    AnimPopupShow();
    RefreshUI();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ShopOpen");
}

void AquariumAlbumView::Hide() { AnimPopupHide(nullptr); }

void AquariumAlbumView::RefreshUI() {
    // totalWeight doubles as the mark that the tabs exist: each tab adds one entry, so a later
    // opening skips this block.
    if (totalWeight.empty()) {
        for (int i = 0; i < eggCount; ++i) {
            GameObject* tab = AquariumUI::Box(Format("Tab_{0}", i), leftParent, {0, 1}, {0, 1},
                                              {0, -static_cast<float>(i) * kTabHeight}, {kTabWidth, kTabHeight - 16});
            // i is captured by value; by the time of a click the loop variable is gone.
            Button* button = AddButton(tab, btnSprites[0], [this, i] { ClickEggType(i); });
            if (auto* img = tab->GetComponent<UIImage>()) {
                img->type = UIImage::Type::Sliced;
                img->border[0] = img->border[2] = 48;
                img->border[1] = img->border[3] = 40;
                // ClickEggType compares positions in btnItems with the egg kind, so the pictures
                // must be added in tab order.
                btnItems.push_back(img);
            }
            (void)button;
            GameObject* icon =
                AquariumUI::Box("icon", &tab->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 24}, {110, 110});
            AddImage(icon, Sprite(Format("Image/prop/egg_{0}", i)))->preserveAspect = true;
            const std::string key = Format("egg_{0}", i);
            AquariumUI::Label(&tab->transform(), AquariumUI::LocalKey{key.c_str(), key.c_str()}, {0.5f, 0}, {0, 34},
                              {180, 44}, 30);
            int total = 0;
            // cfgs ends up grouped by egg kind, which gives the cards their order within a page.
            // Negative weights count as zero: 60, 30 and -5 make a total of 90.
            for (const IAquariumFishConfig* c : ConfigInit::Instance().GetAquariumFishByEgg(i)) {
                cfgs.push_back(c);
                total += std::max(0, c->weightNormal);
            }
            // A kind without species or weights still gets an entry, at least 1, so that positions
            // match egg kinds and the total can be divided by.
            totalWeight.push_back(std::max(1, total));
        }
    }
    if (fishItems.empty()) {
        for (const IAquariumFishConfig* row : cfgs) {
            // The position is left to ClickEggType, which places a card whenever its kind is
            // shown.
            GameObject* entry = CreateUIObject(Format("fish_{0}", row->id), listParent, {0, 1}, {0, 0},
                                               {kEntryWidth - 14, kEntryHeight - 14});
            UIKit::Panel(entry, "panel_glass");
            auto* item = entry->AddComponent<AquariumAlbumItem>();
            Transform* e = &entry->transform();
            item->icon = &AquariumUI::Box("icon", e, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {240, 160})->transform();
            item->txtName = AquariumUI::Label(e, "", {0.5f, 1}, {0, -210}, {320, 56}, 36);
            item->txtGailv = AquariumUI::Label(e, "", {0.5f, 1}, {0, -262}, {320, 46}, 30);
            GameObject* gen = AquariumUI::Box("Gen", e, {0.5f, 0}, {0.5f, 0}, {0, 20}, {320, 56});
            AquariumUI::Icon(&gen->transform(), "Image/prop/diamond", {0, 0.5f}, {30, 0}, 48);
            item->txtGen = AquariumUI::Label(&gen->transform(), "", {0, 0.5f}, {150, 0}, {170, 56}, 36);
            item->txtGen2 = AquariumUI::Label(&gen->transform(), "", {1, 0.5f}, {-50, 0}, {100, 56}, 30);
            // Rows are added to cfgs in the same loop that pushes a total per kind, so a row here
            // means there is at least one total to index.
            int egg = std::clamp(row->egg, 0, static_cast<int>(totalWeight.size()) - 1);
            item->RefreshUI(*row, totalWeight.empty() ? 1 : totalWeight[static_cast<size_t>(egg)]);
            fishItems.push_back(item);
        }
    } else {
        for (AquariumAlbumItem* item : fishItems) item->Refresh();
    }
    // Shows the kind chosen last, or kind 0 the first time, and gives newly made cards their
    // places.
    ClickEggType(selected);
}

void AquariumAlbumView::ClickEggType(int egg) {
    selected = egg;
    // Counts the shown cards only, so hidden ones leave no holes in the grid.
    int n = 0;
    for (AquariumAlbumItem* item : fishItems) {
        bool show = item->config && item->config->egg == egg;
        item->gameObject()->SetActive(show);
        if (!show) continue;
        auto* rt = item->gameObject()->GetComponent<RectTransform>();
        // Card 3 falls in column 1 of row 1: x = 30 + 350 = 380, y = -30 - 360 = -390.
        rt->Place({0, 1}, {0, 1},
                  {30 + static_cast<float>(n % 2) * kEntryWidth, -30 - static_cast<float>(n / 2) * kEntryHeight},
                  {kEntryWidth - 14, kEntryHeight - 14});
        ++n;
    }
    for (size_t i = 0; i < btnItems.size(); ++i) btnItems[i]->sprite = btnSprites[static_cast<int>(i) == egg ? 1 : 0];
}

}  // namespace kelpline
