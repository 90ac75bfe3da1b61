#pragma once
// Pictures of table records, loaded by resource path through ResourceManager (cached there). A missing picture
// gives the empty sprite, which draws nothing; the loader logs the miss.
#include <string>

#include "engine/render/Sprite.h"

namespace kelpline {

class ConfigSprite {
public:
    static kl::Sprite Load(const std::string& path);
};

}  // namespace kelpline
