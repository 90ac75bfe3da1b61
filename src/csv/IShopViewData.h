#pragma once
// What the shop shows of one gear level. Texts are localised; Icon is the loaded picture of IconPath.
#include <string>

#include "engine/render/Sprite.h"

namespace kelpline {

class IShopViewData {
public:
    virtual ~IShopViewData() = default;
    virtual int Id() const = 0;
    virtual std::string Name() const = 0;
    virtual int Price() const = 0;
    virtual std::string AttDesc() const = 0;
    // Resource path of the level's picture ("Image/knife/dao_2").
    virtual std::string IconPath() const = 0;
    // The picture loaded through ResourceManager; the empty sprite (and the loader's miss log) when it is absent.
    kl::Sprite Icon() const;
    virtual int Level() const = 0;
    // Position of the level within its group of five (1..5), or -1 when the shop shows no progress.
    virtual int Progress() const = 0;
    virtual bool IsMaxLevel() const = 0;

protected:
    IShopViewData() = default;
    IShopViewData(const IShopViewData&) = default;
    IShopViewData& operator=(const IShopViewData&) = default;
};

}  // namespace kelpline
