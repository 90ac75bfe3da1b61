#include "src/game/login/StartNormal.h"

void StartNormal::StartLogin(StartLoading&) { LoadLocalAndEnter(); }
