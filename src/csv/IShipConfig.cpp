/*
 * Derives a boat's localised name from id and tests ownership by searching a list for that id, by
 * default the account's; the unlock fields are not consulted.
 */
#include "src/csv/IShipConfig.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"
#include "src/data/GameData.h"

namespace kelpline {

std::string IShipConfig::Name() const { return ConfigText::Get(kl::Format("ship_{0}", id)); }

bool IShipConfig::IsUnlocked(const std::vector<int>& owned) const {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

bool IShipConfig::IsUnlocked() const { return IsUnlocked(GameData::single().Ships()); }

}  // namespace kelpline
