/*
 * Collects the labels afresh each frame, orders them by distance and accepts them one by one, so a
 * nearer label wins its place before a farther one is tested.
 */
#include "src/game/MarkerDeclutter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextRenderer.h"

namespace kelpline {

using namespace kl;

void MarkerDeclutter::LateUpdate() {
    labels_.clear();
    Transform& parent = transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        GameObject* marker = parent.GetChild(i)->gameObject();
        if (!marker->activeInHierarchy()) continue;
        if (auto* label = marker->GetComponentInChildren<TextRenderer>(true); label && !label->text().empty())
            labels_.push_back(label);
    }
    // The label reads "<metres>m": the nearest debris keeps its label.
    std::stable_sort(labels_.begin(), labels_.end(), [](const TextRenderer* a, const TextRenderer* b) {
        // The number parse stops at the "m", so "9m" comes before "12m", which a text comparison
        // would reverse. Equal distances keep their child order.
        return std::atoi(a->text().c_str()) < std::atoi(b->text().c_str());
    });
    shown_.clear();
    // Hidden labels block nobody: at equal height with x = 0, 2 and 4, the second hides and the
    // third shows.
    for (TextRenderer* label : labels_) {
        Vec3 p = label->transform().position();
        bool overlaps = std::any_of(shown_.begin(), shown_.end(), [&](const TextRenderer* other) {
            Vec3 q = other->transform().position();
            return std::fabs(p.x - q.x) < kApartX && std::fabs(p.y - q.y) < kApartY;
        });
        label->SetEnabled(!overlaps);
        if (!overlaps) shown_.push_back(label);
    }
}

}  // namespace kelpline
