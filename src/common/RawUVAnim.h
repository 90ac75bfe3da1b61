#pragma once
// Scrolls a raw image: after every frame uvOffset moves by speed (picture units per second of game time); each
// component that leaves −1..1 starts again at 0; the offset becomes the UV rectangle's x / y (its width and
// height stay).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {
class RawImage;
}

namespace kelpline {

class RawUVAnim : public kl::Component {
public:
    kl::RawImage* img = nullptr;  // not owned; the raw image on this object when left empty
    kl::Vec2 speed{0, 0};
    kl::Vec2 uvOffset{0, 0};

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace kelpline
