#include "src/csv/IConfig.h"

#include "engine/core/WallClock.h"
#include "src/game/ConfigParse.h"
#include "src/game/GameConfig.h"

namespace kelpline {

IConfig::SetResult IConfig::SetField(std::string_view name, std::string_view value) {
    auto setInt = [&](int& field) {
        return ConfigParse::TryParseInt(value, ConfigParse::IntegerStyle, field) ? SetResult::Set : SetResult::BadValue;
    };
    auto setFloat = [&](float& field) {
        return ConfigParse::TryParseFloat(value, ConfigParse::FloatStyle, field) ? SetResult::Set : SetResult::BadValue;
    };
    if (name == "defBait") return setInt(defBait);
    if (name == "minLight") return setFloat(minLight);
    if (name == "maxLight") return setFloat(maxLight);
    if (name == "lightMeter") return setFloat(lightMeter);
    if (name == "lightUnlock") return setInt(lightUnlock);
    if (name == "sinkerUnlock") return setInt(sinkerUnlock);
    if (name == "mapUnlock") return setInt(mapUnlock);
    if (name == "activityDuanWuDate") {
        activityDuanWuDate = std::string(value);
        return SetResult::Set;
    }
    if (name == "activityLongLin")
        return ConfigParse::TryParseBool(value, activityLongLin) ? SetResult::Set : SetResult::BadValue;
    return SetResult::UnknownField;
}

bool IConfig::IsDuanWuEnd() const { return IsDuanWuEndAt(kl::WallClock::Current().Now()); }

bool IConfig::IsDuanWuEndAt(std::chrono::system_clock::time_point now) const {
    GameConfig::Time end;
    if (!GameConfig::TryParseDate(activityDuanWuDate, end)) return true;
    return now > end;
}

}  // namespace kelpline
