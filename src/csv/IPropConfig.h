#pragma once
// One prop (reward item) of an area.
#include <string>

#include "engine/render/Sprite.h"

namespace kelpline {

class IPropConfig {
public:
    int id = 0;
    std::string name;  // localisation key and picture name

    std::string PropName() const;
    std::string PropIconPath() const;  // "Image/prop/<name>"
    kl::Sprite PropIcon() const;       // that picture, loaded; the empty sprite when it is missing
};

}  // namespace kelpline
