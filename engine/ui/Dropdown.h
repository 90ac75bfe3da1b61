#pragma once
// A choice among options (caption, optional image and tint). The selected option's caption goes to captionText
// and its image to captionImage when they are set. SetValue tells the listeners; SetValueWithoutNotify does not.
// The pop-up list is not drawn yet: choices come from code (or a future list view) through SetValue.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kl {

class Dropdown : public Component {
public:
    struct OptionData {
        std::string text;
        Sprite image;
        Color color = Color::White();
    };
    using Listener = std::function<void(int)>;

    Text* captionText = nullptr;      // not owned
    UIImage* captionImage = nullptr;  // not owned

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

private:
    int Clamp(int index) const;
    std::vector<OptionData> options_;
    std::vector<Listener> listeners_;
    int value_ = 0;
};

}  // namespace kl
