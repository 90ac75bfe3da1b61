/*
 * Gives the wall layer's number, restoring its shared name first if needed.
 */
#include "src/game/WallLayer.h"

namespace kelpline {

int WallLayer::Number() {
    if (kl::Layers::LayerToName(kNumber) != kName) kl::Layers::SetName(kNumber, kName);
    return kNumber;
}

}  // namespace kelpline
