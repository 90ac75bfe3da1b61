/*
 * Builds the shop's view of a hook level: id selects the name and picture, while level drives the
 * progress and the maximum test.
 */
#include "src/csv/IHookConfig.h"

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"
#include "src/game/ConfigInit.h"

namespace kelpline {

std::string IHookConfig::Name() const { return ConfigText::Get(kl::Format("hook_{0}", id)); }

std::string IHookConfig::AttDesc() const { return kl::Format("{0}\n{1}", ConfigText::Get("hookDesc"), damage); }

std::string IHookConfig::IconPath() const { return kl::Format("Image/hook/yugou_{0}", id); }

int IHookConfig::Progress() const {
    // Level 6 gives 1 and level 7 gives 2, but level 10 has remainder 0 and must show as 5.
    int p = level % 5;
    return p == 0 ? 5 : p;
}

bool IHookConfig::IsMaxLevel() const { return level >= ConfigInit::Instance().MaxHookLevel(); }

}  // namespace kelpline
