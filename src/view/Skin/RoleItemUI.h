#pragma once
// One head in the character grid: the head picture on a round glass button, a gold selection ring around it and a
// padlock in its corner while the skin is not owned. A tap (or Enter on the focused head) runs clickAction.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "src/csv/IRoleConfig.h"

namespace kl {
class Button;
class GameObject;
class UIImage;
}  // namespace kl

namespace kelpline {

class RoleItemUI : public kl::Component {
public:
    static constexpr float kSize = 170;  // reference units, square

    // The hidden grid cell the character grid copies.
    static const kl::Prefab& Template();

    IRoleConfig skinConfig;
    kl::UIImage* head = nullptr;
    kl::GameObject* selectObj = nullptr;
    kl::GameObject* lockObj = nullptr;
    kl::Button* button = nullptr;
    std::function<void()> clickAction;

    void Init(const IRoleConfig& config, std::function<void()> click);
    void SetHead();
    void SetSelect(bool selected);
    void SetLock(bool locked);
    void ClickItem();
};

}  // namespace kelpline
