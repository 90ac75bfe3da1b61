#pragma once
// A small label that shows the player identity (ServerAsk's OpenId, empty text when there is none).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kl {
class Text;
}

namespace kelpline {

class InfoUI : public kl::Component {
public:
    kl::Handle<kl::Text> textOpenId;
    void Start() override;
};

}  // namespace kelpline
