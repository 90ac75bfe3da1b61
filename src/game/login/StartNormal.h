#pragma once
// The start strategy without a host login.
#include "src/game/login/IStart.h"

namespace kelpline {

class StartNormal : public IStart {
public:
    void StartLogin(StartLoading& start) override;
};

}  // namespace kelpline
