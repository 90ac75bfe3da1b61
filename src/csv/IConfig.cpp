/*
 * Maps field names to members of IConfig through one table, so that SetField, RangeOf and NumberOf
 * agree on which numeric fields exist and what bounds they have. SetField parses a number into a
 * local, and only a successful parse reaches the member, clamped to its range. The date and the
 * boolean are outside the table and matched by name; the date stays as text until the festival's
 * end is tested.
 */
#include "src/csv/IConfig.h"

#include <algorithm>

#include "engine/core/WallClock.h"
#include "src/game/ConfigParse.h"
#include "src/game/GameConfig.h"

namespace kelpline {

namespace {

// Each row sets exactly one of asInt and asFloat; a null asInt is what marks a float field for
// SetField and NumberOf.
struct NumericField {
    std::string_view name;
    int IConfig::*asInt;
    float IConfig::*asFloat;
    IConfig::Range range;
};

constexpr NumericField kNumericFields[] = {
    {"defBait", &IConfig::defBait, nullptr, {0, 1000}},
    {"minLight", nullptr, &IConfig::minLight, {0, 20000}},
    {"maxLight", nullptr, &IConfig::maxLight, {0, 20000}},
    {"lightMeter", nullptr, &IConfig::lightMeter, {1, 1000}},
    {"lightUnlock", &IConfig::lightUnlock, nullptr, {0, 20000}},
    {"sinkerUnlock", &IConfig::sinkerUnlock, nullptr, {0, 20000}},
    {"mapUnlock", &IConfig::mapUnlock, nullptr, {0, 20000}},
};

const NumericField* FindNumeric(std::string_view name) {
    for (const NumericField& f : kNumericFields)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace

IConfig::SetResult IConfig::SetField(std::string_view name, std::string_view value) {
    if (const NumericField* f = FindNumeric(name)) {
        if (f->asInt) {
            int v = 0;
            if (!ConfigParse::TryParseInt(value, ConfigParse::IntegerStyle, v)) return SetResult::BadValue;
            int lo = static_cast<int>(f->range.lo), hi = static_cast<int>(f->range.hi);
            // For defBait, 1500 is stored as 1000 and reported as Clamped, while 1000 itself is
            // reported as Set.
            this->*(f->asInt) = std::clamp(v, lo, hi);
            return v < lo || v > hi ? SetResult::Clamped : SetResult::Set;
        }
        float v = 0;
        if (!ConfigParse::TryParseFloat(value, ConfigParse::FloatStyle, v)) return SetResult::BadValue;
        auto lo = static_cast<float>(f->range.lo), hi = static_cast<float>(f->range.hi);
        this->*(f->asFloat) = std::clamp(v, lo, hi);
        return v < lo || v > hi ? SetResult::Clamped : SetResult::Set;
    }
    if (name == "activityDuanWuDate") {
        // Any text is accepted here; one that does not parse as a date later makes IsDuanWuEndAt
        // return true.
        activityDuanWuDate = std::string(value);
        return SetResult::Set;
    }
    if (name == "activityLongLin")
        return ConfigParse::TryParseBool(value, activityLongLin) ? SetResult::Set : SetResult::BadValue;
    return SetResult::UnknownField;
}

std::optional<IConfig::Range> IConfig::RangeOf(std::string_view name) {
    if (const NumericField* f = FindNumeric(name)) return f->range;
    return std::nullopt;
}

double IConfig::NumberOf(std::string_view name) const {
    const NumericField* f = FindNumeric(name);
    if (!f) return 0;
    // Both branches convert to float before widening to double, which is exact for integers within
    // the table's bounds.
    return f->asInt ? this->*(f->asInt) : this->*(f->asFloat);
}

bool IConfig::IsDuanWuEnd() const { return IsDuanWuEndAt(kl::WallClock::Current().Now()); }

bool IConfig::IsDuanWuEndAt(std::chrono::system_clock::time_point now) const {
    GameConfig::Time end;
    if (!GameConfig::TryParseDate(activityDuanWuDate, end)) return true;
    // The comparison is strict, so at the parsed instant itself the result is still false.
    return now > end;
}

}  // namespace kelpline
