#pragma once
// The character tab: the selected character's preview model on a stage, its detail (SkinPanel) and the grid of
// heads (RoleItemUI, one per role record in id order except the gift-code character), each with its padlock while
// not owned. Init rebuilds the grid and selects the worn character; a worn id that is not listed selects the first
// head and leaves the worn skin as it is.
#include <map>

#include "engine/core/Object.h"
#include "src/view/Skin/SkinPanel.h"

namespace kelpline {

class RoleItemUI;

class SkinRole : public SkinPanel {
public:
    static constexpr int kColumns = 5;
    static constexpr float kStageHeight = 520, kDetailTop = 545;
    static constexpr float kGridTop = 880, kGap = 22;  // the first row's top below the panel's top

    SkinRole() : SkinPanel(SkinRules::Kind::Role) {}

    // Builds the tab's widgets under the panel object (stretched over the board's tab area).
    static SkinRole* Build(kl::GameObject* panel);

    kl::GameObject* skinItem = nullptr;  // the hidden template head
    kl::Transform* roleParent = nullptr;
    std::map<int, RoleItemUI*> items;
    kl::Handle<kl::GameObject> cacheObj;
    int nowId = -1;

    void Init();
    void ClickItem(int id);

protected:
    int SelectedId() const override { return nowId; }
    void Claimed(int id) override;

private:
    std::vector<kl::Handle<kl::GameObject>> heads_;
};

}  // namespace kelpline
