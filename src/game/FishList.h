#pragma once
// The individuals of one fish kind in the sea. A slot becomes empty when its creature is caught and
// destroyed; the handles notice that by themselves.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/csv/IFishConfig.h"

namespace kelpline {

class FishBase;

struct FishList {
    std::string fishName;  // "<name> (<count>)", a label only
    int fishId = 0;
    IFishConfig fishConfig;
    int fishCount = 0;
    std::vector<kl::Handle<FishBase>> fishs;
};

}  // namespace kelpline
