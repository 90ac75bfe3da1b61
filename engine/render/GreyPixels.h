#pragma once
// The CPU grey of a frame's pixels, shared by the camera pass and its benchmark.
#include <cstddef>
#include <cstdint>

namespace kl {

// Moves every pixel toward its Rec. 601 luma by amount/256 (256 = fully grey), keeping alpha. RedShift and
// BlueShift say where the two channels sit in the pixel (green is always bits 8..15). The moves are looked up in
// a table made for this amount (no division per channel); fully grey needs no table.
template <int RedShift, int BlueShift>
inline void GreyPixels(uint32_t* p, size_t count, uint32_t amount) {
    // toward[d + 255] = (d × amount) / 256 rounded toward zero, for d = luma − channel.
    auto luma = [](uint32_t c) {
        return ((c >> RedShift & 255) * 299u + (c >> 8 & 255) * 587u + (c >> BlueShift & 255) * 114u + 500u) / 1000u;
    };
    if (amount >= 256) {
        for (size_t i = 0; i < count; ++i) p[i] = (p[i] & 0xFF000000u) | luma(p[i]) * 0x010101u;
        return;
    }
    int toward[511];
    for (int d = -255; d <= 255; ++d) toward[d + 255] = d * static_cast<int>(amount) / 256;
    for (size_t i = 0; i < count; ++i) {
        uint32_t c = p[i];
        int l = static_cast<int>(luma(c));
        int r = static_cast<int>(c >> RedShift & 255), g = static_cast<int>(c >> 8 & 255),
            b = static_cast<int>(c >> BlueShift & 255);
        r += toward[l - r + 255], g += toward[l - g + 255], b += toward[l - b + 255];
        p[i] = (c & 0xFF000000u) | (static_cast<uint32_t>(r) << RedShift) | (static_cast<uint32_t>(g) << 8) |
               (static_cast<uint32_t>(b) << BlueShift);
    }
}

}  // namespace kl
