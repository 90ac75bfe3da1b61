#pragma once
// One sea area of the map table (shared by all areas).
#include <string>

namespace kelpline {

class IMapConfig {
public:
    int index = 0;       // area index
    std::string name;    // shown when the language is not Chinese
    std::string nameCN;  // shown when it is Chinese
    int lockType = 0;    // 0: open from the start
    int uniteMap = 0;    // the area whose depth unlocks this one
    int condition = 0;   // depth (m) needed in uniteMap
    int eggCount = 0;
    float eggRatio = 0;
};

}  // namespace kelpline
