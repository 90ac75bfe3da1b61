#include "src/game/SeaLook.h"

namespace kelpline {

using kl::Color;

const SeaLook& SeaLook::Of(int area) {
    static const SeaLook looks[kCount] = {
        // The bay: clear sky, teal water.
        {false, Color::White(), Color::White(), Color::Hex(0x06222E), Color(0.92f, 1.0f, 0.98f, 1),
         Color(0.3f, 0.75f, 0.78f, 1), false},
        {false, Color::White(), Color::White(), Color::Hex(0x05201A), Color(1.0f, 0.96f, 0.82f, 1),
         Color(0.35f, 0.7f, 0.55f, 1), false},
        // The storm sea: slate sky and grey clouds.
        {true, Color::Hex(0x7D8CA3), Color::Hex(0x9AA5B5), Color::Hex(0x0B1422), Color(0.86f, 0.9f, 1.0f, 1),
         Color(0.45f, 0.55f, 0.75f, 1), false},
        // The deep violet sea: glowing specks.
        {false, Color::White(), Color::White(), Color::Hex(0x030310), Color(0.6f, 0.95f, 1.0f, 1),
         Color(0.35f, 0.3f, 0.7f, 1), true},
    };
    return looks[area >= 0 && area < kCount ? area : 0];
}

}  // namespace kelpline
