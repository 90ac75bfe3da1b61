#pragma once
// The bag list popup in two columns: for fish, what is in the bag counted by kind (fish to scrape on the left,
// sized by the fish's size, everything else on the right); for meat, one entry per prepared piece with its value.
// Rebuilt on every opening; an empty list says so. Its close button is also its default, so Escape or Enter close it.
// Instance() is the scene's popup.
#include <vector>

#include "engine/core/Object.h"
#include "src/view/ViewBase.h"

namespace kl {
class RectTransform;
class Text;
class ScrollRect;
}  // namespace kl

namespace kelpline {

enum class InventoryType { Fish = 0, Food = 1 };

class InventoryView : public ViewBase {
public:
    static constexpr float kMinHeight = 100, kMaxHeight = 400, kHeightPerSize = 160;
    static constexpr float kGap = 16;

    static InventoryView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas.
    static InventoryView* Create(kl::Transform* canvas);
    // The height of a left-column fish entry: size × 160 clamped to 100…400.
    static float EntryHeight(float size);

    kl::GameObject* leftItem = nullptr;
    kl::GameObject* rightItem = nullptr;
    kl::Text* titleLabel = nullptr;
    kl::Text* emptyLabel = nullptr;  // in the well while the list has no entry
    std::vector<kl::Handle<kl::GameObject>> leftObjs;
    std::vector<kl::Handle<kl::GameObject>> rightObjs;
    InventoryType showType = InventoryType::Fish;

    void Show(InventoryType type);
    void Hide();

    void Open() override { Show(showType); }
    void Awake() override;
    void OnDestroy() override;

private:
    kl::GameObject* AddEntry(bool left, float height);
    void Clear();
    // Fits the scrolling list to its longer column and shows its top.
    void FitList();
    kl::RectTransform* entries_ = nullptr;
    kl::ScrollRect* scroll_ = nullptr;
    float leftY_ = kGap, rightY_ = kGap;
    static inline InventoryView* instance_ = nullptr;
};

}  // namespace kelpline
