#include "src/view/Result/IncomeBonus.h"

#include <cfenv>
#include <cmath>

#include "src/data/GameData.h"

namespace kelpline {

int IncomeBonus::Apply(int amount) {
    const kelpline::Buff& b = GameData::single().Buff();
    return Apply(amount, b.roleBf, b.shipBf);
}

int IncomeBonus::Apply(int amount, int roleBf, int shipBf) {
    const float factor = 1.0f + static_cast<float>(roleBf + shipBf) * 0.01f;
    const float value = static_cast<float>(amount) * factor;
    // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<int>(rounded);
}

}  // namespace kelpline
