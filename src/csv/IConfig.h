#pragma once
// The general settings of one sea area (the "Config" table: one field name and value per line).
#include <chrono>
#include <string>
#include <string_view>

namespace kelpline {

class IConfig {
public:
    int defBait = 0;                 // bait level restored by the daily reset and by a refill
    float minLight = 0;              // depth (m) where the sea begins to darken
    float maxLight = 0;              // depth (m) where the darkness is complete; readers use at least 1
    float lightMeter = 0;            // metres per unit of lamp radius
    int lightUnlock = 0;             // deepest depth (m) in the area that unlocks the light upgrade
    int sinkerUnlock = 0;            // deepest depth (m) that unlocks the sinker upgrade
    int mapUnlock = 0;               // deepest depth (m) at which the sea map is announced (area 0)
    std::string activityDuanWuDate;  // "yyyy-MM-dd": the festival is over from 00:00 of that day
    bool activityLongLin = false;    // the Dragon Gate activity runs

    enum class SetResult { Set, UnknownField, BadValue };
    // Sets the field with exactly this name from its text form (ints and decimals with a "." point, booleans as
    // True/False in any case). Nothing changes unless the result is Set.
    SetResult SetField(std::string_view name, std::string_view value);

    // True when the festival date does not parse or the given local time is later than 00:00 of that day.
    bool IsDuanWuEnd() const;
    bool IsDuanWuEndAt(std::chrono::system_clock::time_point now) const;
};

}  // namespace kelpline
