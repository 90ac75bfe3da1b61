/*
 * Builds the shop's view of a sinker level; all ids share one name, while the picture follows id
 * and the description shows depth.
 */
#include "src/csv/ISinkerConfig.h"

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"
#include "src/game/ConfigInit.h"

namespace kelpline {

std::string ISinkerConfig::Name() const { return ConfigText::Get(std::string("sinker")); }

std::string ISinkerConfig::AttDesc() const { return kl::Format("{0}\n{1} m", ConfigText::Get("sinkerDesc"), depth); }

std::string ISinkerConfig::IconPath() const { return kl::Format("Image/sinker/yuzhui_{0}", id); }

// Needs id to match the level's group of five: level 11 with id 3 gives 1.
int ISinkerConfig::Progress() const { return level - 5 * id + 5; }

bool ISinkerConfig::IsMaxLevel() const { return level >= ConfigInit::Instance().MaxSinkerLevel(); }

}  // namespace kelpline
