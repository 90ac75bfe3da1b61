#pragma once
// One album star box of an area: the stars needed and what it gives.
#include <map>

namespace kelpline {

class IStarRewardConfig {
public:
    int id = 0;
    int condition = 0;           // album stars needed
    std::map<int, int> rewards;  // prop id (a GameConfig::PropType such as 101 money) → count
};

}  // namespace kelpline
