#pragma once
// Keeps the debris markers' distances readable: markers bunch up at the same edge of the view, and their labels
// would print over each other. Each frame, after the markers have moved, it shows the label of the nearest debris
// of a bunch and hides the labels that would overlap one already shown. Sits on the markers' parent.
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class TextRenderer;
}

namespace kelpline {

class MarkerDeclutter : public kl::Component {
public:
    static constexpr float kApartX = 2.2f;  // units: centres closer than this side by side overlap
    static constexpr float kApartY = 0.6f;  // units: and closer than this in height

    void LateUpdate() override;

private:
    std::vector<kl::TextRenderer*> labels_;
    std::vector<kl::TextRenderer*> shown_;
};

}  // namespace kelpline
