#pragma once
// The hook of one fishing trip, made under the rod tip by FishingLogic and destroyed when the reel-in ends. Its
// trigger strikes creatures tagged "Fish" (at most one strike per 0.5 s, shared by all creatures); a trail is
// drawn on the way down and a line to the rod tip on the way up, with the looped reeling sound on its own
// audio source.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "src/csv/IHookConfig.h"

namespace kl {
class AudioSource;
class CircleCollider2D;
class Collider2D;
class LineRenderer;
class Rigidbody2D;
class TrailRenderer;
class Transform;
}  // namespace kl

namespace kelpline {

class Hook : public kl::Component {
public:
    static constexpr float kHitInterval = 0.5f;  // seconds between two strikes

    // What a strike does to the creature it touched (the sea population sets it: the creature takes
    // `damage`). Empty: strikes are only counted by the interval.
    static std::function<void(kl::GameObject& creature, int damage)>& OnHitFish();

    kl::Transform* trans = nullptr;
    kl::Rigidbody2D* hookRigidbody = nullptr;
    kl::CircleCollider2D* hookCollider = nullptr;
    kl::TrailRenderer* hookTrail = nullptr;
    kl::LineRenderer* hookLine = nullptr;
    kl::Transform* rayPoint = nullptr;  // its distance from the hook's origin is the wall look-ahead
    kl::AudioSource* audioSource = nullptr;
    IHookConfig hookConfig;
    float hitInterval = 0;  // engine time before which no new strike counts

    // Line hidden, collider on, trail shown.
    void HookIn();
    // Collider off, trail cleared and hidden, line shown, reeling sound looped.
    void HookBack();
    void ShowCollider(bool on);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(kl::Collider2D& other) override;

    // A plain hook: trigger circle, kinematic body, trail, line, ray point 1.2 units below, audio source. Used
    // when no template is registered for a hook record.
    static kl::Prefab DefaultPrefab();
};

}  // namespace kelpline
