#pragma once
// One entry of the bag list: an icon, a count and, along the bottom of the card, the creature's localised name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"

namespace kl {
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {

class InventoryItem : public kl::Component {
public:
    kl::Text* countLabel = nullptr;
    kl::UIImage* icon = nullptr;
    kl::Text* nameLabel = nullptr;

    // Templates of the two columns: tall fish cards on the left, square cards on the right.
    static const kl::Prefab& LeftTemplate();
    static const kl::Prefab& RightTemplate();

    void RefreshUI(const std::string& text, const kl::Sprite& sprite, const std::string& name = "");
};

}  // namespace kelpline
