/*
 * Derives a creature's display name and picture from its table fields. The path reads the current
 * area on each call, so the same record gives another path once the area changes.
 */
#include "src/csv/IFishConfig.h"

#include "engine/core/Format.h"
#include "src/csv/ConfigSprite.h"
#include "src/csv/ConfigText.h"
#include "src/game/ConfigInit.h"

namespace kelpline {

std::string IFishConfig::FishName() const { return ConfigText::Get(name); }

std::string IFishConfig::FishIconPath() const {
    return kl::Format("Image/fish/{0}/{1}/{2}", ConfigInit::Instance().CurrentArea(), type, icon);
}

kl::Sprite IFishConfig::FishIcon() const { return ConfigSprite::Load(FishIconPath()); }

}  // namespace kelpline
