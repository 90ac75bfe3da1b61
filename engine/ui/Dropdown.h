#pragma once
// A choice among options (caption, optional image and tint). The selected option's caption goes to captionText
// and its image to captionImage when they are set. SetValue tells the listeners; SetValueWithoutNotify does not.
// A tap on the dropdown opens its list over everything on the canvas: one row per option (the chosen one
// highlighted), below the dropdown or above it when there is no room, scrolling when longer than maxListHeight,
// with a transparent blocker behind it over the whole canvas. Picking a row sets the value (listeners hear of a
// change) and closes the list; a tap on the blocker closes it without a change.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kl {

class Dropdown : public Component, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Sprite image;
        Color color = Color::White();
    };
    using Listener = std::function<void(int)>;

    Text* captionText = nullptr;      // not owned
    UIImage* captionImage = nullptr;  // not owned
    bool interactable = true;
    // The list's look, in reference units.
    float itemHeight = 110.0f;
    float maxListHeight = 660.0f;
    int itemFontSize = 44;
    Sprite listSprite;  // background of the list (empty: a plain panel)
    Color listColor = Color::Hex(0xF4EAD5);
    Color itemTextColor = Color::Hex(0x1B2A41);
    Color selectedColor = Color::Hex(0x9ED8DB);

    const std::vector<OptionData>& options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<OptionData>& more);
    int value() const { return value_; }
    // Selects index (clamped to the options); listeners hear of a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void RefreshShownValue();

    // Opens / closes the pop-up list. Show does nothing without options or a canvas above the dropdown.
    void Show();
    void Hide();
    bool isShown() const { return list_.Get() != nullptr; }
    GameObject* listObject() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;

private:
    int Clamp(int index) const;
    std::vector<OptionData> options_;
    std::vector<Listener> listeners_;
    int value_ = 0;
    Handle<GameObject> list_, blocker_;
};

}  // namespace kl
