#include "src/csv/MissionRewardConfig.h"

#include "src/csv/ConfigText.h"

std::string MissionRewardConfig::desc() const { return ConfigText::Get("AdsCountMission"); }
