#pragma once
// A row of five star images; SetStar shows the first `count`, centred on the row (hidden stars take no room), and
// hides the rest, all grey when locked.
#include <vector>

#include "engine/core/Component.h"

namespace kl {
class UIImage;
}

namespace kelpline {

class Stars : public kl::Component {
public:
    static constexpr int kMaxStars = 5;
    std::vector<kl::UIImage*> stars;  // children, left to right (owned by the scene)

    // Builds the five stars of size `starSize` centred on this element.
    void Build(float starSize);
    void SetStar(int count, bool locked);
    int shown() const;

private:
    float pitch_ = 0;  // reference units between star centres
};

}  // namespace kelpline
