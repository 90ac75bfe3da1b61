#pragma once
// A full-screen pass over what the camera on this object drew: after everything else of that camera it draws
// cameraMat over the camera's whole view. Darkness materials darken the frame around their lamp hole; Sprite
// materials wash the frame with their "_Color" (its alpha is the strength). No material, no pass. The pass
// draws last in the camera because it sorts after every other renderer; put the component on the camera's
// object, whose layer the camera must draw.
#include <climits>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

class CameraMaterial : public kl::Renderable {
public:
    CameraMaterial() {
        sortingLayer = INT_MAX;
        sortingOrder = INT_MAX;
    }
    std::shared_ptr<kl::Material> cameraMat;

    void Draw(kl::RenderContext& ctx) override;
    bool GetWorldBounds(kl::Rect& out) const override {
        (void)out;
        return false;
    }
};
