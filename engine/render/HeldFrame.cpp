#include "engine/render/HeldFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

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
        if (!SDL_RenderTargetSupported(renderer_)) {
            if (!warned_) Log::Error("render: no render targets on this renderer; held cameras are drawn live");
            warned_ = true;
            return false;
        }
        // The window's own layout: a software-rendered GL then draws into it with the shader variants it already
        // made for the window, instead of compiling a set of its own (tens of milliseconds) in the first held frame.
        const int w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(width) * scale_)));
        const int h = std::max(1, static_cast<int>(std::ceil(static_cast<float>(height) * scale_)));
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target_) {
            if (!warned_) Log::Error(std::string("render: cannot create the held frame: ") + SDL_GetError());
            warned_ = true;
            return false;
        }
        // An opaque copy, filtered as it is stretched.
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(target_, scale_ < 1.0f ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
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
