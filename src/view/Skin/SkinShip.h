#pragma once
// The boat tab: one boat at a time on a strip of sea, with arrows to the previous and next boat (ascending id),
// its detail (SkinPanel) and a row of dots for where it stands in the list. Changing boats slides the old model
// out and the new one in from the other side over 0.5 s (linear, real time); arrow taps during a slide are
// ignored. Init starts at the worn boat, or at the first one when the worn id is not in the table.
#include <vector>

#include "engine/core/Object.h"
#include "src/view/Skin/SkinPanel.h"

namespace kl {
class Button;
class UIImage;
}  // namespace kl

namespace kelpline {

class SkinShip : public SkinPanel {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideDistance = 1000;  // reference units
    static constexpr float kStageHeight = 640, kDetailTop = 670;
    static constexpr float kModelScale = 0.84f;  // the boat a little smaller, so the arrows keep clear of bow and stern

    SkinShip() : SkinPanel(SkinRules::Kind::Ship) {}

    static SkinShip* Build(kl::GameObject* panel);

    kl::Button* btnLeft = nullptr;
    kl::Button* btnRight = nullptr;
    kl::Transform* shipParent = nullptr;
    kl::Handle<kl::GameObject> oldObj;
    kl::Handle<kl::GameObject> nowObj;
    std::vector<int> shipIds;
    int nowShip = -1;  // id of the boat on show
    bool waitAnim = false;
    int nowIndex = -1;

    void Init();
    void LoadShip(int index);
    void RefreshUI() override;
    void ClickLeft();
    void ClickRight();

protected:
    int SelectedId() const override { return nowShip; }

private:
    kl::Transform* dots_ = nullptr;
    std::vector<kl::UIImage*> dotImages_;
    kl::Text* tCount_ = nullptr;
};

}  // namespace kelpline
