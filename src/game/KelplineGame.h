#pragma once
// The game as the application runs it: its name, version and the setup that registers its scenes.
#include "engine/app/Application.h"

namespace kelpline {
kl::GameDefinition GameDefinition();
}
