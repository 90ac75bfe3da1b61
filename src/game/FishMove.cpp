#include "src/game/FishMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "src/game/SeaContext.h"
#include "src/game/WallPoints.h"

using namespace kl;

namespace {
constexpr float kLimit = 25.0f;
constexpr float kMetre = 0.7f;
}  // namespace

void FishMove::Start() {
    RandomStream& random = Random::Stream("fish");
    speed = random.Range(0.8f * speed, 1.2f * speed);
    direction = random.Range(0, 100) < 50 ? 1 : -1;
    GetNextPoint();
    inited = true;
}

Vec2 FishMove::CurrentRotation() const {
    float tilt = transform().localRotationZ();
    if (tilt > 180) tilt -= 360;
    return {transform().localYaw(), tilt};
}

void FishMove::ApplyRotation(Vec2 rotation) {
    transform().SetLocalYaw(rotation.x >= 90.0f ? 180.0f : 0.0f);
    transform().SetLocalRotationZ(rotation.y);
}

void FishMove::RotateTo(float yaw, float tilt) {
    isRotating = true;
    rotateAngle = {0, yaw, tilt};
    Vec2 end{yaw, tilt};
    if (!rotateTweener.IsActive()) {
        rotateTweener =
            Tweens::To([this] { return CurrentRotation(); }, [this](Vec2 v) { ApplyRotation(v); }, end, 1.0f)
                .SetAutoKill(false)
                .SetTarget(gameObject())
                .OnComplete([this] { isRotating = false; });
    } else {
        rotateTweener.ChangeEndValue(end, true).Restart();
    }
}

void FishMove::GetNextPoint() {
    RandomStream& random = Random::Stream("fish");
    Vec3 p = transform().localPosition();
    float yaw;
    if (p.x < -kLimit) {
        direction = 1;
        yaw = 0;
    } else if (p.x > kLimit) {
        direction = -1;
        yaw = 180;
    } else {
        yaw = direction > 0 ? 0.0f : 180.0f;
    }
    float tilt;
    if (p.y < -kMetre * fishConfig.maxDepth - offset)
        tilt = 60;
    else if (p.y > -kMetre * fishConfig.minDepth - offset)
        tilt = -60;
    else
        tilt = random.Range(-45.0f, 45.0f);
    sinSpeed = random.Range(1.0f, 2.0f);
    RotateTo(yaw, tilt);
}

void FishMove::Update() {
    if (!inited || !hasConfig) return;
    if (FarFromCamera()) return;
    Transform& t = transform();
    float dt = Time::deltaTime();
    Vec3 p = t.localPosition();
    if (p.y > -8.0f) {
        // Never leave the water: point down and sink a little.
        t.SetLocalYaw(direction > 0 ? 0.0f : 180.0f);
        t.SetLocalRotationZ(-45);
        p.y -= 0.1f;
        t.SetLocalPosition(p);
    }
    Vec2 right = t.right(), up = t.up();
    float forward = speed * dt * speedAdd;
    float wobble = dt * std::sin(Time::time() * sinSpeed) * 0.5f;
    Vec3 world = t.position();
    world.x += right.x * forward + up.x * wobble;
    world.y += right.y * forward + up.y * wobble;
    t.SetPosition(world);
    Vec3 local = t.localPosition();
    if (local.z != 0) t.SetLocalPosition({local.x, local.y, 0});
    if (moveTagert) return;
    if (waitTime > 0) {
        waitTime -= dt;
    } else {
        RandomStream& random = Random::Stream("fish");
        waitTime = random.Range(2.0f, 6.0f);
        GetNextPoint();
        if (random.Range(0, 100) < 50) speedAdd = random.Range(1.0f, 4.0f);
    }
    if (speedAdd > 1) speedAdd -= dt;
}

void FishMove::OnHitFish(int damage) { FishBase::OnHitFish(damage); }

void FishMove::OnTriggerEnter2D(Collider2D& other) {
    GameObject* go = other.gameObject();
    if (!go->CompareTag("Wall") || isRotating) return;
    const std::vector<Transform*>* points = WallPointsOf(*go);
    if (!points) return;
    Vec3 self = transform().position();
    float best = 10000;
    for (Transform* point : *points) {
        if (!point || point == moveTagert) continue;
        Vec3 wp = point->position();
        float d = Vec3::Distance(self, wp);
        if (d >= best || std::fabs(wp.x) >= kLimit) continue;
        best = d;
        moveTagert = point;
        speedAdd = 5;
        direction = wp.x > self.x ? 1 : -1;
        RotateTo(direction > 0 ? 0.0f : 180.0f, wp.y > self.y ? 45.0f : -45.0f);
    }
}

void FishMove::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject()->CompareTag("Wall")) moveTagert = nullptr;
}
