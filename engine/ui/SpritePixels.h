#pragma once
// The pixels of a sprite source at its own size (an SVG rasterised at its width × height, a PNG as stored), read
// on first use and kept for the process, for hit tests that look at a picture's alpha. Reads content files only
// (not mounted bundles).
#include <cstdint>
#include <vector>

namespace kl {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first, 4 bytes per pixel
    // Alpha 0..1 of pixel (x, y); false when outside the picture.
    bool AlphaAt(int x, int y, float& alpha) const;
};

class SpritePixels {
public:
    // The picture of an interned sprite source, or nullptr (once logged) when it cannot be read or decoded.
    static const PixelImage* Get(uint32_t sourceId);
    static void Clear();
};

}  // namespace kl
