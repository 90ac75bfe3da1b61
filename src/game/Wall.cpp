#include "src/game/Wall.h"
