#pragma once
// The picture of cameras that hold still (Camera::holdFrame): the render pass draws them once into this target and
// then, frame after frame, copies it to the output instead of drawing them again, until the cameras held change or
// the output changes size. A world under a dimmed popup then costs one copy a frame, not its drawing. The picture is
// drawn at `scale` of the output's size (half by default: a quarter of the pixels to fill in the frame that makes it)
// and stretched back with filtering, so what is held reads a little soft, as a backdrop should. Owns its texture
// (kept between holds, so holding again allocates nothing); the renderer must outlive it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kl {

class HeldFrame {
public:
    explicit HeldFrame(SDL_Renderer* renderer, float scale = 0.5f);
    ~HeldFrame();
    HeldFrame(const HeldFrame&) = delete;
    HeldFrame& operator=(const HeldFrame&) = delete;

    // True when the picture kept is of exactly these cameras (their creation indices, in draw order) at this size.
    bool Holds(const std::vector<uint64_t>& cameras, int width, int height) const;
    // Points the renderer at the target (made or re-made for the size) so the cameras draw there, in output
    // coordinates (the renderer's scale maps them into the smaller target). False when the
    // renderer has no render targets or the target cannot be made (logged once): draw the cameras live then.
    bool BeginCapture(int width, int height);
    // Back to the output at scale 1; the picture is now that of `cameras`.
    void EndCapture(const std::vector<uint64_t>& cameras);
    // Stretches the picture over the whole output, unblended, except inside `hole` (output pixels; empty: none),
    // which something opaque covers next: the copy goes round it in up to four strips. The hole is narrowed to
    // whole pixels of the picture, so each strip shows exactly what the whole copy shows there. Returns the
    // output pixels left out.
    double CopyToOutput(Rect hole = {0, 0, 0, 0});
    // Nothing is held now: the next hold draws its cameras again.
    void Forget() { cameras_.clear(); }

    int captures() const { return captures_; }

private:
    SDL_Renderer* renderer_;
    float scale_;
    SDL_Texture* target_ = nullptr;
    int width_ = 0, height_ = 0;  // the output size the target is for
    std::vector<uint64_t> cameras_;  // what the picture shows; empty: nothing
    int captures_ = 0;
    bool warned_ = false;
};

}  // namespace kl
