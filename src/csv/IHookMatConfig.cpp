/*
 * Builds the shop's view of a hook material level: id selects the name and picture, and the
 * description puts maxFishCount under a localised heading. The maximum test reads the loaded
 * table's limit on each call.
 */
#include "src/csv/IHookMatConfig.h"

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"
#include "src/game/ConfigInit.h"

namespace kelpline {

std::string IHookMatConfig::Name() const { return ConfigText::Get(kl::Format("hookMat_{0}", id)); }

std::string IHookMatConfig::AttDesc() const {
    return kl::Format("{0}\n{1}", ConfigText::Get("hookMatDesc"), maxFishCount);
}

std::string IHookMatConfig::IconPath() const { return kl::Format("Image/hookMat/cailiao_{0}", id); }

int IHookMatConfig::Progress() const { return -1; }

bool IHookMatConfig::IsMaxLevel() const { return level >= ConfigInit::Instance().MaxHookMatLevel(); }

}  // namespace kelpline
