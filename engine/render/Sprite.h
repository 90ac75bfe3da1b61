#pragma once
// A sprite names a picture: a source (an SVG or PNG file), an optional sub-rectangle of it, a pivot and a
// pixels-per-unit scale. It is a small value; copying it is cheap (the path is interned to a number).
// The source is a content resource path without extension ("Image/fish_3", found as .svg then .png in the
// content folder) or a file path ending in ".svg" or ".png" that exists as written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace kl {

class Sprite {
public:
    Sprite() = default;  // the empty sprite draws nothing
    explicit Sprite(std::string_view path, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});
    // A part of the source, in source pixels (origin top-left at the source's own size).
    static Sprite FromRect(std::string_view path, Rect rect, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});

    bool empty() const { return sourceId_ == 0; }
    uint32_t sourceId() const { return sourceId_; }
    const std::string& path() const;

    std::optional<Rect> rect;      // source pixels; nothing means the whole source
    Vec2 pivot{0.5f, 0.5f};        // 0..1, from the bottom-left corner of the picture
    float pixelsPerUnit = 100.0f;  // source pixels per world unit

    bool operator==(const Sprite& o) const {
        return sourceId_ == o.sourceId_ && rect == o.rect && pivot == o.pivot && pixelsPerUnit == o.pixelsPerUnit;
    }

    // Interning of source paths, shared by every device.
    static uint32_t InternPath(std::string_view path);
    static const std::string& PathOf(uint32_t sourceId);

private:
    uint32_t sourceId_ = 0;
};

}  // namespace kl
