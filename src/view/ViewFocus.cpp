/*
 * Works out the focus afresh from the view's current buttons at each key. Buttons collects the
 * usable ones in sorted order; Next steps through that list and Move scores it by direction. Both
 * end in Focus, which stores a handle in the view and hangs the view's one ring under the chosen
 * button. If the current button is gone or unusable, both go to Start's choice instead of
 * stepping.
 */
#include "src/view/ViewFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/view/ViewBase.h"

namespace kelpline {

using namespace kl;

namespace {

bool Usable(const Button* b) { return b && b->interactable && b->enabled() && b->gameObject()->activeInHierarchy(); }

// Measured in canvas space, so buttons under different parents can be compared; a button without a
// RectTransform counts as being at the origin.
Vec2 Centre(const Button* b) {
    auto* rt = b->gameObject()->GetComponent<RectTransform>();
    if (!rt) return {};
    return rt->CanvasMatrix().Apply(rt->rect().Center());
}

Button* Start(ViewBase& view, const std::vector<Button*>& buttons) {
    if (Usable(view.defaultButton)) return view.defaultButton;
    return buttons.empty() ? nullptr : buttons.front();
}

}  // namespace

std::vector<Button*> ViewFocus::Buttons(const ViewBase& view) {
    std::vector<Button*> out;
    if (!view.content || !view.content->activeInHierarchy()) return out;
    for (Button* b : view.content->GetComponentsInChildren<Button>())
        if (Usable(b)) out.push_back(b);
    std::stable_sort(out.begin(), out.end(), [](const Button* a, const Button* b) {
        Vec2 ca = Centre(a), cb = Centre(b);
        // Centres at y 300 and 270 are 30 apart, within the tolerance of 40, so x decides; at 300
        // and 250 the higher one comes first.
        if (std::fabs(ca.y - cb.y) > kRowTolerance) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return out;
}

void ViewFocus::Next(ViewBase& view) {
    std::vector<Button*> buttons = Buttons(view);
    if (buttons.empty()) return;
    Button* current = view.focusedButton();
    auto it = std::find(buttons.begin(), buttons.end(), current);
    if (!Usable(current) || it == buttons.end()) return Focus(view, Start(view, buttons));
    ++it;
    Focus(view, it == buttons.end() ? buttons.front() : *it);
}

void ViewFocus::Move(ViewBase& view, Vec2 direction) {
    std::vector<Button*> buttons = Buttons(view);
    if (buttons.empty()) return;
    Button* current = view.focusedButton();
    if (!Usable(current) || std::find(buttons.begin(), buttons.end(), current) == buttons.end())
        return Focus(view, Start(view, buttons));
    // The nearest button ahead, a sideways step counting double, so the focus keeps to its row or column.
    Vec2 from = Centre(current);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        if (b == current) continue;
        Vec2 d = Centre(b) - from;
        float ahead = d.x * direction.x + d.y * direction.y;
        // Drops buttons behind or level with the current one; the one unit of slack keeps rounding
        // from making a neighbour in the same row count as above or below.
        if (ahead <= 1.0f) continue;
        // The cross product is the sideways distance, as direction has length 1. Going right, a
        // button at offset (100, 0) scores 100, while one at (60, 30) scores 60 + 2 * 30 = 120, so
        // the farther but aligned one wins.
        float side = std::fabs(d.x * direction.y - d.y * direction.x);
        float score = ahead + 2.0f * side;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    // With nothing ahead the focus stays where it is; unlike Next, arrows do not wrap.
    if (best) Focus(view, best);
}

void ViewFocus::Focus(ViewBase& view, Button* button) {
    view.focus_ = Handle<Button>(button);
    GameObject* ring = view.focusRing_.Get();
    if (!button) {
        if (ring) ring->SetActive(false);
        return;
    }
    // The ring is a child of the last focused button and is destroyed with it; the handle then
    // gives null and a new ring is made.
    if (!ring) {
        ring = CreateStretched("FocusRing", &button->transform(), {-kRingOutset, -kRingOutset},
                               {kRingOutset, kRingOutset});
        UIImage* img = AddImage(ring, Sprite("ui/focus_ring"));
        img->type = UIImage::Type::Sliced;
        for (float& b : img->border) b = 44;
        // The ring covers the button, so as a raycast target it would take the pointer's clicks.
        img->raycastTarget = false;
        view.focusRing_ = Handle<GameObject>(ring);
    } else {
        ring->transform().SetParent(&button->transform(), false);
        if (auto* rt = ring->GetComponent<RectTransform>())
            rt->Stretch({-kRingOutset, -kRingOutset}, {kRingOutset, kRingOutset});
    }
    // Last among the button's children, so it draws over the caption too.
    ring->transform().SetAsLastSibling();
    ring->SetActive(true);
}

}  // namespace kelpline
