#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace kl {
namespace {

std::vector<RenderDevice*>& Devices() {
    static std::vector<RenderDevice*> devices;
    return devices;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

std::vector<RenderDevice::TeardownHook>& TeardownHooks() {
    static std::vector<RenderDevice::TeardownHook> hooks;
    return hooks;
}

}  // namespace

void RenderDevice::AddTeardownHook(TeardownHook hook) {
    auto& hooks = TeardownHooks();
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

RenderDevice* RenderDevice::Current() { return Devices().empty() ? nullptr : Devices().back(); }

void RenderDevice::Init() {
    textures_ = std::make_unique<TextureCache>(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    RefreshSize();
    Devices().push_back(this);
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    // Set before any texture exists: textures take the scale quality of the moment they are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_LINE_METHOD, "2");
    std::unique_ptr<RenderDevice> dev(new RenderDevice());
    dev->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGB888);
    if (!dev->surface_) {
        Log::Error(std::string("render: cannot create a ") + std::to_string(width) + "x" + std::to_string(height) +
                   " surface: " + SDL_GetError());
        return nullptr;
    }
    dev->renderer_ = SDL_CreateSoftwareRenderer(dev->surface_);
    if (!dev->renderer_) {
        Log::Error(std::string("render: cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    dev->Init();
    return dev;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int width, int height,
                                                           bool resizable, bool vsync) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("render: no video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming the driver turns SDL's command batching off unless asked for. With it, the draws of a frame go to GL
    // when they are flushed (a camera's end, a target switch), not one GL call and state reset per draw: on a
    // software GL the opening frames of the screens went from 18–20 ms to under 16.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Nothing is drawn with a depth or stencil test (order decides what covers what), so the window's frame has
    // neither. A software GL with a depth buffer fills every pixel the slow way: without one, the untextured fills
    // (the skies, the water, the light shafts, the dims) cost a third of what they did.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    std::unique_ptr<RenderDevice> dev(new RenderDevice());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (resizable ? SDL_WINDOW_RESIZABLE : 0);
    dev->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!dev->window_) {
        Log::Error(std::string("render: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    dev->renderer_ = SDL_CreateRenderer(dev->window_, -1, rflags);
    if (!dev->renderer_) {
        Log::Error(std::string("render: no accelerated renderer: ") + SDL_GetError());
        return nullptr;
    }
    dev->Init();
    // The thread that makes the frames goes before the GL driver's own drawing threads (made with the context, just
    // now, at normal priority): on a software GL as many of those as there are cores start on the world while the
    // frame still lays out and sends its interface, and one of them took the frame's core for a time slice.
    if (SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH) != 0)
        Log::Info(std::string("render: the frame thread keeps normal priority: ") + SDL_GetError());
    dev->textures_->spreadRasters = true;  // a window draws live: no frame piles up rasterising
    dev->textures_->deferFirstRasters = true;  // nor waits for a picture it has never drawn
    dev->textures_->useAtlas = true;       // a GPU: a draw call costs, a run of draws from one page is one call
    dev->textures_->gradientsAsGeometry = true;  // a sky filled from vertex colours skips the texture filtering
    dev->textures_->solidMiddlesAsGeometry = true;  // and so does a panel's plain face
    dev->textures_->trimTransparentEdges = true;    // and a sprite's transparent edges are not drawn at all
    return dev;
}

RenderDevice::~RenderDevice() {
    textures_.reset();
    if (renderer_) {
        for (TeardownHook hook : TeardownHooks()) hook(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    auto& all = Devices();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void RenderDevice::RefreshSize() {
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) {
        width_ = surface_ ? surface_->w : 0;
        height_ = surface_ ? surface_->h : 0;
    }
}

void RenderDevice::Clear() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b), 255);
    SDL_RenderClear(renderer_);
}

void RenderDevice::Present() {
    if (window_) {
        SDL_RenderPresent(renderer_);
        textures_->atlas().Presented();
    } else {
        SDL_RenderFlush(renderer_);
    }
}

Image RenderDevice::ReadPixels() const {
    Image img;
    SDL_RenderFlush(renderer_);
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), width_ * 4) != 0) {
        Log::Error(std::string("render: cannot read pixels: ") + SDL_GetError());
        return {};
    }
    // RGB888 has no alpha channel; make the read-back opaque everywhere so images compare by colour alone.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

bool RenderDevice::SavePng(const std::string& path) const {
    Image img = ReadPixels();
    return !img.rgba.empty() && SaveImagePng(img, path);
}

bool SaveImagePng(const Image& image, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("render: cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::Error("render: cannot save " + path + ": " + IMG_GetError());
    return ok;
}

Image LoadImagePng(const std::string& path) {
    Image img;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return img;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < img.height; ++y)
        memcpy(&img.rgba[static_cast<size_t>(y) * img.width * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
               static_cast<size_t>(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

}  // namespace kl
