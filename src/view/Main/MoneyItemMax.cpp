/*
 * Fills in the hooks that MoneyItem calls while refreshing and writing; the limit jumps to its new
 * value as the count rolls.
 */
#include "src/view/Main/MoneyItemMax.h"

#include "engine/core/Format.h"
#include "src/data/GameData.h"

namespace kelpline {

int MoneyItemMax::ReadSecond() const {
    bool bag = mType == GameConfig::MoneyType::FishCount || mType == GameConfig::MoneyType::FishMeatCount;
    return bag ? GameData::single().MaxBagCapacity() : 0;
}

std::string MoneyItemMax::Compose(int value, int second) const { return kl::Format("{0}/{1}", value, second); }

}  // namespace kelpline
