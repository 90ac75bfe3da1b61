/*
 * Gives popups their shared look: sliced panels, wells and plates, buttons, labels and the dim
 * backdrop. Most functions dress an object the caller has already created and placed, and return
 * the new component for further styling. Panel underlies Board, and Button puts its caption on
 * through Label, so a change to either reaches both.
 */
#include "src/view/Common/UIKit.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/modules/localization/LocalTxt.h"

namespace kelpline {

using namespace kl;

namespace {
// Margins of ui/slices.json (left, top, right, bottom in SVG units).
void SetBorder(UIImage* img, float l, float t, float r, float b) {
    img->type = UIImage::Type::Sliced;
    img->border[0] = l;
    img->border[1] = t;
    img->border[2] = r;
    img->border[3] = b;
}
}  // namespace

UIImage* UIKit::Panel(GameObject* go, const std::string& kind) {
    UIImage* img = AddImage(go, Sprite("ui/" + kind));
    SetBorder(img, 48, 52, 48, 52);
    return img;
}

UIImage* UIKit::Board(GameObject* go) {
    UIImage* img = Panel(go, "panel_board");
    // Grain inside the rope trim, enough lines for the tallest board, cut at the board's current size.
    constexpr float kInset = 34, kPitch = 92, kTallest = 2400;
    GameObject* grain = CreateStretched("Grain", &go->transform(), {kInset, kInset}, {-kInset, -kInset});
    // The lines are laid out for the tallest board; the mask cuts those that fall below a shorter
    // one.
    grain->AddComponent<RectMask2D>();
    int i = 0;
    // Starts at 58 and steps by 92, which makes 26 lines, the last at 2358.
    for (float y = 58; y < kTallest; y += kPitch, ++i) {
        // Every other seam a little lighter and shorter, so the lines read as planks rather than ruling.
        bool light = i % 2 == 1;
        float left = light ? 40.0f : 6.0f, right = light ? 60.0f : 6.0f;
        GameObject* line = CreateUIObject("Line", &grain->transform());
        auto* rt = line->GetComponent<RectTransform>();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 0.5f};
        // The anchors span the full width, so a negative width shortens the line: by 100 for a
        // light one, by 12 for a dark one.
        rt->sizeDelta = {-(left + right), light ? 2.0f : 4.0f};
        // Shifts the line to make its margins uneven: a light one moves by (40 - 60) / 2 = -10,
        // leaving 40 on the left and 60 on the right.
        rt->SetAnchoredPosition({(left - right) * 0.5f, -y});
        Color c = light ? Color::Hex(0xD99A5B) : Color::Hex(0xA8692F);
        c.a = light ? 0.7f : 0.45f;
        AddImage(line, Sprite(), c)->raycastTarget = false;
    }
    return img;
}

UIImage* UIKit::Inset(GameObject* go) {
    UIImage* img = AddImage(go, Sprite("ui/panel_inset"));
    SetBorder(img, 40, 40, 40, 40);
    // Decoration only; PopupFrame::Well adds its own image to catch drags.
    img->raycastTarget = false;
    return img;
}

UIImage* UIKit::Plate(GameObject* go) {
    UIImage* img = AddImage(go, Sprite("ui/plate_dark"));
    SetBorder(img, 30, 30, 30, 30);
    img->raycastTarget = false;
    return img;
}

Button* UIKit::Button(GameObject* go, const std::string& colour, const std::string& caption) {
    // The type needs its namespace here, since inside UIKit the plain name means this function.
    kl::Button* b = AddButton(go, Sprite("ui/button_" + colour));
    if (auto* img = go->GetComponent<UIImage>()) SetBorder(img, 48, 40, 48, 40);
    GameObject* label = CreateStretched("Label", &go->transform(), {16, 12}, {-16, -12});
    Label(label, caption, 64, Color::White());
    return b;
}

Text* UIKit::Label(GameObject* go, const std::string& text, int fontSize, Color color, TextAlign align) {
    Text* t = AddText(go, text, fontSize, color, align, TextVAlign::Middle);
    t->style.bold = true;
    t->style.wrap = false;
    // Long translations shrink to fit their box, down to size 20.
    t->style.bestFit = true;
    t->style.minFontSize = 20;
    return t;
}

GameObject* UIKit::Backdrop(Transform* parent) {
    GameObject* dim = CreateStretched("Backdrop", parent);
    UIImage* img = AddImage(dim, Sprite(), Color{0.03f, 0.07f, 0.14f, 0.72f});
    // Takes the taps that miss the board, so they do not reach what lies behind the popup.
    img->raycastTarget = true;
    return dim;
}

void UIKit::FollowLanguage(GameObject* labelOrButton, const std::string& key) {
    if (!labelOrButton) return;
    kl::Text* label = labelOrButton->GetComponentInChildren<kl::Text>(true);
    // A label that already has a LocalTxt keeps its key, so repeated calls add no second one. An
    // object without a text is left alone.
    if (label && !label->gameObject()->GetComponent<LocalTxt>())
        label->gameObject()->AddComponent<LocalTxt>()->key = key;
}

}  // namespace kelpline
