/*
 * Opens a list of options over the whole canvas and keeps the chosen index and its caption in
 * step. Show builds a blocker and a scrolling list of button rows under the root canvas; a tap on
 * the blocker hides them, and a tap on a row hides them and then sets the value. Both objects are
 * built anew on each opening and held through handles that Hide clears.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuild.h"

namespace kl {
namespace {
// The full-canvas catcher behind an open list.
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    std::function<void()> onTap;
    void OnPointerClick(PointerEventData&) override {
        if (onTap) onTap();
    }
};

// Climbs to the very top and keeps the last match, so the outermost of nested canvases is used.
// Null when there is none, in which case Show does nothing.
RectTransform* RootCanvasRect(GameObject* go) {
    RectTransform* root = nullptr;
    for (GameObject* g = go; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
        if (g->GetComponent<Canvas>()) root = g->GetComponent<RectTransform>();
    return root;
}
}  // namespace

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!interactable) return;
    if (isShown())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() { Hide(); }

void Dropdown::Show() {
    if (isShown() || options_.empty()) return;
    auto* self = GetComponent<RectTransform>();
    RectTransform* root = RootCanvasRect(gameObject());
    if (!self || !root) return;
    auto* canvas = root->gameObject()->GetComponent<Canvas>();
    // The corners read below come from the laid-out rectangles, so the layout has to be current
    // first.
    canvas->UpdateLayout();

    // The callbacks hold a handle and not this, so one that runs after the dropdown is destroyed
    // finds null and does nothing.
    Handle<Dropdown> me(this);
    // Made before the list: later siblings draw on top, which puts the list over the blocker.
    GameObject* blocker = CreateStretched("Blocker", &root->transform());
    // The canvas collects only graphics for pointer hits, so the blocker needs an image although
    // it is fully transparent.
    AddImage(blocker, Sprite(), Color{0, 0, 0, 0});
    blocker->AddComponent<DropdownBlocker>()->onTap = [me] {
        if (Dropdown* d = me.Get()) d->Hide();
    };

    // The dropdown's corners in canvas space (the root's bottom-left is the canvas origin).
    Rect r = self->rect();
    Affine2 m = self->CanvasMatrix();
    Vec2 bottomLeft = m.Apply({r.x, r.y}), topLeft = m.Apply({r.x, r.y + r.h});
    float count = static_cast<float>(options_.size());
    float contentH = count * itemHeight;
    // At least one full row, at most maxListHeight: ten rows of 80 with a maximum of 300 give 300,
    // and a maximum of 50 gives 80.
    float listH = std::min(contentH, std::max(itemHeight, maxListHeight));
    // Opens downward if the list fits there, or if it fits on neither side. With the bottom edge
    // at 200, the top at 280 and a list of 300, 200 - 300 is negative and 580 fits a canvas 1920
    // high, so it opens upward.
    bool below = bottomLeft.y - listH >= 0 || topLeft.y + listH > canvas->size().y;
    GameObject* list = CreateUIObject("Dropdown List", &root->transform(), {0, 0});
    list->GetComponent<RectTransform>()->Place({0, 0}, below ? Vec2{0, 1} : Vec2{0, 0}, below ? bottomLeft : topLeft,
                                               {r.w, listH});
    AddImage(list, listSprite, listColor);
    list->AddComponent<RectMask2D>();
    GameObject* content = CreateUIObject("Content", &list->transform(), {0.5f, 1});
    auto* crt = content->GetComponent<RectTransform>();
    crt->Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {r.w, contentH});
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->content = crt;

    for (size_t i = 0; i < options_.size(); ++i) {
        const OptionData& o = options_[i];
        GameObject* item = CreateUIObject("Item " + std::to_string(i), &content->transform(), {0.5f, 1});
        // Rows stack down from the top of the content: with a height of 80, row 2 sits at -160.
        item->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -static_cast<float>(i) * itemHeight},
                                                   {r.w, itemHeight});
        bool chosen = static_cast<int>(i) == value_;
        AddImage(item, Sprite(), chosen ? selectedColor : Color{1, 1, 1, 0});
        int index = static_cast<int>(i);
        auto* button = item->AddComponent<Button>();
        button->pressedScale = 1.0f;  // rows of a list do not squash
        button->AddListener([me, index] {
            if (Dropdown* d = me.Get()) {
                // Closing comes first, so value listeners run with the list already gone. The
                // row's button is destroyed by this, but the callback runs from the copy that
                // Button::Click made.
                d->Hide();
                d->SetValue(index);
            }
        });
        GameObject* label = CreateStretched("Label", &item->transform(), {30, 0}, {-30, 0});
        Text* t = AddText(label, o.text, itemFontSize, itemTextColor, TextAlign::Left);
        t->style.wrap = false;
        t->style.chinese = captionText && captionText->style.chinese;
    }
    // Show the chosen row: at the top of the list when the rows below it fill the list.
    float scrollY = std::clamp(static_cast<float>(value_) * itemHeight, 0.0f, std::max(0.0f, contentH - listH));
    // Ten rows of 80 in a list of 300 can scroll by 500 at most: row 3 gives 240, while row 9
    // would give 720 and stops at 500.
    crt->SetAnchoredPosition({0, scrollY});
    blocker_ = blocker;
    list_ = list;
}

// May be called at any time, also with nothing open: handles without a live object are simply
// reset.
void Dropdown::Hide() {
    for (Handle<GameObject>* h : {&list_, &blocker_}) {
        if (GameObject* go = h->Get()) {
            // Deactivating takes the object out of layout, drawing and pointer lists from the next
            // draw on, whenever the destruction itself happens.
            go->SetActive(false);
            Destroy(go);
        }
        *h = Handle<GameObject>();
    }
}

void Dropdown::ClearOptions() {
    options_.clear();
    // The value returns to 0 without telling the listeners.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options_.insert(options_.end(), more.begin(), more.end());
    // The value is kept, but after a clear its caption has to be filled from the new options.
    RefreshShownValue();
}

int Dropdown::Clamp(int index) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With five options, 7 becomes 4 and -2 becomes 0.
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int index) {
    int v = Clamp(index);
    // Choosing the current option again notifies nobody.
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    // A copy: a listener may add or clear listeners.
    auto listeners = listeners_;
    for (auto& l : listeners) l(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // With no options the caption text and image stay as they were.
    if (options_.empty()) return;
    const OptionData& o = options_[static_cast<size_t>(value_)];
    if (captionText) captionText->SetText(o.text);
    if (captionImage) captionImage->sprite = o.image;
}

}  // namespace kl
