#include "src/game/Wall.h"

namespace kelpline {}  // namespace kelpline
