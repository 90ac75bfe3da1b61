/*
 * Fills the label once at start; a later change of identity is not followed.
 */
#include "src/game/InfoUI.h"

#include "engine/ui/Text.h"
#include "src/data/ServerAsk.h"

namespace kelpline {

void InfoUI::Start() {
    if (auto* t = textOpenId.Get()) t->SetText(ServerAsk::single().OpenId);
}

}  // namespace kelpline
