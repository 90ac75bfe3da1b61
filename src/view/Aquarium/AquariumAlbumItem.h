#pragma once
// One species in the aquarium album. Once hatched (in AquariumUnlockedIds) it shows its model in colour, its
// rarity and name, its hatch chance from a normal egg of its kind (weightNormal ÷ the kind's total, a whole per
// cent) and its income range; before that a black shape, no name, no chance and "? ~ ??".
#include <string>

#include "engine/core/Component.h"

namespace kl {
class Text;
class Transform;
}  // namespace kl

namespace kelpline {

class IAquariumFishConfig;

class AquariumAlbumItem : public kl::Component {
public:
    kl::Transform* icon = nullptr;
    kl::Text* txtName = nullptr;
    kl::Text* txtGailv = nullptr;
    kl::Text* txtGen = nullptr;
    kl::Text* txtGen2 = nullptr;
    const IAquariumFishConfig* config = nullptr;
    int totalWeight = 1;
    kl::GameObject* model = nullptr;

    void RefreshUI(const IAquariumFishConfig& row, int total);
    void Refresh();
    // "{0:0}%": the chance in whole per cent, halves to even.
    static std::string ChanceText(int weight, int total);
};

}  // namespace kelpline
