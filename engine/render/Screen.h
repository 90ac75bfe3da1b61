#pragma once
// The size of the game's output in pixels: the current RenderDevice's, or 1080 × 1920 when there is none.
namespace kl {

class Screen {
public:
    static int width();
    static int height();
};

}  // namespace kl
