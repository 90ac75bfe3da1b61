#pragma once
// The aquarium: capacity, income and its fish and eggs. A save record (see JsonRecord.h); fields in saved order.
#include <string>
#include <vector>

#include "src/data/EggValue.h"
#include "src/data/FishData.h"

namespace kelpline {

struct AquariumData {
    int capacity = 5;             // base capacity
    int capacityAdd = 0;          // capacity steps bought
    int allGen = 0;               // income per period of the aquarium fish
    int gen = 0;                  // not used
    int maxGenTime = 180;         // income collection window, minutes
    std::string lastGetTime;      // last collection, "yyyy-MM-dd HH:mm:ss"
    std::vector<int> unlocked;    // aquarium fish ids ever hatched
    std::vector<FishData> fishs;  // fish living in the aquarium
    std::vector<EggValue> eggs;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("capacity", s.capacity);
        v("capacityAdd", s.capacityAdd);
        v("allGen", s.allGen);
        v("gen", s.gen);
        v("maxGenTime", s.maxGenTime);
        v("lastGetTime", s.lastGetTime);
        v("unlocked", s.unlocked);
        v("fishs", s.fishs);
        v("eggs", s.eggs);
    }
    bool operator==(const AquariumData&) const = default;
};

}  // namespace kelpline
