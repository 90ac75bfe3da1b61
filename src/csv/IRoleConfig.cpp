/*
 * Derives a character's name and head picture from id, and tests ownership by looking that id up
 * in the account's list.
 */
#include "src/csv/IRoleConfig.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "src/csv/ConfigSprite.h"
#include "src/csv/ConfigText.h"
#include "src/data/GameData.h"

namespace kelpline {

std::string IRoleConfig::Name() const { return ConfigText::Get(kl::Format("role_{0}", id)); }

std::string IRoleConfig::HeadPath() const { return kl::Format("Image/head/head_{0}", id); }

kl::Sprite IRoleConfig::Head() const { return ConfigSprite::Load(HeadPath()); }

bool IRoleConfig::IsUnlocked() const { return IsUnlocked(GameData::single().Roles()); }

// Only id is compared; unlockType, condition and area play no part here, and an empty list gives
// false.
bool IRoleConfig::IsUnlocked(const std::vector<int>& owned) const {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace kelpline
