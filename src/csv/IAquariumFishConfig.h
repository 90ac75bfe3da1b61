#pragma once
// One aquarium fish kind (shared table).
#include <string>

namespace kelpline {

class IAquariumFishConfig {
public:
    int id = 0;
    std::string name;  // localisation key
    int rarity = 0;
    int time = 0;
    int minGen = 0;
    int maxGen = 0;
    int egg = 0;  // the egg kind it hatches from
    int price = 0;
    int weightNormal = 0;
    int weightHigher = 0;
    float size = 0;
    float sizeUI = 0;
};

}  // namespace kelpline
