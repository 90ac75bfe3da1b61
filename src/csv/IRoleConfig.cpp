#include "src/csv/IRoleConfig.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"

std::string IRoleConfig::Name() const { return ConfigText::Get(kl::Format("role_{0}", id)); }

std::string IRoleConfig::Head() const { return kl::Format("Image/head/head_{0}", id); }

bool IRoleConfig::IsUnlocked(const std::vector<int>& owned) const {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}
