#pragma once
// The start strategy the start-up uses: asks the host login bridge to log in (nothing waits for it), then takes
// the local path of IStart.
#include "src/game/login/IStart.h"

namespace kelpline {

class StartPortalSDK : public IStart {
public:
    void StartLogin(StartLoading& start) override;
};

}  // namespace kelpline
