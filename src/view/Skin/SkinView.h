#pragma once
// The skins popup with three tabs: characters (SkinRole), boats (SkinShip) and knives (SkinKnife). It always opens
// on the character tab; a tab's panel is rebuilt each time it opens. The tab buttons, heads, arrows and buttons
// are all on the keyboard focus ring (arrows, Tab, Enter); Escape closes. Instance() is the scene's popup.
#include <array>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "src/view/ViewBase.h"

namespace kl {
class UIImage;
}

namespace kelpline {

class SkinKnife;
class SkinRole;
class SkinShip;

class SkinView : public ViewBase {
public:
    static constexpr kl::Vec2 kBoardSize{1000, 1600};
    static constexpr float kTabTop = 170, kTabHeight = 130;  // the tab row's top edge below the board's top

    static SkinView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas and registers the preview models of the skin tables.
    static SkinView* Create(kl::Transform* canvas);

    SkinRole* skinRole = nullptr;
    SkinShip* skinShip = nullptr;
    SkinKnife* skinKnife = nullptr;
    std::array<kl::UIImage*, 3> btnImage{};
    std::array<kl::Sprite, 2> btnSprite;  // 0 normal, 1 selected
    int nowIndex = -1;

    // Where the popup's tips go (the panels' too); empty: the shared overlay (Tips).
    void SetTipSink(std::function<void(const std::string&)> sink);

    void Show();
    void Hide();
    void ClickClose() { Hide(); }
    void Init();
    void OnClickTable(int index);

    void Open() override { Show(); }
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SkinView* instance_ = nullptr;
};

}  // namespace kelpline
