#include "src/game/Stars.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"

using namespace kl;

void Stars::SetStar(int count, bool locked) {
    float grey = locked ? 1.0f : 0.0f;
    for (size_t i = 0; i < stars.size(); ++i) {
        GameObject* star = stars[i];
        if (!star) continue;
        star->SetActive(static_cast<int>(i) < count);
        if (auto* sprite = star->GetComponent<SpriteRenderer>()) sprite->material().SetFloat("_GrayScale", grey);
        // UI images have no material: a locked star is tinted to a flat grey instead.
        if (auto* image = star->GetComponent<UIImage>())
            image->color = locked ? Color{0.55f, 0.55f, 0.55f, 1} : Color::White();
    }
}
