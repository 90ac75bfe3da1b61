#pragma once
// One chest of the daily missions (need = activity points) or of the advertisement-watch rewards
// (need = advertisements watched).
#include <string>

namespace kelpline {

class MissionRewardConfig {
public:
    int need = 0;
    int reward = 0;

    std::string desc() const;  // localised "AdsCountMission"
};

}  // namespace kelpline
