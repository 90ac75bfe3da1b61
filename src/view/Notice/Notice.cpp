/*
 * Builds the notice popup on the shared popup frame and shows or hides it. Create lays out a
 * picture, an inset panel with the wrapped text, and an OK button that leads through ClickClose to
 * Hide; Show plays a click and starts the opening animation.
 */
#include "src/view/Notice/Notice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

Notice* Notice::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<Notice>(canvas, "Notice");
    PopupFrame::Parts frame =
        PopupFrame::Build(*view, {.title = TextOf("notice", "Notice"), .titleKey = "notice", .size = {960, 1240}});
    Transform* board = &frame.board->transform();

    GameObject* art = CreateUIObject("Picture", board, {0.5f, 1}, {0, -190}, {300, 240});
    UIImage* picture = AddImage(art, Sprite("ui/notice_board"));
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    GameObject* well = CreateUIObject("Well", board, {0.5f, 1}, {0, -450}, {840, 540});
    // The panel is a backdrop for the text and takes no taps.
    UIKit::Inset(well)->raycastTarget = false;
    // The insets leave 760 by 480 units of the 840 by 540 panel for the text.
    GameObject* text = CreateStretched("Body", &well->transform(), {40, 30}, {-40, -30});
    view->body = UIKit::Label(text, TextOf("noticecontent", ""), 44, Color::Hex(0xFFF3DC), TextAlign::Left);
    view->body->style.wrap = true;
    // The key must match the one the label was filled with above, or a change of language would
    // bring in a different text.
    UIKit::FollowLanguage(text, "noticecontent");

    GameObject* ok = CreateUIObject("BtnOK", board, {0.5f, 0}, {0, 50}, {420, 140});
    Button* button = UIKit::Button(ok, "green", TextOf("ok", "OK"));
    UIKit::FollowLanguage(ok, "ok");
    button->AddListener([view] { view->ClickClose(); });
    view->defaultButton = button;
    // The frame may come without a close button; closeButton then keeps the value it had.
    if (frame.close) view->closeButton = frame.close;
    return view;
}

void Notice::Awake() {
    if (!instance_) instance_ = this;
}

void Notice::OnDestroy() {
    // A popup that lost the race in Awake must not clear the slot of the one that holds it.
    if (instance_ == this) instance_ = nullptr;
}

void Notice::Show() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("UIClick");
    AnimPopupShow();
}

void Notice::Hide() { AnimPopupHide(nullptr); }

void Notice::ClickClose() { Hide(); }

}  // namespace kelpline
