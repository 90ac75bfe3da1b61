#pragma once
// A small label that shows the player identity for support (ServerAsk's OpenId). Empty when there is none or
// when the game runs on the offline identity "local", which means nothing to the player.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kl {
class Text;
}

class InfoUI : public kl::Component {
public:
    kl::Handle<kl::Text> textOpenId;
    void Start() override;
};
