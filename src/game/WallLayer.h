#pragma once
// The physics layer of the sea's walls (rocks and the sea's sides): layer 3, named "Wall". The hook's wall casts
// look only at it. Layer names are shared by every engine and tests may reset them, so each use names it again
// when needed.
#include "engine/physics/Layers.h"

namespace kelpline {

class WallLayer {
public:
    static constexpr int kNumber = 3;
    static constexpr const char* kName = "Wall";
    // The layer number, named "Wall" if it was not yet.
    static int Number();
    static kl::LayerMask Mask() { return kl::LayerMask::FromLayer(Number()); }
};

}  // namespace kelpline
