/*
 * Gives sea creatures their shared behaviour: taking a fish record, swimming, choosing wall
 * points, taking hits and being caught. SetConfig must come before InitData, which reads size and
 * health from the record. Hits count only while inited is set, and the one that brings health to
 * zero leads into OnCaptureFish. That reports the catch through SeaContext and FishManager, while
 * a short tween ends by destroying the object.
 */
#include "src/game/FishBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/game/FishManager.h"
#include "src/game/GameStatus.h"
#include "src/game/SeaContext.h"
#include "src/game/WallPoints.h"
#include "src/manager/SoundManager.h"

namespace kelpline {

using namespace kl;

namespace {
// Creatures keep within this distance of the sea's middle, units.
constexpr float kSeaHalfWidth = GameStatus::horizontalLimit;
}  // namespace

void FishBase::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (!fishCollider) fishCollider = GetComponent<Collider2D>();
}

void FishBase::SetConfig(const IFishConfig& config) {
    fishConfig = config;
    hasConfig = true;
}

void FishBase::InitData() {
    transform().SetLocalScale({fishConfig.size, fishConfig.size, fishConfig.size});
    health = fishConfig.hp;
}

bool FishBase::FarFromCamera() const {
    const SeaContext& sea = SeaContext::Current();
    if (!sea.followCamera || !sea.Optimize()) return false;
    return std::fabs(transform().position().y - sea.followCamera->position().y) > 20.0f;
}

// The wobble is a sideways speed of at most 0.5 units per second and ignores speedAdd, so darting
// stretches only the forward path. At speed 2 and speedAdd 3, a 0.02 s step goes 0.12 units
// forward.
void FishBase::SwimStep(float speed, float sinSpeed, float dt) {
    Transform& t = transform();
    Vec2 right = t.right(), up = t.up();
    float forward = speed * dt * speedAdd;
    float wobble = dt * std::sin(Time::time() * sinSpeed) * 0.5f;
    Vec3 world = t.position();
    world.x += right.x * forward + up.x * wobble;
    world.y += right.y * forward + up.y * wobble;
    t.SetPosition(world);
}

Transform* FishBase::NearestWallPoint(GameObject& wall, const Transform* current) const {
    const std::vector<Transform*>* points = WallPointsOf(wall);
    if (!points) return nullptr;
    Vec3 self = transform().position();
    // Points 10000 units away or farther are not chosen, and at equal distances the earlier point
    // in the list wins.
    float best = 10000;
    Transform* nearest = nullptr;
    for (Transform* point : *points) {
        if (!point || point == current) continue;
        Vec3 wp = point->position();
        float d = Vec3::Distance(self, wp);
        if (d >= best || std::fabs(wp.x) >= kSeaHalfWidth) continue;
        best = d;
        nearest = point;
    }
    return nearest;
}

void FishBase::OnHitFish(int damage) {
    if (!inited || captured_) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("FishHit");
    if (spriteRenderer) {
        // The timer of an earlier flash would turn the sprite white too soon after a second hit,
        // so it is stopped first.
        flash_.Kill();
        spriteRenderer->color = hitColor;
        SpriteRenderer* renderer = spriteRenderer;
        flash_ = Tweens::DelayedCall(0.1f, [renderer] { renderer->color = Color::White(); }).SetTarget(gameObject());
    }
    health -= damage;
    if (health <= 0) {
        OnCaptureFish();
        return;
    }
    RandomStream& random = Random::Stream("fish");
    if (random.Range(1, 100) < 50) speedAdd = static_cast<float>(random.Range(3, 6));
}

void FishBase::OnCaptureFish() {
    if (captured_) return;
    // Set before onCatch runs, so a repeated call returns at once and one creature is reported
    // once.
    captured_ = true;
    if (fishCollider) fishCollider->SetEnabled(false);
    inited = false;
    SeaContext& sea = SeaContext::Current();
    if (sea.onCatch) sea.onCatch(fishConfig);

    StopAllCoroutines();
    flash_.Kill();
    if (spriteRenderer) spriteRenderer->color = Color::White();
    Transform& self = transform();
    Vec3 scale = self.localScale();
    GameObject* go = gameObject();
    auto sequence = Tweens::Sequence().Append(Tweens::Scale(self, scale * 1.1f, 0.1f));
    // The shake starts together with the shrink and does not delay it: 0.1 s of growth, 0.3 s of
    // shrinking, then onCaptureDone and Destroy.
    if (sea.worldCamera)
        sequence.AppendCallback([cam = sea.worldCamera] { Tweens::ShakePosition(*cam, 0.2f, 0.3f, 2, 15.0f, true); });
    sequence.Append(Tweens::Scale(self, 0.0f, 0.3f))
        .AppendCallback([go] {
            SeaContext& context = SeaContext::Current();
            if (context.onCaptureDone) context.onCaptureDone();
            Destroy(go);
        })
        .SetTarget(go);

    if (FishManager::Instance) FishManager::Instance->OnCreatureCaught(fishConfig);
}

}  // namespace kelpline
