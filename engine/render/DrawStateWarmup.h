#pragma once
// A GL makes the program of a combination of picture, blending and destination the first time a draw uses it: on a
// software GL that is 20–80 ms in the frame of that draw, and a first popup (an opaque picture drawn into the held
// picture) used to wait 60–70 ms for it on a machine that had not made it before. WarmDrawStates draws one pixel in
// every combination the renderer uses (untextured; a picture texture; a held picture, filtered and not; each with
// and without blending; into the output and into a render target), so all are made at once, early, under the
// loading cover. The output's pixel it touches is drawn over by the frame that follows.

#include <SDL.h>

namespace kl {

// Leaves the renderer's target, clip and draw state as they were. Does nothing but on the OpenGL renderer.
void WarmDrawStates(SDL_Renderer* renderer);

}  // namespace kl
