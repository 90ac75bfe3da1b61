/*
 * Answers advertisement calls with a log line through one shared helper, so a derived class that
 * overrides only some of the operations keeps the logging for the rest.
 */
#include "src/modules/ads/IAdsBridge.h"

#include "engine/core/Log.h"

namespace kelpline {

// The enum counts from 0 and the names from 1, hence the added 1: key1 (value 0) gives "key1",
// key10 (value 9) gives "key10".
std::string IAdsBridge::KeyName(AdKeys key) { return "key" + std::to_string(static_cast<int>(key) + 1); }

void IAdsBridge::Tip(const char* operation) const { kl::Log::Info(tips + " " + operation); }

void IAdsBridge::ShowAppOpen(AdKeys) { Tip("ShowAppOpen"); }
void IAdsBridge::ShowInterstitial(AdKeys) { Tip("ShowInterstitial"); }
void IAdsBridge::ShowReward(AdKeys, Success, Failed) { Tip("ShowReward"); }
void IAdsBridge::ShowBanner(AdKeys) { Tip("ShowBanner"); }
void IAdsBridge::HideBanner(AdKeys) { Tip("HideBanner"); }
void IAdsBridge::HideAllBanner() { Tip("HideAllBanner"); }
void IAdsBridge::ShowCustom(AdKeys) { Tip("ShowCustom"); }
void IAdsBridge::HideCustom(AdKeys) { Tip("HideCustom"); }
void IAdsBridge::HideAllCustom() { Tip("HideAllCustom"); }

}  // namespace kelpline
