#pragma once
// The account record, shared by every sea area: diamonds, unlocked areas and their depths, skins, the aquarium,
// daily missions and advertisement counts. A save record (see JsonRecord.h); fields in saved order.
#include <string>
#include <vector>

#include "src/data/AquariumData.h"
#include "src/data/DailyMissionProgress.h"
#include "src/data/MapValue.h"

namespace kelpline {

struct DataUnion {
    std::string gameId;  // "kelpline", rewritten on every load
    std::string openId;  // the player identity, rewritten on every load
    int diamond = 0;
    std::vector<MapValue> maps;  // the unlocked sea areas
    int shipId = 0;              // boat skin in use
    int roleId = 0;              // character skin in use
    std::vector<int> roles;      // owned character skins
    std::vector<int> ships;      // owned boat skins
    AquariumData aquariumData;
    DailyMissionProgress dailyMission;
    int totalAdsCount = 0;  // rewarded advertisements counted for the advertisement-count rewards
    int adsCountFlags = 0;  // bit set of advertisement-count rewards collected

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("gameId", s.gameId);
        v("openId", s.openId);
        v("diamond", s.diamond);
        v("maps", s.maps);
        v("shipId", s.shipId);
        v("roleId", s.roleId);
        v("roles", s.roles);
        v("ships", s.ships);
        v("aquariumData", s.aquariumData);
        v("dailyMission", s.dailyMission);
        v("totalAdsCount", s.totalAdsCount);
        v("adsCountFlags", s.adsCountFlags);
    }
    bool operator==(const DataUnion&) const = default;
};

}  // namespace kelpline
