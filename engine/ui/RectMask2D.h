#pragma once
// Clips the drawing (and pointer hits) of its subtree to its own rectangle (axis-aligned on screen).
#include "engine/core/Component.h"

namespace kl {

class RectMask2D : public Component {};

}  // namespace kl
