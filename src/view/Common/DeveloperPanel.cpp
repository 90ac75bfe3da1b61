/*
 * Lays out a row of buttons, one per developer tool, each running its tool's function when
 * clicked. The row is built whether or not developer mode is on, and Refresh alone decides if it
 * shows, so a later change of the flag needs another Refresh.
 */
#include "src/view/Common/DeveloperPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

GameObject* DeveloperPanel::Build(Transform* parent, Vec2 anchor, Vec2 pos, const std::vector<Tool>& tools) {
    const float n = static_cast<float>(tools.size());
    // Three tools give 3 * 190 + 2 * 12 = 594. The test keeps an empty list at 0 instead of -12.
    const float width = n * kButtonWidth + (n > 0 ? (n - 1) * kGap : 0);
    GameObject* row = CreateUIObject("DeveloperPanel", parent, anchor, pos, {width, kButtonHeight});
    for (size_t i = 0; i < tools.size(); ++i) {
        // Placed by its left edge (the pivot is the anchor).
        GameObject* go =
            CreateUIObject("Dev_" + std::to_string(i), &row->transform(), {0, 0.5f},
                           {static_cast<float>(i) * (kButtonWidth + kGap), 0}, {kButtonWidth, kButtonHeight});
        Button* button = UIKit::Button(go, "grey", tools[i].caption);
        button->AddListener(tools[i].run);
        // UIKit::Button sets captions at 64, too large for these small buttons.
        if (Text* label = go->GetComponentInChildren<Text>(true)) {
            label->style.fontSize = 30;
            label->style.bestFit = true;
        }
    }
    Refresh(row);
    return row;
}

void DeveloperPanel::Refresh(GameObject* panel) {
    if (panel) panel->SetActive(enabled);
}

}  // namespace kelpline
