#pragma once

namespace kelpline {
// The worn skins' income bonus on coin amounts: amount × (1 + (roleBf + shipBf) × 0.01) in single precision,
// taken to the nearest integer with exact halves going to the even neighbour (27.5 → 28, 82.5 → 82).
class IncomeBonus {
public:
    // With the bonus percentages of the live area record (GameData::single().Buff()).
    static int Apply(int amount);
    static int Apply(int amount, int roleBf, int shipBf);
};

}  // namespace kelpline
