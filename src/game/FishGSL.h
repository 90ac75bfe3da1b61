#pragma once
// A gatekeeper: it does not swim. Shortly after it starts it sits at its template position, and with `updown`
// it bobs by `updownSpeed` units around it.
#include "src/game/FishBase.h"

namespace kelpline {

class FishGSL : public FishBase {
public:
    float posX = 0, posY = 0;  // local position (template values)
    bool updown = false;
    float updownSpeed = 1;  // bobbing amplitude, units

    void Start() override;
    void Update() override;
};

}  // namespace kelpline
