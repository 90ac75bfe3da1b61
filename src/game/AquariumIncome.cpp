/*
 * Turns saved text times and the wall clock into owed minutes, owed income and egg countdowns.
 * IncomeOwed multiplies the AllGen stored by RecomputeGen by MinutesOwed, so a changed fish list
 * needs RecomputeGen first. Nothing is cached here: the state lives in GameData.
 */
#include "src/game/AquariumIncome.h"

#include <algorithm>
#include <chrono>

#include "engine/core/WallClock.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"

namespace kelpline {

int64_t AquariumIncome::SecondsSince(const std::string& time) {
    GameConfig::Time then;
    if (!GameConfig::TryParseTime(time, then)) return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(kl::WallClock::Current().Now() - then).count();
}

int AquariumIncome::MinutesOwed() {
    const GameData& data = GameData::single();
    int64_t minutes = SecondsSince(data.LastGetTime()) / 60;
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires; 125 s
    // gives 2 minutes.
    return static_cast<int>(std::clamp<int64_t>(minutes, 0, std::max(0, data.MaxGenTime())));
}

int AquariumIncome::IncomeOwed() {
    // Widened to 64 bits before multiplying, since the product of two large ints could overflow.
    int64_t owed = static_cast<int64_t>(std::max(0, GameData::single().AllGen())) * MinutesOwed();
    return static_cast<int>(std::min<int64_t>(owed, 1'000'000'000));
}

bool AquariumIncome::PeriodBroken() {
    GameConfig::Time t;
    return !GameConfig::TryParseTime(GameData::single().LastGetTime(), t);
}

void AquariumIncome::RestartPeriod() {
    GameData::single().SetLastGetTime(GameConfig::TimeToString(kl::WallClock::Current().Now()));
}

void AquariumIncome::RecomputeGen() {
    GameData& data = GameData::single();
    int64_t sum = 0;
    for (const FishData& f : data.AquariumFishs()) sum += std::max(0, f.value);
    data.SetAllGen(static_cast<int>(std::min<int64_t>(sum, 1'000'000'000)));
    if (data.AllGen() == 0) RestartPeriod();
}

int AquariumIncome::EggSecondsLeft(const EggValue& egg, const IAquariumFishConfig& fish) {
    int64_t elapsed = std::max<int64_t>(0, SecondsSince(egg.time));
    // The floor keeps a very old start within int; 600 s needed and 700 s elapsed gives -100.
    return static_cast<int>(std::max<int64_t>(fish.time - elapsed, -1'000'000));
}

bool AquariumIncome::AnyEggReady() {
    for (const EggValue& egg : GameData::single().Eggs()) {
        if (egg.fishId <= 0 || egg.time.empty()) continue;
        const IAquariumFishConfig* fish = ConfigInit::Instance().GetAquariumFish(egg.fishId);
        GameConfig::Time t;
        // SecondsSince gives 0 for bad text, which would count as ready for a species whose time
        // is 0.
        if (!fish || !GameConfig::TryParseTime(egg.time, t)) continue;
        if (SecondsSince(egg.time) >= fish->time) return true;
    }
    return false;
}

}  // namespace kelpline
