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

void HeldFrame::CopyToOutput() {
    if (!target_) return;
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
}

}  // namespace kl
