#pragma once
// The developer tools of a screen: a row of small grey buttons with plain captions that run the screen's developer
// operations (eggs for the aquarium, scales for the Dragon Gate, festival materials, a fresh record). The row shows
// only while the game runs in developer mode (the --developer option); players never see it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kl {
class GameObject;
class Transform;
}  // namespace kl

namespace kelpline {

class DeveloperPanel {
public:
    static constexpr float kButtonWidth = 190, kButtonHeight = 90, kGap = 12;  // reference units

    // On with --developer (set at start-up); tests set it.
    static inline bool enabled = false;

    struct Tool {
        std::string caption;  // developer text, not translated
        std::function<void()> run;
    };

    // A row named "DeveloperPanel" under `parent`, its centre at `pos` from `anchor`, one button per tool
    // ("Dev_0", "Dev_1", …) left to right; shown only in developer mode.
    static kl::GameObject* Build(kl::Transform* parent, kl::Vec2 anchor, kl::Vec2 pos, const std::vector<Tool>& tools);
    // Shows the row in developer mode and hides it otherwise (screens call it as they show).
    static void Refresh(kl::GameObject* panel);
};

}  // namespace kelpline
