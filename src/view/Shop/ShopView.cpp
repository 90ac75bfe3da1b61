/*
 * Assembles the shop popup in code and joins its widgets to the controller through two signals: a
 * tapped tab goes out as OnTabSwitched, and showing the popup goes out as OnShow. In the other
 * direction SwitchTab, RefreshUI and ShowTabLock just paint what they are given and decide
 * nothing. Create fills the tab arrays and shopContent before InitUI and the controller's Init
 * run, since these methods use them without null checks.
 */
#include "src/view/Shop/ShopView.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Shop/ShopContent.h"
#include "src/view/Shop/ShopController.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr const char* kTabGlyphs[ShopView::kTabs] = {"ui/shop/tab_knife",   "ui/shop/tab_rod",    "ui/shop/tab_hook",
                                                     "ui/shop/tab_hookMat", "ui/shop/tab_sinker", "ui/shop/tab_light"};
constexpr float kTabTop = 186;  // the tab bar's top edge below the board's
}  // namespace

ShopView* ShopView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<ShopView>(canvas, "ShopView");
    PopupFrame::Parts frame = PopupFrame::Build(
        *view,
        {.title = TextOf("shop", "Shop"), .size = {kBoardWidth, kBoardHeight}, .onClose = [view] { view->Hide(); }});
    frame.title->gameObject()->AddComponent<LocalTxt>()->key = "shop";
    Transform* p = &frame.board->transform();

    view->tabSprites = {Sprite("ui/shop/tab_normal"), Sprite("ui/shop/tab_selected")};
    for (int i = 0; i < kTabs; ++i) {
        GameObject* tab = CreateUIObject("Tab", p);
        // Six centres spread evenly about the board's middle: tab 0 at -2.5 * 156 = -390, tab 5 at
        // +390, which leaves a gap of 6 between tabs 150 wide.
        tab->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {(i - 2.5f) * kTabPitch, -kTabTop},
                                                  {kTabWidth, kTabHeight});
        view->tabButtons[i] = AddButton(tab, view->tabSprites[0]);
        view->tabIcons[i] = tab->GetComponent<UIImage>();
        GameObject* glyph = CreateUIObject("Glyph", &tab->transform(), {0.5f, 0.5f}, {0, 6}, {104, 104});
        UIImage* g = AddImage(glyph, Sprite(kTabGlyphs[i]));
        g->preserveAspect = true;
        // The picture ignores touches so that a tap on it still reaches the tab's button
        // underneath; the padlock does the same.
        g->raycastTarget = false;
        GameObject* lock = CreateUIObject("Lock", &tab->transform(), {1, 0}, {-4, 8}, {64, 64});
        UIImage* l = AddImage(lock, Sprite("ui/icons/lock"));
        l->preserveAspect = true;
        l->raycastTarget = false;
        lock->SetActive(false);
        view->tabLocks[i] = lock;
    }

    // The panel starts 186 + 160 + 24 = 370 below the board's top edge, clear of the tab bar.
    GameObject* panel = CreateStretched("Detail", p, {40, 44}, {-40, -(kTabTop + kTabHeight + 24)});
    view->shopContent = ShopContent::Create(&panel->transform());
    view->defaultButton = view->shopContent->upgradeButton;
    view->InitUI();

    auto* controller = view->gameObject()->AddComponent<ShopController>();
    controller->m_View = view;
    view->controller = controller;
    controller->Init();
    return view;
}

void ShopView::Awake() {
    // The first shop to wake keeps the slot, and OnDestroy clears it only for that same shop, so
    // destroying a second one leaves Instance() valid.
    if (!instance_) instance_ = this;
}

void ShopView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void ShopView::InitUI() {
    for (int i = 0; i < kTabs; ++i) {
        // Clearing first keeps a repeated InitUI from emitting twice for one tap.
        tabButtons[i]->RemoveAllListeners();
        tabButtons[i]->AddListener([this, i] { OnTabSwitched.Emit(static_cast<GameConfig::ShopItemType>(i)); });
    }
}

void ShopView::Show() {
    OnShow.Emit();
    AnimPopupShow();
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("ShopOpen");
}

void ShopView::Hide() {
    // SaveData runs only when an upgrade set the flag; a failed save is logged and the popup
    // closes all the same.
    if (ShopController::updated && !GameData::single().SaveData()) Log::Error("关闭商店时保存海域数据失败");
    AnimPopupHide(nullptr);
}

void ShopView::SwitchTab(GameConfig::ShopItemType kind) {
    for (int i = 0; i < kTabs; ++i) tabIcons[i]->sprite = tabSprites[i == static_cast<int>(kind) ? 1 : 0];
}

void ShopView::RefreshUI(const IShopViewData* data, GameConfig::ShopItemType tab) { shopContent->RefreshUI(data, tab); }

void ShopView::ShowTabLock(GameConfig::ShopItemType kind, bool isLocked) {
    tabLocks[static_cast<int>(kind)]->SetActive(isLocked);
}

}  // namespace kelpline
