#pragma once
// The game's fixed enumerations, thresholds and small tables, and the date-time text form used by the save
// records ("yyyy-MM-dd HH:mm:ss", local time).
#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace kelpline {

class GameConfig {
public:
    using Time = std::chrono::system_clock::time_point;

    enum class MoneyType { FishMeatCount = 0, FishCount = 1, Money = 2, Bait = 3, Diamond = 4 };
    enum class FishType {
        Fish = 1,
        ActivityFish = 2,
        SeaFood = 3,
        ActivityItem = 4,
        DragonScaleChest = 5,
        Aquarium = 6
    };
    // Prop ids in the reward tables.
    enum class PropType { Money = 101, Bait = 102 };
    enum class ShopItemType { Knife = 0, Rod = 1, Hook = 2, HookMaterial = 3, Sinker = 4, Light = 5 };
    // Skin unlock kinds; any other value in a skin table means the skin is free.
    enum class SkinUnlockConfig { depth = 2, ads = 3, activity = 4 };

    static constexpr std::string_view DateFormat = "yyyy-MM-dd";
    static constexpr std::string_view DateFormatTime = "yyyy-MM-dd HH:mm:ss";

    // Deepest depth (metres) of the current area at which the main screen's map button unlocks.
    static constexpr int mapLock = 200;
    // Deepest depth (metres) over all areas below which daily missions, respectively the aquarium, stay locked.
    static constexpr int taskLock = 400;
    static constexpr int aquariumLock = 600;
    // Upper bound, in minutes, of the aquarium's income collection time.
    static constexpr int maxTimeAdd = 360;
    // Price of the next aquarium capacity step, indexed by the number of steps bought.
    static constexpr std::array<int, 10> capacityCast{10000,  20000,  30000,  50000,  70000,
                                                      100000, 130000, 160000, 200000, 250000};
    // Colour of each fish rarity 0..4: white, blue, magenta, orange, red.
    static constexpr std::array<kl::Color, 5> rarityColor{kl::Color{1, 1, 1, 1}, kl::Color{0, 0.5f, 1, 1},
                                                          kl::Color{1, 0, 1, 1}, kl::Color{1, 0.7f, 0, 1},
                                                          kl::Color{1, 0, 0, 1}};
    // Set by the main screen once the aquarium's offline income was settled in this process.
    static inline bool offlineChecked = false;

    // Local time (in the wall clock's zone, kl::WallClock) as "yyyy-MM-dd HH:mm:ss" (whole seconds).
    static std::string TimeToString(Time time);
    // Parses exactly "yyyy-MM-dd HH:mm:ss" as local time; the wall clock's now when the text does not parse.
    static Time StringToTime(std::string_view text);
    // Both forms as local time; false when the text is not exactly the format or names no real date/time.
    static bool TryParseTime(std::string_view text, Time& out);
    static bool TryParseDate(std::string_view text, Time& out);  // "yyyy-MM-dd", 00:00 of that day
};

}  // namespace kelpline
