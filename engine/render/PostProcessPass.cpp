/*
 * Sends a camera's drawing into an offscreen texture, then copies its viewport to the output,
 * greyed by the material's amount, and lays a darkness or flat colour on top. Begin fixes the
 * viewport rect and switches the target; End relies on that same rect and switches back, so it
 * belongs only after a Begin that returned true. Grey is made by the GPU program when there is
 * one, otherwise by reading pixels into pixels_, changing them and uploading them before the copy.
 */
#include "engine/render/PostProcessPass.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GlGreyProgram.h"
#include "engine/render/GreyPixels.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"

namespace kl {

PostProcessPass::PostProcessPass(SDL_Renderer* renderer) : renderer_(renderer) {
    // The software renderer draws in ARGB8888 (0xAARRGGBB); GL drivers keep RGBA bytes (ABGR8888), so reading
    // and uploading in that order skips a channel swap on each of the two copies.
    SDL_RendererInfo info;
    bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    format_ = software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
    gpu_ = std::make_unique<GlGreyProgram>(renderer_);
    // Dropped when unusable, so End goes straight to the CPU path.
    if (!gpu_->available()) gpu_.reset();
}

PostProcessPass::~PostProcessPass() {
    if (target_) SDL_DestroyTexture(target_);
}

bool PostProcessPass::EnsureTarget(int width, int height) {
    if (target_ && width == width_ && height == height_) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    // Cleared before the attempt, so a failure leaves the size at 0 × 0 and the next call tries
    // again.
    width_ = height_ = 0;
    // A 1:1 opaque copy: no filtering, no blending, so a pass with nothing to do leaves the frame unchanged.
    target_ = MakeRenderTarget(renderer_, format_, width, height, SDL_ScaleModeNearest, "camera passes are skipped",
                               "the camera pass target", warned_);
    if (!target_) return false;
    width_ = width;
    height_ = height;
    ++creations_;
    return true;
}

// Reads the viewport from whichever target is current.
bool PostProcessPass::ReadRect() {
    // Both formats take four bytes a pixel, hence the pitch of w_ * 4. A viewport of unchanged
    // size reuses the memory.
    pixels_.resize(static_cast<size_t>(w_) * h_);
    SDL_Rect r{x_, y_, w_, h_};
    if (SDL_RenderReadPixels(renderer_, &r, format_, pixels_.data(), w_ * 4) == 0) return true;
    if (!warned_) Log::Error(std::string("render: cannot read the camera pass pixels: ") + SDL_GetError());
    warned_ = true;
    return false;
}

bool PostProcessPass::GreyOnCpu(uint32_t amount) {
    if (!ReadRect()) return false;
    // The two formats swap red and blue: ARGB8888 has red at bit 16 and blue at bit 0, ABGR8888
    // the reverse.
    if (format_ == SDL_PIXELFORMAT_ARGB8888)
        GreyPixels<16, 0>(pixels_.data(), pixels_.size(), amount);
    else
        GreyPixels<0, 16>(pixels_.data(), pixels_.size(), amount);
    return true;
}

bool PostProcessPass::Begin(RenderContext& ctx, int outputWidth, int outputHeight, bool seedFromOutput) {
    Rect vp = ctx.viewportPixels();
    x_ = static_cast<int>(std::lround(vp.x));
    y_ = static_cast<int>(std::lround(vp.y));
    // The far edge is rounded, not the width, so viewports that share an edge meet without a gap.
    // With x = 10.4 and w = 20.4 the edges are 10 and 31, giving 21 pixels.
    w_ = static_cast<int>(std::lround(vp.x + vp.w)) - x_;
    h_ = static_cast<int>(std::lround(vp.y + vp.h)) - y_;
    if (w_ <= 0 || h_ <= 0 || !EnsureTarget(outputWidth, outputHeight)) return false;
    SDL_Rect r{x_, y_, w_, h_};
    // Must come before the target is switched, since ReadRect reads whichever target is current.
    if (seedFromOutput && ReadRect()) SDL_UpdateTexture(target_, &r, pixels_.data(), w_ * 4);
    if (SDL_SetRenderTarget(renderer_, target_) != 0) {
        if (!warned_) Log::Error(std::string("render: cannot draw into the camera pass target: ") + SDL_GetError());
        warned_ = true;
        return false;
    }
    // Switching targets changes SDL's viewport and clip, so the camera's own are applied again.
    ctx.ApplyClip();
    return true;
}

void PostProcessPass::End(RenderContext& ctx, const Material& material) {
    SDL_Rect r{x_, y_, w_, h_};
    float grey = Clamp01(material.GetFloat("_GrayScale"));
    // Grey in 256ths: 0.5 gives 128, and anything that rounds to 0 skips the grey work altogether.
    auto amount = static_cast<uint32_t>(std::lround(grey * 256));
    bool onGpu = amount > 0 && gpu_ && gpu_->available();
    // Has to run while the camera's target is still current, because it reads the pixels back from
    // there.
    bool greyed = amount > 0 && !onGpu && GreyOnCpu(amount);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (greyed) SDL_UpdateTexture(target_, &r, pixels_.data(), w_ * 4);
    ctx.ApplyClip();
    // The target is as large as the output, so one rect serves as source and destination.
    SDL_RenderCopy(renderer_, target_, &r, &r);
    if (onGpu && !gpu_->DrawOver(target_, width_, height_, r, static_cast<float>(amount) / 256.0f)) {
        // Not drawn after all: grey this frame on the CPU and from now on.
        gpu_.reset();
        // The copy did not alter the target, so the camera's ungreyed pixels can still be read
        // from it. If that read fails too, the frame is copied again without grey.
        SDL_SetRenderTarget(renderer_, target_);
        greyed = GreyOnCpu(amount);
        SDL_SetRenderTarget(renderer_, nullptr);
        if (greyed) SDL_UpdateTexture(target_, &r, pixels_.data(), w_ * 4);
        ctx.ApplyClip();
        SDL_RenderCopy(renderer_, target_, &r, &r);
    }

    // Overlays drawn straight onto the output, over the copied frame.
    if (material.effect == MaterialEffect::Darkness) {
        Rect view = ctx.viewRect();
        SpriteDraw draw;
        // Centres a quad of the view's size on the view: a view at (0, 0) of 16 × 9 units puts it
        // at (8, 4.5).
        draw.world = Affine2{1, 0, 0, 1, view.x + view.w * 0.5f, view.y + view.h * 0.5f};
        draw.size = {view.w, view.h};
        ctx.DrawSprite(draw, &material);
    } else {
        // The fallback has zero alpha, so a material that sets no "_Color" asks for a fully
        // transparent fill.
        ctx.FillRectPixels(ctx.viewportPixels(), material.GetColor("_Color", Color{1, 1, 1, 0}));
    }
}

}  // namespace kl
