/*
 * Builds a static notice popup on the shared popup frame: a title, a picture and a text in a
 * recessed well. Create makes the objects once and leaves them hidden; Show and Hide then only
 * drive the base view's popup animation. The first instance to awake is the one Instance()
 * returns, until it is destroyed.
 */
#include "src/view/Attention/AttentionView.h"

#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

AttentionView* AttentionView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<AttentionView>(canvas, "AttentionView");
    PopupFrame::Parts frame = PopupFrame::Build(
        *view, {.title = TextOf("attention", "Notice"), .size = {960, 980}, .onClose = [view] { view->ClickClose(); }});
    // TextOf gives the title for now; the LocalTxt carries the key, so the title follows a later
    // language switch.
    frame.title->gameObject()->AddComponent<LocalTxt>()->key = "attention";
    Transform* p = &frame.board->transform();
    GameObject* pic = CreateUIObject("Picture", p, {0.5f, 1}, {0, -200}, {220, 220});
    AddImage(pic, Sprite("ui/icons/attention"))->preserveAspect = true;
    GameObject* well = CreateUIObject("Well", p, {0.5f, 0}, {0, 60}, {820, 420});
    UIKit::Inset(well);
    GameObject* text = CreateStretched("Text", &well->transform(), {40, 30}, {-40, -30});
    Text* t = UIKit::Label(text,
                           TextOf("attentiontext",
                                  "New seas, skins and festivals come with every update. Keep your "
                                  "bait topped up and see you out on the water!"),
                           44, Color::Hex(0xFFF3DC));
    // UIKit::Label turns wrapping off, and this text needs several lines.
    t->style.wrap = true;
    t->style.outlineWidth = 3;
    text->AddComponent<LocalTxt>()->key = "attentiontext";
    return view;
}

void AttentionView::Awake() {
    if (!instance_) instance_ = this;
}

void AttentionView::OnDestroy() {
    // Destroying a second copy must not unregister the instance that holds the slot.
    if (instance_ == this) instance_ = nullptr;
}

void AttentionView::Show() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("UIClick");
    AnimPopupShow();
}

void AttentionView::Hide() { AnimPopupHide(nullptr); }

}  // namespace kelpline
