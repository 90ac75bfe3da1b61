#pragma once
// The general settings of one sea area (the "Config" table: one field name and value per line). Numbers are kept
// in the ranges beside them (shipped values in parentheses), since the tables are outside data.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kelpline {

class IConfig {
public:
    int defBait = 0;                 // bait level restored by the daily reset and by a refill; 0..1000 (30..40)
    float minLight = 0;              // depth (m) where the sea begins to darken; 0..20000 (60..250)
    float maxLight = 0;              // depth (m) where the darkness is complete; readers use at least 1; 0..20000
    float lightMeter = 0;            // metres per unit of lamp radius; 1..1000 (40)
    int lightUnlock = 0;             // deepest depth (m) in the area that unlocks the light upgrade; 0..20000
    int sinkerUnlock = 0;            // deepest depth (m) that unlocks the sinker upgrade; 0..20000
    int mapUnlock = 0;               // deepest depth (m) at which the sea map is announced (area 0); 0..20000
    std::string activityDuanWuDate;  // "yyyy-MM-dd": the festival is over from 00:00 of that day
    bool activityLongLin = false;    // the Dragon Gate activity runs

    enum class SetResult { Set, Clamped, UnknownField, BadValue };
    // Sets the field with exactly this name from its text form (ints and decimals with a "." point, booleans as
    // True/False in any case). A number outside the field's range is set to the nearer bound (Clamped). Nothing
    // changes when the result is UnknownField or BadValue.
    SetResult SetField(std::string_view name, std::string_view value);

    struct Range {
        double lo, hi;
    };
    // The range of a numeric field; nothing for the text and boolean fields and for unknown names.
    static std::optional<Range> RangeOf(std::string_view name);
    // The value of a numeric field; 0 for any other name.
    double NumberOf(std::string_view name) const;

    // True when the festival date does not parse or the given local time is later than 00:00 of that day.
    bool IsDuanWuEnd() const;
    bool IsDuanWuEndAt(std::chrono::system_clock::time_point now) const;
};

}  // namespace kelpline
