/*
 * Builds the shop's view of a rod level: id selects the name and picture, and length fills the
 * description in metres.
 */
#include "src/csv/IRodConfig.h"

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"
#include "src/game/ConfigInit.h"

namespace kelpline {

std::string IRodConfig::Name() const { return ConfigText::Get(kl::Format("rod_{0}", id)); }

std::string IRodConfig::AttDesc() const { return kl::Format("{0}\n{1} m", ConfigText::Get("rodDesc"), length); }

std::string IRodConfig::IconPath() const { return kl::Format("Image/rod/yugan_{0}", id); }

// Relies on id rising by one every five levels from 1: level 10 with id 2 gives 5.
int IRodConfig::Progress() const { return level - 5 * id + 5; }

bool IRodConfig::IsMaxLevel() const { return level >= ConfigInit::Instance().MaxRodLevel(); }

}  // namespace kelpline
