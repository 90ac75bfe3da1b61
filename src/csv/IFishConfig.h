#pragma once
// One creature of an area's fish table: fish, sea food, festival items and chests.
#include <string>

#include "engine/render/Sprite.h"

namespace kelpline {

class IFishConfig {
public:
    int id = 0;
    int type = 0;      // a GameConfig::FishType
    std::string name;  // localisation key
    int rarity = 0;    // 0..4, index into GameConfig::rarityColor
    int star = 0;      // stars shown in the album
    int hp = 0;        // health when hooked
    int scaleCount = 0;
    int scaleDurability = 0;
    float size = 0;
    std::string icon;  // picture name
    int minDepth = 0;  // metres
    int maxDepth = 0;  // metres
    int maxCount = 0;  // how many are placed
    int season = 0;
    int cash = 0;
    float appear = 0;  // chance 0..1 of being placed
    int linMin = 0;    // dragon-scale yield
    int linMax = 0;
    int linWorth = 0;

    std::string FishName() const;
    // Picture path "Image/fish/<area>/<type>/<icon>" for the area whose tables are loaded.
    std::string FishIconPath() const;
    // That picture, loaded; the empty sprite when it is missing.
    kl::Sprite FishIcon() const;
};

}  // namespace kelpline
