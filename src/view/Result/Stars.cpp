/*
 * Lays out a centred row of stars and shows as many as asked. Build creates the images once and
 * keeps the spacing; SetStar then switches, moves and tints them. Before Build the list is empty,
 * so SetStar does nothing and shown returns 0.
 */
#include "src/view/Result/Stars.h"

#include <algorithm>

#include "engine/ui/UIBuild.h"

namespace kelpline {

using namespace kl;

void Stars::Build(float starSize) {
    pitch_ = starSize * 0.9f;
    for (int i = 0; i < kMaxStars; ++i) {
        // Centres lie 0.9 of a star apart: size 100 gives -180, -90, 0, 90 and 180.
        float x = (static_cast<float>(i) - (kMaxStars - 1) * 0.5f) * starSize * 0.9f;
        GameObject* go = CreateUIObject("Star", &gameObject()->transform(), {0.5f, 0.5f}, {x, 0}, {starSize, starSize});
        UIImage* img = AddImage(go, Sprite("ui/icons/star"));
        img->preserveAspect = true;
        img->raycastTarget = false;
        stars.push_back(img);
    }
}

void Stars::SetStar(int count, bool locked) {
    // Counts outside the row are clamped: 7 shows five stars, -1 none.
    const int shownCount = std::clamp(count, 0, static_cast<int>(stars.size()));
    for (size_t i = 0; i < stars.size(); ++i) {
        const bool on = static_cast<int>(i) < shownCount;
        stars[i]->gameObject()->SetActive(on);
        // Visible stars are centred among themselves: 3 at a pitch of 90 land on -90, 0 and 90.
        if (auto* rt = stars[i]->gameObject()->GetComponent<RectTransform>(); rt && on)
            rt->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(shownCount - 1) * 0.5f) * pitch_, 0});
        stars[i]->color = locked ? Color{0.45f, 0.45f, 0.5f, 1} : Color::White();
    }
}

int Stars::shown() const {
    int n = 0;
    for (auto* s : stars) n += s->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace kelpline
