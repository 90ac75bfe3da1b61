/*
 * Spaces the lines evenly downwards by index; a null entry keeps its gap.
 */
#include "src/game/DeapLines.h"

#include "engine/core/Transform.h"

namespace kelpline {

void DeapLines::Layout() {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]) lines[i]->SetLocalPosition({0, -ratio * static_cast<float>(i + 1), 0});
}

}  // namespace kelpline
