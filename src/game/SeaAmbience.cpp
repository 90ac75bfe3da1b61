#include "src/game/SeaAmbience.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/GameStatus.h"
#include "src/game/LightShaft.h"
#include "src/game/SeaContext.h"
#include "src/game/SeaLook.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kMetre = GameStatus::depthometer;
constexpr float kSurface = -1.0f;   // the camera is under water below this height
constexpr float kWaterTop = -0.6f;  // the highest a speck or shape may sit: under the waves, never in the sky
constexpr float kBoxWidth = 13.0f;  // the snow box round the camera: a little more than the view
constexpr float kBoxHeight = 23.0f;
constexpr float kFarSpan = 44.0f;       // far shapes wrap over this width
constexpr float kFarHalfHeight = 2.5f;  // about half the drawn height of the largest far shape
constexpr float kShaftMetres = 70.0f;   // light shafts fade out by this depth
constexpr float kShaftLength = 16.0f;
constexpr float kShaftTilt = -8.0f, kShaftSway = 4.0f;  // degrees: the lean and its slow swing either way

float Wrap(float v, float span) {
    float w = std::fmod(v, span);
    return w < 0 ? w + span : w;
}

SpriteRenderer* Add(Transform& parent, const char* name, const char* sprite, Vec2 size, int order) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* r = go->AddComponent<SpriteRenderer>(Sprite(sprite));
    r->size = size;
    r->sortingOrder = order;
    return r;
}
}  // namespace

int SeaAmbience::SnowShownAt(float metres) {
    float t = std::clamp(metres / 300.0f, 0.0f, 1.0f);
    return static_cast<int>(std::round(8.0f + (kSnow - 8.0f) * t));
}

void SeaAmbience::Start() {
    // Its own stream, so the look of the water never shifts the draws of the creatures.
    RandomStream random(0x5EA5u + static_cast<uint64_t>(area));
    Transform& root = transform();
    const SeaLook& look = SeaLook::Of(area);
    const char* speck = look.glowingSpecks ? "sprites/env/sea_glow" : "sprites/env/sea_snow";
    for (int i = 0; i < kSnow; ++i) {
        float size = random.Range(0.12f, 0.3f) * (look.glowingSpecks ? 1.6f : 1.0f);
        Speck s{Add(root, "snow", speck, {size, size}, kOrderSnow),
                {random.Range(0.0f, kBoxWidth), random.Range(0.0f, kBoxHeight)},
                random.Range(0.15f, 0.45f),
                random.Range(0.0f, 6.28f)};
        s.sprite->color = look.snowTint;
        snow_.push_back(s);
    }
    const char* shapes[] = {"sprites/env/far_whale", "sprites/env/far_school", "sprites/env/far_school"};
    for (int i = 0; i < kFarShapes; ++i) {
        float width = i == 0 ? 9.0f : random.Range(4.0f, 6.0f);
        Speck s{Add(root, "far", shapes[i], {width, 0}, kOrderFar),
                {random.Range(0.0f, kFarSpan), -12.0f * static_cast<float>(i) - random.Range(0.0f, 6.0f)},
                random.Range(0.4f, 0.8f) * (i % 2 == 0 ? 1.0f : -1.0f),
                random.Range(0.0f, 6.28f)};
        s.sprite->flipX = s.drift < 0;
        far_.push_back(s);
    }
    for (int i = 0; i < kShafts; ++i) {
        float width = random.Range(2.5f, 4.0f);
        GameObject* go = GameObject::Create("shaft", &root);
        auto* r = go->AddComponent<LightShaft>();
        r->size = {width, kShaftLength};
        r->sortingOrder = kOrderShaft;
        // Hung from the surface: at its steepest lean the top corner still sits under the waves, not in the sky.
        float lean = std::sin((std::fabs(kShaftTilt) + kShaftSway) * kDeg2Rad);
        float centreY = kWaterTop - 0.5f * width * lean - 0.5f * kShaftLength;
        r->transform().SetPosition({-7.5f + 5.0f * static_cast<float>(i) + random.Range(-1.0f, 1.0f), centreY, 0});
        shafts_.push_back(r);
    }
    for (int i = 0; i < kBubbles; ++i) {
        Bubble b{Add(root, "bubble", "sprites/env/bubble", {0.25f, 0.25f}, kOrderBubble),
                 {},
                 0,
                 0.9f + 0.15f * static_cast<float>(i)};
        b.age = b.life * static_cast<float>(i) / kBubbles;  // staggered, so they rise one after another
        bubbles_.push_back(b);
    }
    Show(false);
}

