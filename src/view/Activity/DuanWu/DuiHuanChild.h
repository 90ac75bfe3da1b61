#pragma once
// One row of the festival's exchange list: the costs in rope, leaves and rice (only those the row asks for, with
// a plus sign between two that show), what it grants and its button with the uses left under it.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "src/game/GameConfig.h"

namespace kl {
class Button;
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace kl

namespace kelpline {

class DuiHuanChild : public kl::Component {
public:
    // One exchange row: its costs, what it grants and how often it may be used.
    struct DuiHuanItem {
        int sz = 0;  // rope
        int zz = 0;  // leaves
        int mi = 0;  // rice
        int add = 0;
        int limit = 1;
        GameConfig::PropType propType = GameConfig::PropType::Money;
    };

    static constexpr float kWidth = 900, kHeight = 150;

    // Builds a row under parent.
    static DuiHuanChild* Create(kl::Transform* parent);

    kl::GameObject* part1 = nullptr;  // rope
    kl::GameObject* part2 = nullptr;  // leaves
    kl::GameObject* part3 = nullptr;  // rice
    kl::GameObject* addIcon1 = nullptr;
    kl::GameObject* addIcon2 = nullptr;
    std::array<kl::Text*, 4> labels{};  // rope, leaves, rice, granted
    kl::UIImage* resultIcon = nullptr;
    kl::UIImage* btnImage = nullptr;
    kl::Button* button = nullptr;
    kl::Text* btnLabel = nullptr;
    kl::Text* btnTip = nullptr;
    std::array<kl::Sprite, 2> btnSp;  // 0 active, 1 grey
    std::function<void()> callback;

    void Refresh(const DuiHuanItem& row, std::function<void()> onClick);
    void SetBtnGray(bool gray);
    void SetBtnLabel(const std::string& text);
    void SetBtnTip(const std::string& text);
    void ClickButton();
};

}  // namespace kelpline
