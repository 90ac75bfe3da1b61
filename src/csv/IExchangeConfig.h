#pragma once
// One redemption code of the reward exchange (table "ExchangeConfig", shared by every sea): what the code grants.
#include <string>

namespace kelpline {

class IExchangeConfig {
public:
    enum class RewardType { money = 0, role = 1, ship = 2 };

    std::string code;  // matched exactly (case kept); never holds a space
    RewardType rewardType = RewardType::money;
    int rewardId = 0;  // the character or boat skin id (role, ship)
    int amount = 0;    // coins paid into the current sea (money)
    std::string name;  // a label for the table's readers
};

}  // namespace kelpline
