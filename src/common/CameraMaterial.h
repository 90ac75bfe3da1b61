#pragma once
// A full-screen pass for the camera on this object: after the camera renders, its frame is copied through
// cameraMat when one is set ("_GrayScale" 0..1 greys the frame, a Darkness material darkens it around its lamp
// hole, other materials wash it with "_Color", whose alpha is the strength). No material, no pass: the camera
// draws straight to the screen. The material is handed to the camera every frame, so swapping or clearing
// cameraMat takes effect on the next frame; disabling the component removes the pass.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace kelpline {

class CameraMaterial : public kl::Component {
public:
    std::shared_ptr<kl::Material> cameraMat;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void OnDisable() override;

    // Hands cameraMat to this object's camera now (no camera: nothing happens).
    void Apply();
};

}  // namespace kelpline
