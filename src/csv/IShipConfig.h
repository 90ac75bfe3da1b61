#pragma once
// One boat skin (shared table) and how it unlocks.
#include <string>
#include <vector>

namespace kelpline {

class IShipConfig {
public:
    int id = 0;
    int unlockType = 0;           // a GameConfig::SkinUnlockConfig; other values mean free
    int condition = 0;            // depth (m) for depth unlocks
    int area = 0;                 // area where the depth counts
    float buff = 0;               // income bonus fraction
    std::string conditionDesc;    // other languages; "{0}" stands for condition
    std::string conditionDescCN;  // Chinese

    std::string Name() const;  // localised "ship_<id>"
    // Whether the account record's owned boat skins (GameData::single().Ships()) contain this one.
    bool IsUnlocked() const;
    // The same test against a given list of owned ids.
    bool IsUnlocked(const std::vector<int>& owned) const;
};

}  // namespace kelpline
