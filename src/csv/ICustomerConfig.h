#pragma once
// One customer kind of an area.
#include <string>

namespace kelpline {

class ICustomerConfig {
public:
    int id = 0;
    int sortId = 0;  // order of appearance
    int type = 0;
    std::string name;
    int degree = 0;  // hunger to satisfy
    int cash = 0;
    int like = 0;
    float likeRatio = 0;
    int weight = 0;  // choice weight
    int endurance = 0;
    int lin = 0;
    float eggRatio = 0;
};

}  // namespace kelpline
