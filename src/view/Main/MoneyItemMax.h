#pragma once
// A counter shown against a limit, "{0}/{1}": fish and meat against the bag capacity, other kinds against 0.
// Rolls like MoneyItem, also when only the capacity changed.
#include "src/view/Main/MoneyItem.h"

namespace kelpline {

class MoneyItemMax : public MoneyItem {
public:
    int maxCount = -1;  // the limit shown once the roll ends

protected:
    int ReadSecond() const override;
    int& ShownSecond() override { return maxCount; }
    std::string Compose(int value, int second) const override;
};

}  // namespace kelpline
