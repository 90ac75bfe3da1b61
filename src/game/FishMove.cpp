#include "src/game/FishMove.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "src/game/GameStatus.h"
#include "src/game/SeaContext.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kLimit = GameStatus::horizontalLimit;
constexpr float kMetre = GameStatus::depthometer;
// Physics pairs a collider switched back on within two steps (it starts static until seen moving).
constexpr int kWallSettleFrames = 3;
}  // namespace

// The resting creatures of one engine, filed by 4-unit band of world height, so a frame looks only at the bands
// within reach of the camera; a band in reach is emptied as it is woken, so only its edges hold anyone.
class FishRest {
public:
    static constexpr float kBand = 4.0f;
    static constexpr float kReach = 20.0f;

    static FishRest* TryCurrent();
    static FishRest& Current();

    void Add(FishMove& fish) {
        fish.restBand_ = BandOf(fish.transform().position().y);
        std::vector<FishMove*>& band = bands_[fish.restBand_];
        fish.restSlot_ = band.size();
        band.push_back(&fish);
        ++count_;
    }
    void Remove(FishMove& fish) {
        auto it = bands_.find(fish.restBand_);
        if (it == bands_.end()) return;
        std::vector<FishMove*>& band = it->second;
        if (fish.restSlot_ >= band.size() || band[fish.restSlot_] != &fish) return;
        band[fish.restSlot_] = band.back();
        band[fish.restSlot_]->restSlot_ = fish.restSlot_;
        band.pop_back();
        --count_;
    }
    void Wake() {
        if (count_ == 0) return;
        const SeaContext& sea = SeaContext::Current();
        if (!sea.followCamera || !sea.Optimize()) {
            for (auto& [key, band] : bands_)
                while (!band.empty()) {
                    FishMove* fish = band.back();
                    fish->LeaveRest();
                    if (!band.empty() && band.back() == fish) band.pop_back();
                }
            count_ = 0;
            return;
        }
        float camera = sea.followCamera->position().y;
        for (int key = BandOf(camera - kReach), last = BandOf(camera + kReach); key <= last; ++key) {
            auto it = bands_.find(key);
            if (it == bands_.end()) continue;
            std::vector<FishMove*>& band = it->second;
            // Backwards: waking one moves the last of the band into its slot, which was already looked at.
            for (size_t i = band.size(); i-- > 0;)
                if (i < band.size() && !band[i]->FarFromCamera()) band[i]->LeaveRest();
        }
    }

private:
    static int BandOf(float y) { return static_cast<int>(std::floor(y / kBand)); }
    std::unordered_map<int, std::vector<FishMove*>> bands_;
    size_t count_ = 0;
};

FishRest* FishRest::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->services().Find<FishRest>() : nullptr;
}

FishRest& FishRest::Current() {
    // An engine service, so the bands die with the engine. Woken before the physics step, so a woken creature is
    // in the step and swims in the same frame.
    return Engine::Current().services().FindOrAdd<FishRest>([] {
        return kl::Service<FishRest>{std::make_shared<FishRest>(),
                                     {{kl::Phase::BeginFrame, 0, [](FishRest& rest) { rest.Wake(); }}}};
    });
}

void FishMove::WakeNearCamera() {
    if (FishRest* rest = FishRest::TryCurrent()) rest->Wake();
}

void FishMove::Rest() {
    FishRest& rest = FishRest::Current();
    resting_ = true;
    restWalls_.clear();
    restWallFrames_ = 0;
    if (fishCollider && fishCollider->enabled()) {
        ignoringWallExits_ = true;
        fishCollider->SetEnabled(false);  // no body while resting
        ignoringWallExits_ = false;
        colliderRested_ = true;
    }
    // A finished turn is let go while resting, so resting creatures cost the tweens nothing; the next turn
    // after waking makes it again. A turn still under way finishes first (see RotateTo).
    if (rotateTweener.IsActive() && rotateTweener.IsComplete()) rotateTweener.Kill();
    rest.Add(*this);
    SetEnabled(false);
}

void FishMove::LeaveRest() {
    if (!resting_) return;
    resting_ = false;
    if (FishRest* rest = FishRest::TryCurrent()) rest->Remove(*this);
    if (colliderRested_) {
        colliderRested_ = false;
        if (fishCollider && !captured()) fishCollider->SetEnabled(true);
    }
    restWallFrames_ = restWalls_.empty() ? 0 : kWallSettleFrames;
    SetEnabled(true);
}

void FishMove::OnEnable() { LeaveRest(); }

void FishMove::OnDestroy() {
    if (!resting_) return;
    resting_ = false;
    if (FishRest* rest = FishRest::TryCurrent()) rest->Remove(*this);
}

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
                .OnComplete([this] {
                    isRotating = false;
                    if (resting_) rotateTweener.Kill();
                });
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
    if (restWallFrames_ > 0 && --restWallFrames_ == 0) {
        // A wall it rested against reported no enter again: it was left meanwhile.
        if (!restWalls_.empty()) moveTagert = nullptr;
        restWalls_.clear();
    }
    if (FarFromCamera()) {
        Rest();
        return;
    }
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
    SwimStep(speed, sinSpeed, dt);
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
    if (auto it = std::find(restWalls_.begin(), restWalls_.end(), other.GetInstanceId()); it != restWalls_.end()) {
        restWalls_.erase(it);  // the wall it rested against, touched again: not a new contact
        return;
    }
    GameObject* go = other.gameObject();
    if (!go->CompareTag("Wall") || isRotating) return;
    Transform* point = NearestWallPoint(*go, moveTagert);
    if (!point) return;
    Vec3 self = transform().position(), wp = point->position();
    moveTagert = point;
    speedAdd = 5;
    direction = wp.x > self.x ? 1 : -1;
    RotateTo(direction > 0 ? 0.0f : 180.0f, wp.y > self.y ? 45.0f : -45.0f);
}

void FishMove::OnTriggerExit2D(Collider2D& other) {
    if (!other.gameObject()->CompareTag("Wall")) return;
    if (ignoringWallExits_) {
        restWalls_.push_back(other.GetInstanceId());
        return;
    }
    moveTagert = nullptr;
}

}  // namespace kelpline
