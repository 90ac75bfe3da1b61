/*
 * Enters the game from the local save, requesting no login.
 */
#include "src/game/login/StartNormal.h"

namespace kelpline {

void StartNormal::StartLogin(StartLoading&) { LoadLocalAndEnter(); }

}  // namespace kelpline
