#pragma once
// One hook material level of an area's hook material table. Shown in the shop through IShopViewData.
#include <string>

#include "src/csv/IShopViewData.h"

namespace kelpline {

class IHookMatConfig : public IShopViewData {
public:
    int level = 0;
    int id = 0;  // picture and name number
    int maxFishCount = 0;
    int price = 0;

    int Id() const override { return id; }
    std::string Name() const override;
    int Price() const override { return price; }
    std::string AttDesc() const override;
    std::string IconPath() const override;
    int Level() const override { return level; }
    // -1: no progress shown
    int Progress() const override;
    // level at or above the highest level of the loaded table (ConfigInit::MaxHookMatLevel()).
    bool IsMaxLevel() const override;
};

}  // namespace kelpline
