/*
 * Builds the skins popup with its three tabs and shows one tab's panel at a time. Create makes the
 * widgets and fills all three panels while they are hidden; Show plays the opening and goes
 * through Init to the first tab. OnClickTable switches panels and fills the chosen one again, so a
 * tab shows current account data each time it is entered. The tab order 0, 1, 2 is shared by the
 * buttons, the panels and the fill calls.
 */
#include "src/view/Skin/SkinView.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Skin/SkinKnife.h"
#include "src/view/Skin/SkinPreviews.h"
#include "src/view/Skin/SkinRole.h"
#include "src/view/Skin/SkinShip.h"

namespace kelpline {

using namespace kl;

SkinView* SkinView::Create(Transform* canvas) {
    // Must come before the tabs' Init calls below, which load the preview templates by path.
    SkinPreviews::Register();
    auto* view = PopupFrame::Make<SkinView>(canvas, "SkinView");
    PopupFrame::Parts frame = PopupFrame::Build(
        *view, {.title = TextOf("skin", "Skins"), .size = kBoardSize, .onClose = [view] { view->Hide(); }});
    frame.title->gameObject()->AddComponent<LocalTxt>()->key = "skin";  // follows a change of language
    Transform* p = &frame.board->transform();
    // The order matters: OnClickTable takes entry 1 for the chosen tab and entry 0 for the others.
    view->btnSprite = {Sprite("ui/skin/tab"), Sprite("ui/skin/tab_on")};

    struct TabLook {
        const char* key;
        const char* english;
        const char* icon;
    };
    const TabLook tabs[3] = {{"skinroles", "Sailors", "ui/skin/tab_role"},
                             {"skinships", "Boats", "ui/skin/tab_ship"},
                             {"skinknives", "Scrapers", "ui/skin/tab_knife"}};
    constexpr float tabWidth = 300, tabPitch = 310;
    // The middle tab sits at 0 and its neighbours at -310 and 310; at 300 wide, that leaves gaps
    // of 10.
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = CreateUIObject("Tab" + std::to_string(i), p, {0.5f, 1}, {(i - 1) * tabPitch, -kTabTop},
                                         {tabWidth, kTabHeight});
        AddButton(tab, view->btnSprite[0], [view, i] { view->OnClickTable(i); });
        view->btnImage[i] = tab->GetComponent<UIImage>();
        view->btnImage[i]->alsoShows = {view->btnSprite[1]};
        GameObject* icon = CreateUIObject("Icon", &tab->transform(), {0, 0.5f}, {18, 0}, {80, 80});
        AddImage(icon, Sprite(tabs[i].icon))->raycastTarget = false;
        // One size for the three names, small enough for the longest ("Scrapers") to fit without shrinking alone.
        GameObject* label = CreateStretched("Label", &tab->transform(), {102, 14}, {-22, -14});
        UIKit::Label(label, TextOf(tabs[i].key, tabs[i].english), 36, Color::White())->style.outlineWidth = 3;
        label->AddComponent<LocalTxt>()->key = tabs[i].key;
    }

    // The tabs' panels fill the board under the tab row.
    auto panel = [p](const char* name) { return CreateStretched(name, p, {0, 30}, {0, -(kTabTop + kTabHeight + 10)}); };
    view->skinRole = SkinRole::Build(panel("SkinRole"));
    view->skinShip = SkinShip::Build(panel("SkinShip"));
    view->skinKnife = SkinKnife::Build(panel("SkinKnife"));
    for (Component* c : {static_cast<Component*>(view->skinRole), static_cast<Component*>(view->skinShip),
                         static_cast<Component*>(view->skinKnife)})
        c->gameObject()->SetActive(false);
    // Filled once now, hidden, so the heads, the worn models and the knives are prepared with the popup before it
    // first opens; every opening fills its tab afresh.
    view->skinRole->Init();
    view->skinShip->Init();
    view->skinKnife->Init();
    return view;
}

// Reaches the character and boat tabs only, each with its own copy of the sink.
void SkinView::SetTipSink(std::function<void(const std::string&)> sink) {
    if (skinRole) skinRole->showTip = sink;
    if (skinShip) skinShip->showTip = sink;
}

void SkinView::Awake() {
    // The first view to wake keeps the shared pointer; a later one does not replace it.
    if (!instance_) instance_ = this;
}

void SkinView::OnDestroy() {
    // Only the registered view clears the pointer, so destroying another leaves it valid.
    if (instance_ == this) instance_ = nullptr;
}

void SkinView::Show() {
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("ShopOpen");
    AnimPopupShow();
    Init();
}

void SkinView::Hide() { AnimPopupHide(nullptr); }

void SkinView::Init() {
    // Forgets the last tab, as OnClickTable would otherwise ignore 0 when the popup was closed on
    // the first tab.
    nowIndex = -1;
    OnClickTable(0);
}

void SkinView::OnClickTable(int index) {
    // Tapping the open tab does nothing, so it keeps its selection instead of jumping back to the
    // worn skin.
    if (index == nowIndex || index < 0 || index > 2) return;
    nowIndex = index;
    Component* panels[3] = {skinRole, skinShip, skinKnife};
    for (int i = 0; i < 3; ++i) {
        if (panels[i]) panels[i]->gameObject()->SetActive(i == index);
        if (btnImage[i]) btnImage[i]->sprite = btnSprite[i == index ? 1 : 0];
    }
    // The fill comes after the panel is switched on, and only for the chosen tab; the others wait
    // until they are picked.
    if (index == 0 && skinRole) skinRole->Init();
    if (index == 1 && skinShip) skinShip->Init();
    if (index == 2 && skinKnife) skinKnife->Init();
}

}  // namespace kelpline
