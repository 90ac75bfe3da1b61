/*
 * Builds the shop's view of a light level; the name is the same for every id, while the picture
 * varies with it.
 */
#include "src/csv/ILightConfig.h"

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"
#include "src/game/ConfigInit.h"

namespace kelpline {

std::string ILightConfig::Name() const { return ConfigText::Get(std::string("lights")); }

std::string ILightConfig::AttDesc() const { return kl::Format("{0}\n{1} m", ConfigText::Get("lightDesc"), range); }

std::string ILightConfig::IconPath() const { return kl::Format("Image/light/zhaomin_{0}", id); }

// Stays within 1..5 only if id counts the groups of five from 1: level 7 with id 2 gives 2.
int ILightConfig::Progress() const { return level - 5 * id + 5; }

bool ILightConfig::IsMaxLevel() const { return level >= ConfigInit::Instance().MaxLightLevel(); }

}  // namespace kelpline
