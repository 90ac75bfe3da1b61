/*
 * Builds the shop's view of a knife level: id selects the name and picture, damage fills the
 * description, and level drives the rest.
 */
#include "src/csv/IKnifeConfig.h"

#include "engine/core/Format.h"
#include "src/csv/ConfigText.h"
#include "src/game/ConfigInit.h"

namespace kelpline {

std::string IKnifeConfig::Name() const { return ConfigText::Get(kl::Format("knife_{0}", id)); }

std::string IKnifeConfig::AttDesc() const { return kl::Format("{0}\n{1}", ConfigText::Get("knifeDesc"), damage); }

std::string IKnifeConfig::IconPath() const { return kl::Format("Image/knife/dao_{0}", id); }

int IKnifeConfig::Progress() const {
    // Level 3 gives 3 and level 11 gives 1; level 15 has remainder 0 and becomes 5.
    int p = level % 5;
    return p == 0 ? 5 : p;
}

bool IKnifeConfig::IsMaxLevel() const { return level >= ConfigInit::Instance().MaxKnifeLevel(); }

}  // namespace kelpline
