/*
 * Creates the child and returns its renderer, which callers go on to flip, animate or attach
 * things to.
 */
#include "src/game/SceneSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace kelpline {

kl::SpriteRenderer* AddSprite(kl::GameObject& parent, const std::string& name, const std::string& path, kl::Vec3 pos,
                              kl::Vec2 size, int order, kl::Color color) {
    auto* go = kl::GameObject::Create(name, &parent.transform());
    // Local position, so a group such as the rain moves with its parent.
    go->transform().SetLocalPosition(pos);
    auto* r = go->AddComponent<kl::SpriteRenderer>(kl::Sprite(path));
    r->size = size;
    r->sortingOrder = order;
    r->color = color;
    return r;
}

}  // namespace kelpline
