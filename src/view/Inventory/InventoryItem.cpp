/*
 * Builds the bag cards in code and fills them. The two templates share one builder, which lays out
 * panel, icon, count and name and stores the pointers that RefreshUI later writes through, so
 * RefreshUI needs a card made from a template.
 */
#include "src/view/Inventory/InventoryItem.h"

#include "engine/ui/UIBuild.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
void Build(GameObject& root, float width, float height) {
    root.AddComponent<RectTransform>()->Place({0.5f, 1}, {0, 0}, {width, height});
    auto* item = root.AddComponent<InventoryItem>();
    UIKit::Panel(&root, "panel_glass");
    // The margins leave 250 × 96 for the icon on a 420 × 160 card: 150 on the right for the count,
    // 48 below for the name. Being stretched, the icon area grows with a card that is given more
    // height.
    GameObject* ic = CreateStretched("Icon", &root.transform(), {20, 48}, {-150, -16});
    item->icon = AddImage(ic, Sprite());
    item->icon->preserveAspect = true;
    // Right of the icon (placed by its right edge), white with the navy rim of the hub's counters.
    GameObject* label = CreateUIObject("Count", &root.transform(), {1, 0.5f}, {-14, 0}, {132, 70});
    item->countLabel = UIKit::Label(label, "", 48, Color::White());
    item->countLabel->style.outlineWidth = 3;
    GameObject* name = CreateUIObject("Name", &root.transform(), {0.5f, 0}, {0, 10}, {width - 40, 40});
    item->nameLabel = UIKit::Label(name, "", 30, Color::Hex(0x1B2A41));
}
}  // namespace

// The static local is made on the first call and lives until the program ends, so the returned
// reference stays valid.
const Prefab& InventoryItem::LeftTemplate() {
    static const Prefab prefab{"InventoryLeft", [](GameObject& root) { Build(root, 420, 160); }};
    return prefab;
}

const Prefab& InventoryItem::RightTemplate() {
    static const Prefab prefab{"InventoryRight", [](GameObject& root) { Build(root, 420, 160); }};
    return prefab;
}

void InventoryItem::RefreshUI(const std::string& text, const Sprite& sprite, const std::string& name) {
    countLabel->SetText(text);
    LocalTxt::SetLabel(nameLabel, LocalTxt::TextType::Text, name);
    icon->sprite = sprite;
}

}  // namespace kelpline
