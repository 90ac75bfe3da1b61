#include "src/game/InfoUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "src/data/ServerAsk.h"

void InfoUI::Start() {
    const std::string& id = ServerAsk::single().OpenId;
    if (auto* t = textOpenId.Get()) t->SetText(id == "local" ? std::string() : id);
}
