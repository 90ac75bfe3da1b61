#pragma once
// The steering hint above the fishing arrows speaks of what the player uses: the arrow keys (or A / D) after a key
// press, the on-screen arrows after a tap or a click. Put it on the hint's label; it re-reads the text when the
// input device or the language changes.
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace kelpline {

class SteerHint : public kl::Component {
public:
    static constexpr const char* kTouchKey = "tutorialsteer";
    static constexpr const char* kKeysKey = "steerhint_keys";

    // The text key for a device: keys for the keyboard, the on-screen arrows otherwise.
    static const char* KeyFor(kl::InputDevice device);

    void Start() override;
    void Update() override;

private:
    void Apply();
    kl::InputDevice shown_ = kl::InputDevice::None;
    bool applied_ = false;
};

}  // namespace kelpline
