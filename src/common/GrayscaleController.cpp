#include "src/common/GrayscaleController.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace kelpline {

void GrayscaleController::SetGrayscale(float value) {
    if (!_material && image && material) {
        _material = std::make_shared<kl::Material>(*material);
        image->SetSharedMaterial(_material);
    }
    float v = std::clamp(value, 0.0f, 1.0f);
    if (_material)
        _material->SetFloat("_GrayScale", v);
    else if (image)
        image->material().SetFloat("_GrayScale", v);
}

void GrayscaleController::Start() {
    if (startGrey) SetGrayscale(1);
}

}  // namespace kelpline
