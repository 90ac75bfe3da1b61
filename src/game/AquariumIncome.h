#pragma once
// The aquarium's clock rules, all read from the game's one wall clock (kl::WallClock) and the saved aquarium:
// the income owed for the current period and how far an egg's incubation has come. Times are the saved text form
// "yyyy-MM-dd HH:mm:ss" (local). A clock moved backwards owes nothing (never a negative amount); a period start
// that does not parse owes nothing and counts as restarted.
#include <cstdint>
#include <string>

namespace kelpline {

struct EggValue;
class IAquariumFishConfig;

class AquariumIncome {
public:
    // Whole seconds from `time` to now, truncated toward zero; negative when the clock went back; 0 when the text
    // does not parse (it counts as now).
    static int64_t SecondsSince(const std::string& time);
    // Whole minutes since LastGetTime, clamped to 0 … MaxGenTime.
    static int MinutesOwed();
    // AllGen × MinutesOwed(): the diamonds the fish have earned in this period.
    static int IncomeOwed();
    // True when LastGetTime is empty or does not parse: the period has to start anew.
    static bool PeriodBroken();
    // LastGetTime = now (memory only; the caller saves).
    static void RestartPeriod();
    // AllGen = the sum of the aquarium fish's values; with none earning the period restarts, so no income is
    // owed for time without fish. Memory only.
    static void RecomputeGen();

    // Seconds of incubation left for an incubating egg of species `fish` (may be 0 or negative once done); a
    // start in the future (clock moved back) leaves at most the full time.
    static int EggSecondsLeft(const EggValue& egg, const IAquariumFishConfig& fish);
    // True when a saved egg is incubating and its time is up (the hub's hint).
    static bool AnyEggReady();
};

}  // namespace kelpline