void SeaAmbience::Show(bool on) {
    if (on == shown_) return;
    shown_ = on;
    for (Speck& s : snow_) s.sprite->SetEnabled(on);
    for (Speck& s : far_) s.sprite->SetEnabled(on);
    for (LightShaft* r : shafts_) r->SetEnabled(on);
    for (Bubble& b : bubbles_) b.sprite->SetEnabled(on);
}

void SeaAmbience::LateUpdate() {
    if (!view) return;
    Vec3 camera = view->position();
    bool under = camera.y < kSurface;
    Show(under);
    if (!under) return;
    float metres = -camera.y / kMetre;
    float t = Time::time();
    PlaceSnow(camera.xy(), metres, t);
    PlaceFar(camera.xy(), metres, t);
    PlaceShafts(metres, t);
    PlaceBubbles(Time::deltaTime());
}

void SeaAmbience::PlaceSnow(Vec2 camera, float metres, float t) {
    int shown = SnowShownAt(metres);
    float alpha = std::clamp(0.3f + metres / 400.0f, 0.3f, 0.75f);
    for (int i = 0; i < kSnow; ++i) {
        Speck& s = snow_[static_cast<size_t>(i)];
        if (i >= shown) {
            s.sprite->SetEnabled(false);
            continue;
        }
        // Fixed in the water, sinking slowly and swaying; wrapped into the box round the camera.
        float x = s.home.x + 0.25f * std::sin(t * 0.6f + s.phase);
        float y = s.home.y - s.drift * t;
        float wx = camera.x - kBoxWidth * 0.5f + Wrap(x - camera.x, kBoxWidth);
        float wy = camera.y - kBoxHeight * 0.5f + Wrap(y - camera.y, kBoxHeight);
        s.sprite->transform().SetPosition({wx, wy, 0});
        // Near the surface the box reaches into the sky; specks there stay out of sight. Set once: a sprite
        // switched on and off again in one frame costs the engine a re-sort of its update lists.
        s.sprite->SetEnabled(wy < kWaterTop);
        s.sprite->color.a =
            alpha * (SeaLook::Of(area).glowingSpecks ? 0.6f + 0.4f * std::sin(t * 1.7f + s.phase) : 1.0f);
    }
}

void SeaAmbience::PlaceFar(Vec2 camera, float metres, float t) {
    // Far behind: they pass at half the camera's speed, so they read as distant; faint, tinted with the water.
    float alpha = std::clamp(metres / 40.0f, 0.0f, 1.0f) * 0.3f;
    for (Speck& s : far_) {
        float x = -kFarSpan * 0.5f + Wrap(s.home.x + s.drift * t, kFarSpan);
        float y = camera.y * 0.5f + s.home.y + 0.4f * std::sin(t * 0.3f + s.phase);
        float rel = Wrap(y - camera.y + 18.0f, 36.0f) - 18.0f;  // keep them within a screen and a half
        s.sprite->transform().SetPosition({x, camera.y + rel, 0});
        s.sprite->SetEnabled(camera.y + rel + kFarHalfHeight < kWaterTop);
        Color c = SeaLook::Of(area).farTint;
        c.a = alpha;
        s.sprite->color = c;
    }
}

void SeaAmbience::PlaceShafts(float metres, float t) {
    static const float strength[] = {0.55f, 0.45f, 0.25f, 0.2f};
    float alpha = std::clamp(1.0f - metres / kShaftMetres, 0.0f, 1.0f) * strength[std::clamp(area, 0, 3)];
    for (size_t i = 0; i < shafts_.size(); ++i) {
        LightShaft* r = shafts_[i];
        r->SetEnabled(alpha > 0.01f);
        r->color.a = alpha * (0.75f + 0.25f * std::sin(t * 0.5f + static_cast<float>(i)));
        r->transform().SetRotationZ(kShaftSway * std::sin(t * 0.25f + 1.3f * static_cast<float>(i)) + kShaftTilt);
    }
}

void SeaAmbience::PlaceBubbles(float dt) {
    const Transform* hook = SeaContext::Current().hook;
    bool rising = hook && SeaContext::Current().IsFishing() && hook->position().y < kSurface;
    for (Bubble& b : bubbles_) {
        b.sprite->SetEnabled(rising);
        if (!rising) continue;
        b.age += dt;
        if (b.age >= b.life) {
            b.age = std::fmod(b.age, b.life);
            b.from = hook->position().xy();
        }
        float k = b.age / b.life;
        float x = b.from.x + 0.2f * std::sin(k * 9.0f + b.life * 5.0f);
        b.sprite->transform().SetPosition({x, b.from.y + 0.3f + 2.2f * k, 0});
        float size = 0.14f + 0.16f * k;
        b.sprite->size = {size, size};
        b.sprite->color.a = 0.85f * (1.0f - k);
    }
}

}  // namespace kelpline
