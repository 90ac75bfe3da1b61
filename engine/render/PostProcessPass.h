#pragma once
// The offscreen half of a camera's full-screen pass (Camera::postProcess). Begin() points the renderer at a
// target texture the size of the output (made on first use, re-made when the output size changes) so the camera
// draws there; End() copies the camera's viewport back to the output through the material. On the OpenGL renderer
// the grey is made by a small GLSL program as the target is copied (GlGreyProgram), with no read-back. Elsewhere
// (the software renderer of tests and screenshots, GL without GLSL) the grey copy is made on the CPU from the
// target's pixels with the same integer luma as grey sprite textures. Owns its texture; the renderer must
// outlive it. Steady frames allocate nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kl {

class GlGreyProgram;
class Material;
class RenderContext;

class PostProcessPass {
public:
    explicit PostProcessPass(SDL_Renderer* renderer);
    ~PostProcessPass();
    PostProcessPass(const PostProcessPass&) = delete;
    PostProcessPass& operator=(const PostProcessPass&) = delete;

    // Call after ctx.BeginCamera. seedFromOutput copies the output under the viewport into the target first (for
    // cameras that draw over earlier ones). False when there is nothing to do or the renderer has no render
    // targets (logged once): the camera then draws straight to the output without the effect.
    bool Begin(RenderContext& ctx, int outputWidth, int outputHeight, bool seedFromOutput);
    // Call after the camera's last draw, before ctx.EndCamera.
    void End(RenderContext& ctx, const Material& material);

    // The target's size in pixels (0 × 0 before the first pass) and how many times it was made.
    int width() const { return width_; }
    int height() const { return height_; }
    int creations() const { return creations_; }

private:
    bool EnsureTarget(int width, int height);
    bool ReadRect();
    bool GreyOnCpu(uint32_t amount);  // reads the viewport from the current target and greys pixels_

    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    int width_ = 0, height_ = 0, creations_ = 0;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;  // the viewport being drawn, output pixels, origin top-left
    uint32_t format_;                    // the target's pixel format: the renderer's own channel order
    std::vector<uint32_t> pixels_;       // rows of the viewport in format_, for seeding and the grey copy
    bool warned_ = false;
    std::unique_ptr<GlGreyProgram> gpu_;  // greys while copying, on the OpenGL renderer; nullptr elsewhere
};

}  // namespace kl
