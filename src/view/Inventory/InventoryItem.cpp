#include "src/view/Inventory/InventoryItem.h"

#include "engine/ui/UIBuild.h"
#include "src/view/Result/UIKit.h"

using namespace kl;

namespace {
void Build(GameObject& root, float width, float height) {
    root.AddComponent<RectTransform>()->Place({0.5f, 1}, {0, 0}, {width, height});
    auto* item = root.AddComponent<InventoryItem>();
    UIKit::Panel(&root, "panel_glass");
    GameObject* ic = CreateStretched("Icon", &root.transform(), {20, 16}, {-150, -16});
    item->icon = AddImage(ic, Sprite());
    item->icon->preserveAspect = true;
    GameObject* label = CreateUIObject("Count", &root.transform(), {1, 0.5f}, {-75, 0}, {140, 70});
    item->countLabel = UIKit::Label(label, "", 48, Color::White());
}
}  // namespace

const Prefab& InventoryItem::LeftTemplate() {
    static const Prefab prefab{"InventoryLeft", [](GameObject& root) { Build(root, 440, 160); }};
    return prefab;
}

const Prefab& InventoryItem::RightTemplate() {
    static const Prefab prefab{"InventoryRight", [](GameObject& root) { Build(root, 440, 160); }};
    return prefab;
}

void InventoryItem::RefreshUI(const std::string& text, const Sprite& sprite) {
    countLabel->SetText(text);
    icon->sprite = sprite;
}
