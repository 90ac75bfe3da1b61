#pragma once
// One rod level of an area's rod table. Shown in the shop through IShopViewData.
#include <string>

#include "src/csv/IShopViewData.h"

namespace kelpline {

class IRodConfig : public IShopViewData {
public:
    int level = 0;
    int id = 0;  // picture and name number
    int time = 0;
    float speed = 0;
    int length = 0;  // metres
    int price = 0;

    int Id() const override { return id; }
    std::string Name() const override;
    int Price() const override { return price; }
    std::string AttDesc() const override;
    std::string IconPath() const override;
    int Level() const override { return level; }
    // level - 5 × id + 5
    int Progress() const override;
    // level at or above the highest level of the loaded table (ConfigInit::MaxRodLevel()).
    bool IsMaxLevel() const override;
};

}  // namespace kelpline
