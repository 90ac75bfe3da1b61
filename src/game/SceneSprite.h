#pragma once
// The one drawing helper the parts of the game scene share.
#include <string>

#include "engine/core/Math.h"

namespace kl {
class GameObject;
class SpriteRenderer;
}  // namespace kl

namespace kelpline {

// A child `name` of parent at local position `pos` (world units) drawing the picture `path` at `size` world units
// in sorting `order`, tinted by `color`.
kl::SpriteRenderer* AddSprite(kl::GameObject& parent, const std::string& name, const std::string& path, kl::Vec3 pos,
                              kl::Vec2 size, int order, kl::Color color = kl::Color::White());

}  // namespace kelpline
