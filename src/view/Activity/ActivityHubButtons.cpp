/*
 * Builds two hub buttons through one shared helper, which makes the sliced background, icon and
 * translated caption, and then adds a counter plate and a swinging hand to the second. Both
 * buttons get the same position, so they overlap if shown together. Their click handlers look the
 * target screen up on the view stack at the time of the click.
 */
#include "src/view/Activity/ActivityHubButtons.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Activity/DuanWu/ActivityDuanWuView.h"
#include "src/view/Activity/LongMen/ActivityLongMenView.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Main/MainView.h"
#include "src/view/Main/MainViewBuilder.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

namespace {
// Under the notice: the hub's left column steps down 190 units a button from 320 below the top margin (shop,
// skins, album, notice).
constexpr float kTop = -MainViewBuilder::kTopMargin - 320 - 4 * 190;

// Returns nullptr without creating anything when the hub has no main panel. The caption is the
// text shown at first, and captionKey is what ties the label to the language afterwards.
GameObject* SideButton(MainView& hub, const char* name, const char* colour, const std::string& icon,
                       const char* captionKey, const std::string& caption, std::function<void()> onClick) {
    if (!hub.mainPanel) return nullptr;
    GameObject* go = CreateUIObject(name, &hub.mainPanel->transform());
    // Anchored at the panel's top left corner, so the negative kTop counts downwards.
    go->GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {MainViewBuilder::kSideMargin, kTop},
                                             {ActivityHubButtons::kSize, ActivityHubButtons::kSize});
    AddButton(go, Sprite(std::string("ui/button_") + colour), std::move(onClick));
    if (auto* img = go->GetComponent<UIImage>()) {
        img->type = UIImage::Type::Sliced;
        // Borders run left, bottom, right, top: 48 at the sides and 40 at top and bottom stay
        // unstretched.
        img->border[0] = img->border[2] = 48;
        img->border[1] = img->border[3] = 40;
    }
    GameObject* ic = CreateUIObject("Icon", &go->transform(), {0.5f, 0.5f}, {0, 20}, {100, 100});
    UIImage* image = AddImage(ic, Sprite(icon));
    image->preserveAspect = true;
    // The icon takes no taps itself, leaving them to the button under it.
    image->raycastTarget = false;
    GameObject* label = CreateUIObject("Label", &go->transform(), {0.5f, 0}, {0, 28}, {140, 40});
    Text* t = UIKit::Label(label, caption, 30, Color::White());
    UIKit::FollowLanguage(label, captionKey);
    t->style.outlineWidth = 3;
    t->style.wrap = true;
    t->style.bestFit = true;
    return go;
}
}  // namespace

GameObject* ActivityHubButtons::DuanWu(MainView& hub) {
    return SideButton(hub, "BtnDuanWu", "red", "ui/icons/duanwu", "duanwu", TextOf("duanwu", "Festival"), [] {
        // With no such view on the stack the tap does nothing.
        if (auto* v = ViewStack::Find<ActivityDuanWuView>()) v->Show();
    });
}

GameObject* ActivityHubButtons::LongMen(MainView& hub, Text** count, GameObject** hand) {
    GameObject* go =
        SideButton(hub, "BtnLongMen", "yellow", "ui/icons/longmen", "longmen", TextOf("longmen", "Dragon Gate"), [] {
            if (auto* v = ViewStack::Find<ActivityLongMenView>()) v->Show();
        });
    // This returns before count and hand are written, so callers should initialise both pointers.
    // Either argument may also be null when the caller has no use for it.
    if (!go) return nullptr;
    // The scales owned, on a plate at the button's top edge.
    GameObject* plate = CreateUIObject("Count", &go->transform(), {0.5f, 1}, {0, 34}, {150, 54});
    UIKit::Plate(plate);
    Text* t = UIKit::Label(CreateStretched("Text", &plate->transform()), "0", 36, Color::Hex(0x7FE3FF));
    t->style.outlineWidth = 2;
    if (count) *count = t;
    GameObject* h = CreateUIObject("Hand", &go->transform(), {1, 0.5f}, {40, -10}, {110, 110});
    AddImage(h, Sprite("Image/activity/hand"))->raycastTarget = false;
    h->transform().SetLocalRotationZ(90);
    // The end point is read from the hand's present position, so this must follow its placement.
    // The hand swings 20 units along x, 0.45 s each way, on real time.
    Tweens::LocalMoveX(h->transform(), h->transform().localPosition().x + 20, 0.45f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetRealTime();
    h->SetActive(false);
    if (hand) *hand = h;
    return go;
}

}  // namespace kelpline
