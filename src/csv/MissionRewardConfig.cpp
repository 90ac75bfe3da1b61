/*
 * Gives every chest the same localised text, whatever its need or reward.
 */
#include "src/csv/MissionRewardConfig.h"

#include "src/csv/ConfigText.h"

namespace kelpline {

std::string MissionRewardConfig::desc() const { return ConfigText::Get("AdsCountMission"); }

}  // namespace kelpline
