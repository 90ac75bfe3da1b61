#pragma once
// Popup building blocks in the game's UI kit: nine-sliced wooden and glass panels, coloured buttons with a
// caption, icons and bold labels. Sizes and positions are reference units (1080 × 1920, y up).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

class UIKit {
public:
    // "ui/panel_wood" or "ui/panel_glass" sliced over the element.
    static kl::UIImage* Panel(kl::GameObject* go, const std::string& kind);
    // "ui/button_{colour}" with a centred bold caption child "Label".
    static kl::Button* Button(kl::GameObject* go, const std::string& colour, const std::string& caption);
    static kl::Text* Label(kl::GameObject* go, const std::string& text, int fontSize, kl::Color color,
                           kl::TextAlign align = kl::TextAlign::Center);
    // A dim full-screen backdrop that swallows taps behind the popup.
    static kl::GameObject* Backdrop(kl::Transform* parent);
};
