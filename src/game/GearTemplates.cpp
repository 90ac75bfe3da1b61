/*
 * Registers prefabs for hooks, roles and ships under resource paths built from the ids in the
 * config tables. Each prefab carries a builder that captures its id by value and assembles the
 * object when it is run, so registering only stores recipes. The hook's builder also lays out the
 * child objects that Hook looks up by name or component.
 */
#include "src/game/GearTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "src/common/SpriteAnim.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishTemplates.h"
#include "src/game/Hook.h"
#include "src/game/SceneSprite.h"
#include "src/manager/ResourceManager.h"
#include "src/scale/ScrapeModels.h"

namespace kelpline {

namespace {

constexpr float kHookHeight = GearTemplates::kHookHeight;

// The hook of a tier, drawn from its generated art: the object's origin is where the line ties on (the rod
// tip), the strike circle sits on the bend and the ray point below it looks ahead for walls.
kl::Prefab HookPrefab(int id) {
    return kl::Prefab{kl::Format("hook_{0}", id), [id](kl::GameObject& root) {
                          const float unit = kHookHeight / 192.0f;  // per SVG unit of the 128 × 192 drawing
                          // Maps drawing coordinates, whose y grows downwards, to local units with
                          // drawing point (58, 24) at the origin. One drawing unit is 1.2 / 192 =
                          // 0.00625, so the strike circle's centre (40, 124) lands at (-0.1125,
                          // -0.625). Moving the art's tie point means changing 58 and 24 here,
                          // which shifts sprite, circle and ray point together.
                          auto svg = [unit](float x, float y) { return kl::Vec3{(x - 58) * unit, (24 - y) * unit, 0}; };
                          auto* body = root.AddComponent<kl::Rigidbody2D>();
                          body->SetBodyType(kl::RigidbodyType2D::Kinematic);
                          auto* collider = root.AddComponent<kl::CircleCollider2D>();
                          collider->SetRadius(0.45f);
                          collider->SetOffset(svg(40, 124).xy());
                          collider->SetTrigger(true);
                          auto* trail = root.AddComponent<kl::TrailRenderer>();
                          trail->time = 0.6f;
                          trail->startWidth = 0.12f;
                          trail->sortingOrder = 18;
                          AddSprite(root, "sprite", kl::Format("sprites/hook/hook_{0}", id), svg(64, 96),
                                    {128 * unit, kHookHeight}, 20);
                          kl::GameObject* line = kl::GameObject::Create("line", &root.transform());
                          auto* lr = line->AddComponent<kl::LineRenderer>();
                          lr->SetWidth(0.05f);
                          lr->SetColor(kl::Color(0.95f, 0.97f, 1.0f, 0.9f));
                          lr->sortingOrder = 19;
                          // Hook::Awake finds this child by the exact name "rayPoint".
                          kl::GameObject* ray = kl::GameObject::Create("rayPoint", &root.transform());
                          ray->transform().SetLocalPosition(svg(40, 180));
                          root.AddComponent<kl::AudioSource>();
                          // Added last, after the components and children that Hook::Awake
                          // searches for.
                          root.AddComponent<Hook>();
                      }};
}

// The 1.5-unit-high sprite is centred at y = 0.75, which puts its lower edge on the root's origin,
// where the character stands.
kl::Prefab RolePrefab(int id) {
    return kl::Prefab{kl::Format("skin_{0}", id), [id](kl::GameObject& root) {
                          auto* r = AddSprite(root, "model", kl::Format("sprites/skin/skin_{0}/idle", id),
                                              {0, 0.75f, 0}, {1.0f, 1.5f}, 3);
                          auto* anim = r->gameObject()->AddComponent<SpriteAnim>();
                          anim->icon = r;
                          // Idle is a single frame that reuses the renderer's own sprite, so both
                          // show the same art.
                          SpriteAnim::AnimSprite idle{"idle", 0.2f, false, {kl::Sprite(r->sprite)}};
                          SpriteAnim::AnimSprite walk{"walk", 0.1f, false, {}};
                          // Expects four frames of art per role, walk_0 to walk_3. They must be
                          // appended before the assignment to anims below, which copies walk.
                          for (int f = 0; f < 4; ++f)
                              walk.sprites.emplace_back(kl::Format("sprites/skin/skin_{0}/walk_{1}", id, f));
                          anim->anims = {idle, walk};
                          anim->nowName = "idle";
                      }};
}

// Sorting order 0 keeps the hull behind the stations (2) and the role (3).
kl::Prefab ShipPrefab(int id) {
    return kl::Prefab{kl::Format("ship_{0}", id), [id](kl::GameObject& root) {
                          AddSprite(root, "hull", kl::Format("sprites/ship/ship_{0}", id), {0, 0, 0}, {4.8f, 2.6f}, 0);
                      }};
}

}  // namespace

void GearTemplates::RegisterLoadedArea() {
    ResourceManager& resources = ResourceManager::Single();
    ConfigInit& config = ConfigInit::Instance();
    // Hook records are keyed by level, yet the path uses the record's id, so a lookup needs the
    // id; roles and ships use their map key directly.
    for (const auto& [level, record] : config.HookConfigs())
        resources.RegisterTemplate(kl::Format("prefab/hook/hook_{0}", record.id), HookPrefab(record.id));
    for (const auto& [id, record] : config.RoleConfigs())
        resources.RegisterTemplate(kl::Format("prefab/skin/skin_{0}", id), RolePrefab(id));
    for (const auto& [id, record] : config.ShipConfigs())
        resources.RegisterTemplate(kl::Format("prefab/ship/ship_{0}", id), ShipPrefab(id));
    FishTemplates::RegisterLoadedArea();
    ScrapeModels::RegisterLoadedArea();
}

}  // namespace kelpline
