/*
 * Switches the fishing hook between its two states and reports fish it touches. HookIn arms the
 * collider and shows the trail; HookBack disarms it, shows the line and starts the looping reel
 * sound. Hits go to one handler shared by all hooks, together with the damage from this hook's
 * config.
 */
#include "src/game/Hook.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "src/manager/SoundManager.h"

namespace kelpline {

using namespace kl;

// A function-local static returned by reference, so callers install or replace the handler by
// assigning to it. While it is empty, hits have no effect beyond starting the cooldown.
std::function<void(GameObject&, int)>& Hook::OnHitFish() {
    static std::function<void(GameObject&, int)> onHit;
    return onHit;
}

// References that are already set are kept; the lookups only fill the gaps.
void Hook::Awake() {
    trans = &transform();
    if (!hookRigidbody) hookRigidbody = GetComponent<Rigidbody2D>();
    if (!hookCollider) hookCollider = GetComponent<CircleCollider2D>();
    if (!hookTrail) hookTrail = gameObject()->GetComponentInChildren<TrailRenderer>(true);
    if (!hookLine) hookLine = gameObject()->GetComponentInChildren<LineRenderer>(true);
    if (!rayPoint) rayPoint = transform().Find("rayPoint");
}

void Hook::Start() {
    audioSource = GetComponent<AudioSource>();
    if (audioSource) audioSource->SetLoop(true);
}

void Hook::HookIn() {
    if (hookLine) hookLine->SetEnabled(false);
    ShowCollider(true);
    if (hookTrail) {
        hookTrail->SetEnabled(true);
        hookTrail->emitting = true;
    }
}

void Hook::HookBack() {
    ShowCollider(false);
    if (hookTrail) {
        // Dropping the old points first keeps the last descent's trail from reappearing when
        // HookIn enables it again.
        hookTrail->Clear();
        hookTrail->SetEnabled(false);
    }
    if (hookLine) hookLine->SetEnabled(true);
    // Covers a call that arrives before Start has fetched the source.
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    SoundManager* sound = SoundManager::Instance();
    // The collider, trail and line are already switched by now, so missing audio costs only the
    // sound.
    if (!audioSource || !sound) return;
    if (const SoundManager::AudioItem* item = sound->GetSound("ReelingDrop")) {
        audioSource->SetClip(item->clip);
        audioSource->SetVolume(sound->Soundvolume() * item->ratio);
        audioSource->SetLoop(true);
        audioSource->Play();
    }
}

void Hook::ShowCollider(bool on) {
    if (hookCollider) hookCollider->SetEnabled(on);
}

void Hook::OnTriggerEnter2D(Collider2D& other) {
    // Tested before the cooldown, so touching other objects does not use it up.
    if (!other.gameObject()->CompareTag("Fish")) return;
    // Despite its name, hitInterval holds the time from which the next hit counts. It belongs to
    // the hook, not the fish, so a second fish touched within the window is ignored too.
    if (Time::time() < hitInterval) return;
    hitInterval = Time::time() + kHitInterval;
    if (auto& onHit = OnHitFish()) onHit(*other.gameObject(), hookConfig.damage);
}

// A plain hook with no sprite and no id, carrying the parts Awake looks for. Its ray point sits
// 1.2 units below the origin, clear of the 0.4 strike circle.
Prefab Hook::DefaultPrefab() {
    return Prefab{"hook", [](GameObject& root) {
                      auto* body = root.AddComponent<Rigidbody2D>();
                      body->SetBodyType(RigidbodyType2D::Kinematic);
                      auto* collider = root.AddComponent<CircleCollider2D>();
                      collider->SetRadius(0.4f);
                      collider->SetTrigger(true);
                      root.AddComponent<TrailRenderer>();
                      GameObject* line = GameObject::Create("line", &root.transform());
                      line->AddComponent<LineRenderer>()->SetWidth(0.05f);
                      GameObject* ray = GameObject::Create("rayPoint", &root.transform());
                      ray->transform().SetLocalPosition({0, -1.2f, 0});
                      root.AddComponent<AudioSource>();
                      root.AddComponent<Hook>();
                  }};
}

}  // namespace kelpline
