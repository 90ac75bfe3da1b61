#pragma once
// Base of the start strategies: the last step of the start-up, which fixes the player identity, loads both save
// records and enters the stored sea area. The base does nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kl {
class Slider;
class Text;
}  // namespace kl

namespace kelpline {
class StartLoading;

class IStart : public kl::Component {
public:
    kl::Handle<kl::Slider> progressSlider;
    kl::Handle<kl::Text> progressTxt;
    virtual void StartLogin(StartLoading& start);

protected:
    // The local path shared by the strategies: cloud off, identity "local", both records from their files, the
    // notice of a damaged save (once), then the area.
    void LoadLocalAndEnter();
};

}  // namespace kelpline
