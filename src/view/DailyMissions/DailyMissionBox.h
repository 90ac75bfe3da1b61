#pragma once
// One chest above the activity bar: locked (activity below its need), unlocked (it shakes until opened) or
// opened. Tapping an unlocked chest opens it through OnClick; tapping any other chest toggles the small panel
// that shows what it pays. Pictures: sprites[0] closed, sprites[1] opened.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace kl {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {
class MissionRewardConfig;

class DailyMissionBox : public kl::Component {
public:
    // The shake of an unlocked chest: 1.5 s, 15 degrees about the screen axis, 2 kicks a second, fading, back
    // and forth for ever. The reward panel grows or shrinks in 0.2 s. Real time.
    static constexpr float kShakeSeconds = 1.5f, kShakeDegrees = 15.0f;
    static constexpr int kShakeVibrato = 2;
    static constexpr float kPanelSeconds = 0.2f;

    kl::GameObject* rewardsRect = nullptr;  // the reward panel
    kl::Text* rewardText = nullptr;         // its label
    kl::Text* activityPointText = nullptr;
    kl::Button* boxButton = nullptr;
    kl::UIImage* boxSprite = nullptr;
    kl::Transform* shaker = nullptr;  // the chest picture's transform, which shakes
    bool isUnlock = false;
    bool isOpened = false;
    std::function<void(int)> OnClick;  // set by the controller while it is enabled
    int sortId = 0;

    void Init(const MissionRewardConfig& row, const std::array<kl::Sprite, 2>& sprites, int sortId);
    void Refresh(bool isUnlock, bool isOpened);
    void Click();
    // Shrinks the reward panel away if it is open.
    void ClosePanel();
    bool panelOpen() const { return panelOpen_; }
    bool shaking() const { return shaking_; }

private:
    void OpenPanel();
    std::array<kl::Sprite, 2> sprites_;
    bool panelOpen_ = false;
    bool shaking_ = false;
};

}  // namespace kelpline
