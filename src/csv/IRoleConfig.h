#pragma once
// One character skin (shared table) and how it unlocks.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace kelpline {

class IRoleConfig {
public:
    int id = 0;
    int unlockType = 0;           // a GameConfig::SkinUnlockConfig; other values mean free
    int condition = 0;            // depth (m) for depth unlocks
    int area = 0;                 // area where the depth counts
    float buff = 0;               // income bonus fraction
    std::string conditionDesc;    // other languages; "{0}" stands for condition
    std::string conditionDescCN;  // Chinese

    std::string Name() const;      // localised "role_<id>"
    std::string HeadPath() const;  // "Image/head/head_<id>"
    kl::Sprite Head() const;       // that picture, loaded; the empty sprite when it is missing
    // Whether the account record's owned character skins (GameData::single().Roles()) contain this one.
    bool IsUnlocked() const;
    // The same test against a given list of owned ids.
    bool IsUnlocked(const std::vector<int>& owned) const;
};

}  // namespace kelpline
