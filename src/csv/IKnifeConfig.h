#pragma once
// One knife level of an area's knife table. Shown in the shop through IShopViewData.
#include <string>

#include "src/csv/IShopViewData.h"

namespace kelpline {

class IKnifeConfig : public IShopViewData {
public:
    int level = 0;
    int id = 0;  // picture and name number
    int speed = 0;
    int damage = 0;
    int price = 0;

    int Id() const override { return id; }
    std::string Name() const override;
    int Price() const override { return price; }
    std::string AttDesc() const override;
    std::string IconPath() const override;
    int Level() const override { return level; }
    // level mod 5, or 5 when that is 0
    int Progress() const override;
    // level at or above the highest level of the loaded table (ConfigInit::MaxKnifeLevel()).
    bool IsMaxLevel() const override;
};

}  // namespace kelpline
