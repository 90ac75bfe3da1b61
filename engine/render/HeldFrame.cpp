#include "engine/render/HeldFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"

namespace kl {

HeldFrame::HeldFrame(SDL_Renderer* renderer, float scale) : renderer_(renderer), scale_(std::clamp(scale, 0.1f, 1.0f)) {
    cameras_.reserve(8);
}

HeldFrame::~HeldFrame() {
    if (target_) SDL_DestroyTexture(target_);
}

bool HeldFrame::Holds(const std::vector<uint64_t>& cameras, int width, int height) const {
    return target_ && !cameras_.empty() && cameras_ == cameras && width == width_ && height == height_;
}

bool HeldFrame::BeginCapture(int width, int height) {
    cameras_.clear();
    if (!target_ || width != width_ || height != height_) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = nullptr;
        width_ = height_ = 0;
        // The window's own layout: a software-rendered GL then draws into it with the shader variants it already
        // made for the window, instead of compiling a set of its own (tens of milliseconds) in the first held frame.
        // Filtered as it is stretched.
        const int w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(width) * scale_)));
        const int h = std::max(1, static_cast<int>(std::ceil(static_cast<float>(height) * scale_)));
        target_ = MakeRenderTarget(renderer_, SDL_PIXELFORMAT_ARGB8888, w, h,
                                   scale_ < 1.0f ? SDL_ScaleModeLinear : SDL_ScaleModeNearest,
                                   "held cameras are drawn live", "the held frame", warned_);
        if (!target_) return false;
        width_ = width;
        height_ = height;
    }
    if (SDL_SetRenderTarget(renderer_, target_) != 0) {
        if (!warned_) Log::Error(std::string("render: cannot draw into the held frame: ") + SDL_GetError());
        warned_ = true;
        return false;
    }
    SDL_RenderSetScale(renderer_, scale_, scale_);
    return true;
}

void HeldFrame::EndCapture(const std::vector<uint64_t>& cameras) {
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_SetRenderTarget(renderer_, nullptr);
    cameras_ = cameras;
    ++captures_;
}

double HeldFrame::CopyToOutput(Rect hole) {
    if (!target_) return 0;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The hole in picture pixels, rounded inwards, then back in output pixels: a strip's source is then whole
    // picture pixels and it maps them exactly where the whole copy does (filtering reads past a strip's edge
    // into the picture, as the whole copy does).
    int tw = 0, th = 0;
    SDL_QueryTexture(target_, nullptr, nullptr, &tw, &th);
    const float sx = static_cast<float>(tw) / static_cast<float>(width_), sy = static_cast<float>(th) / static_cast<float>(height_);
    const int hx0 = std::max(0, static_cast<int>(std::ceil(hole.x * sx))), hy0 = std::max(0, static_cast<int>(std::ceil(hole.y * sy)));
    const int hx1 = std::min(tw, static_cast<int>(std::floor((hole.x + hole.w) * sx)));
    const int hy1 = std::min(th, static_cast<int>(std::floor((hole.y + hole.h) * sy)));
    // Output pixel of picture column/row v, exact when the output is a whole multiple of the picture.
    const bool exact = width_ % tw == 0 && height_ % th == 0;
    if (!exact || hole.w <= 0 || hole.h <= 0 || hx1 - hx0 < 2 || hy1 - hy0 < 2) {
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        return 0;
    }
    const int kx = width_ / tw, ky = height_ / th;
    auto copy = [&](int x0, int y0, int x1, int y1) {
        if (x1 <= x0 || y1 <= y0) return;
        const SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
        const SDL_Rect dst{x0 * kx, y0 * ky, (x1 - x0) * kx, (y1 - y0) * ky};
        SDL_RenderCopy(renderer_, target_, &src, &dst);
    };
    copy(0, 0, tw, hy0);      // above
    copy(0, hy1, tw, th);     // below
    copy(0, hy0, hx0, hy1);   // left
    copy(hx1, hy0, tw, hy1);  // right
    return static_cast<double>((hx1 - hx0) * kx) * static_cast<double>((hy1 - hy0) * ky);
}

}  // namespace kl
