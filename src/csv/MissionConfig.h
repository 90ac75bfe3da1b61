#pragma once
// One daily mission (shared table).
#include <string>

#include "src/csv/MissionType.h"

namespace kelpline {

class MissionConfig {
public:
    int id = 0;
    int need = 0;                                    // target count
    MissionType missionType = MissionType::WatchAd;  // the same number as id
    int activityPoint = 0;                           // points paid when claimed

    // Localised "Dmission-<id>", a format in which "{0}" stands for need.
    std::string desc() const;
    MissionConfig Clone() const { return *this; }
};

}  // namespace kelpline
