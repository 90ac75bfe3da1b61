#pragma once
// Popup building blocks in the game's UI kit: nine-sliced wooden and glass panels, coloured buttons with a
// caption, icons and bold labels. Sizes and positions are reference units (1080 × 1920, y up).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace kelpline {

class UIKit {
public:
    // "ui/panel_wood", "ui/panel_glass" or "ui/panel_board" sliced over the element.
    static kl::UIImage* Panel(kl::GameObject* go, const std::string& kind);
    // The popup board: plain wood sliced over the element with thin grain lines at a fixed pitch behind whatever
    // is added after it, so a board of any height shows grain instead of stretched bars.
    static kl::UIImage* Board(kl::GameObject* go);
    // A recessed dark-wood well for a list inside a board.
    static kl::UIImage* Inset(kl::GameObject* go);
    // A small navy plate with a light rim that keeps a label readable over light and dark water.
    static kl::UIImage* Plate(kl::GameObject* go);
    // "ui/button_{colour}" with a centred bold caption child "Label".
    static kl::Button* Button(kl::GameObject* go, const std::string& colour, const std::string& caption);
    static kl::Text* Label(kl::GameObject* go, const std::string& text, int fontSize, kl::Color color,
                           kl::TextAlign align = kl::TextAlign::Center);
    // Keeps the label (or the first label under a button) showing the text of `key` in the language in use, through
    // every change of language. Not for captions the screen rewrites itself.
    static void FollowLanguage(kl::GameObject* labelOrButton, const std::string& key);
    // A dim full-screen backdrop that swallows taps behind the popup.
    static kl::GameObject* Backdrop(kl::Transform* parent);
};

}  // namespace kelpline
