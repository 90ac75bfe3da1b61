#pragma once
// A whole picture loaded by resource path: the content file behind it and its source id. A small value; the
// pixels live in each renderer's texture cache. An empty texture (no path) is what a failed load gives.
#include <string>

#include "engine/render/Sprite.h"

namespace kelpline {

struct Texture {
    std::string path;  // the resolved content file (".svg" or ".png")

    bool empty() const { return path.empty(); }
    bool operator==(const Texture& o) const { return path == o.path; }
};

}  // namespace kelpline
