/*
 * Requests the portal login, then enters with the local save whether or not there is a portal.
 */
#include "src/game/login/StartPortalSDK.h"

#include "engine/core/Log.h"
#include "src/platform/PortalSDK.h"

namespace kelpline {

void StartPortalSDK::StartLogin(StartLoading&) {
    if (PortalSDK* portal = PortalSDK::single())
        portal->Login();
    else
        kl::Log::Error(PortalSDK::kNoActivityError);
    LoadLocalAndEnter();
}

}  // namespace kelpline
