#pragma once
// The record of one sea area: money, bait, gear levels, the bag and the meat store, customers, album and
// activities. A save record (see JsonRecord.h); fields in saved order. weekData, duanWu and longMen are absent in
// records of older versions; the load repair creates them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/ActivityDuanWu.h"
#include "src/data/ActivityLongMen.h"
#include "src/data/Buff.h"
#include "src/data/FishData.h"
#include "src/data/SpecialFish.h"
#include "src/data/WeekData.h"

namespace kelpline {

struct DataMap {
    std::string gameId;  // "kelpline", rewritten on every load
    std::string openId;  // the player identity, rewritten on every load
    int64_t timestamp = 0;
    std::string dayTime;     // local date of the last daily reset
    std::string bagMaxTime;  // when not empty the bag counts as doubled
    int bagCapacity = 10;    // how many caught fish the bag holds
    std::string baitTime;    // local date on which bait became unlimited
    int baitAds = 0;         // bait advertisements watched today
    int money = 0;
    int bait = 0;              // baits left
    int maxDepth = 0;          // deepest depth reached in this area, metres
    int selectKnifeLevel = 0;  // knife level chosen for scraping; 0: knifeLevel
    int knifeLevel = 1;
    int hookLevel = 1;
    int rodLevel = 1;
    int matLevel = 1;  // hook material
    int sinkerLevel = 1;
    int lightLevel = 1;
    int custId = 1;  // the current customer
    int custHunger = 0;
    int customerMaxIndex = 1;
    int shipId = 0;  // skins of older versions: folded into the account record on load, then -1
    int roleId = 0;
    std::vector<FishData> unscaledFishes;  // caught fish in the bag (value 0)
    std::vector<FishData> scaledFishes;    // fish meat (value = scraping quality)
    std::vector<int> prefect;              // fish ids scraped perfectly
    std::vector<int> albums;               // ids shown as found in the album
    std::vector<int> roles;                // skin lists of older versions, folded into the account record
    std::vector<int> ships;
    std::vector<int> starBoxs;  // album star rewards already claimed
    SpecialFish special;
    Buff buff;
    std::optional<WeekData> weekData;
    std::optional<ActivityDuanWu> duanWu;
    std::optional<ActivityLongMen> longMen;
    std::vector<std::string> exchangeCodes;  // coin codes of the reward exchange already paid into this area

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("gameId", s.gameId);
        v("openId", s.openId);
        v("timestamp", s.timestamp);
        v("dayTime", s.dayTime);
        v("bagMaxTime", s.bagMaxTime);
        v("bagCapacity", s.bagCapacity);
        v("baitTime", s.baitTime);
        v("baitAds", s.baitAds);
        v("money", s.money);
        v("bait", s.bait);
        v("maxDepth", s.maxDepth);
        v("selectKnifeLevel", s.selectKnifeLevel);
        v("knifeLevel", s.knifeLevel);
        v("hookLevel", s.hookLevel);
        v("rodLevel", s.rodLevel);
        v("matLevel", s.matLevel);
        v("sinkerLevel", s.sinkerLevel);
        v("lightLevel", s.lightLevel);
        v("custId", s.custId);
        v("custHunger", s.custHunger);
        v("customerMaxIndex", s.customerMaxIndex);
        v("shipId", s.shipId);
        v("roleId", s.roleId);
        v("unscaledFishes", s.unscaledFishes);
        v("scaledFishes", s.scaledFishes);
        v("prefect", s.prefect);
        v("albums", s.albums);
        v("roles", s.roles);
        v("ships", s.ships);
        v("starBoxs", s.starBoxs);
        v("special", s.special);
        v("buff", s.buff);
        v("weekData", s.weekData);
        v("duanWu", s.duanWu);
        v("longMen", s.longMen);
        v("exchangeCodes", s.exchangeCodes);
    }
    bool operator==(const DataMap&) const = default;
};

}  // namespace kelpline
