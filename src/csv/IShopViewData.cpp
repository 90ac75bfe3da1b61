/*
 * Loads the picture from whatever path the derived class returns, so subclasses supply only
 * IconPath.
 */
#include "src/csv/IShopViewData.h"

#include "src/csv/ConfigSprite.h"

namespace kelpline {

kl::Sprite IShopViewData::Icon() const { return ConfigSprite::Load(IconPath()); }

}  // namespace kelpline
