/*
 * Creates styled UI pieces on objects the caller supplies: sliced panels, captioned buttons,
 * labels and a dimming backdrop. The helpers keep no state, and the caller places and sizes the
 * element itself.
 */
#include "src/view/Result/UIKit.h"

#include "engine/ui/UIBuild.h"

using namespace kl;

namespace {
// Margins of ui/slices.json (left, top, right, bottom in SVG units).
void SetBorder(UIImage* img, float l, float t, float r, float b) {
    // Sliced drawing keeps the corners inside these margins unstretched, so one picture serves
    // many sizes.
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

Button* UIKit::Button(GameObject* go, const std::string& colour, const std::string& caption) {
    kl::Button* b = AddButton(go, Sprite("ui/button_" + colour));
    if (auto* img = go->GetComponent<UIImage>()) SetBorder(img, 48, 40, 48, 40);
    // The caption is inset by 16 at the sides and 12 above and below, which keeps it off the
    // button's edge.
    GameObject* label = CreateStretched("Label", &go->transform(), {16, 12}, {-16, -12});
    Label(label, caption, 64, Color::White());
    return b;
}

Text* UIKit::Label(GameObject* go, const std::string& text, int fontSize, Color color, TextAlign align) {
    Text* t = AddText(go, text, fontSize, color, align, TextVAlign::Middle);
    t->style.bold = true;
    t->style.wrap = false;
    // Text stays on one line and shrinks to fit its box, down to size 20.
    t->style.bestFit = true;
    t->style.minFontSize = 20;
    return t;
}

GameObject* UIKit::Backdrop(Transform* parent) {
    GameObject* dim = CreateStretched("Backdrop", parent);
    UIImage* img = AddImage(dim, Sprite(), Color{0.03f, 0.07f, 0.14f, 0.72f});
    img->raycastTarget = true;
    return dim;
}
