#include "src/csv/IShopViewData.h"

#include "src/csv/ConfigSprite.h"

kl::Sprite IShopViewData::Icon() const { return ConfigSprite::Load(IconPath()); }
