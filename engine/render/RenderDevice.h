#pragma once
// Owns the SDL renderer every draw goes through, and the texture cache bound to it. Two kinds:
//  - a window with the accelerated (OpenGL) renderer, for play and for the GL benchmark;
//  - a headless software renderer on an SDL_PIXELFORMAT_RGB888 surface, for tests and golden screenshots
//    (no video driver needed; the same scene gives byte-identical pixels on every run).
// Sizes are in output pixels. The most recently created live device is RenderDevice::Current().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace kl {

class TextureCache;

// Pixels read back from the output, top row first, 4 bytes per pixel in R, G, B, A order.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

class RenderDevice {
public:
    // A software renderer drawing into a width × height RGB888 surface. Never fails for sizes ≥ 1 unless out of
    // memory (then nullptr and a log line).
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);
    // A window with the accelerated renderer (vsync off unless asked). nullptr and a log line when SDL video or
    // GL is unavailable. Initialises the SDL video subsystem on first use.
    static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int width, int height,
                                                        bool resizable = true, bool vsync = false);
    static RenderDevice* Current();
    // Caches outside the device that hold textures of one renderer (the text cache) register here; each is told
    // just before a renderer is destroyed, so it lets go of that renderer's textures while they are still valid
    // and never hands them to a later renderer that happens to get the same address.
    using TeardownHook = void (*)(SDL_Renderer*);
    static void AddTeardownHook(TeardownHook hook);

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }  // nullptr when headless
    bool headless() const { return window_ == nullptr; }
    TextureCache& textures() { return *textures_; }

    // Output size in pixels (the window's drawable size, or the surface's size).
    int width() const { return width_; }
    int height() const { return height_; }
    // Re-reads the output size after a window resize.
    void RefreshSize();

    Color clearColor = Color::Black();
    // Fills the whole output with clearColor.
    void Clear();
    // Shows the frame on a window; on the headless surface it only flushes pending draws.
    void Present();

    // The current output. On GL read before Present. Empty image on failure.
    Image ReadPixels() const;
    // Writes the current output as a PNG; false (and a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    RenderDevice() = default;
    void Init();
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    int width_ = 0, height_ = 0;
};

// PNG helpers for screenshots and goldens.
bool SaveImagePng(const Image& image, const std::string& path);
Image LoadImagePng(const std::string& path);  // empty image when missing or unreadable

}  // namespace kl
