#include "src/game/Scenery.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/common/SpriteAnim.h"
#include "src/game/DeapLines.h"
#include "src/game/GameStatus.h"
#include "src/game/LeiDianCtr.h"
#include "src/game/SceneSprite.h"
#include "src/game/SeaDecor.h"
#include "src/game/SeaLook.h"
#include "src/game/Wall.h"
#include "src/game/WallLayer.h"
#include "src/game/WaveAnim.h"

namespace kelpline {

namespace {

constexpr float kSeaWidth = Scenery::kSeaWidth;

// Height of the deep-water backdrop under the 24-unit surface gradient: past 2 200 m, below every area's bottom.
constexpr float kDeepHeight = 1560.0f;

// Rain over the sky: tiles of streaks falling one tile height and starting again, across every place the camera
// can look; drawn behind the water, so it stops at the surface.
void AddRain(kl::GameObject& root) {
    constexpr float kTileW = 4.0f, kTileH = 8.0f, kSpan = 40.0f;
    auto* rain = kl::GameObject::Create("Rain", &root.transform());
    for (float x = -kSpan * 0.5f; x < kSpan * 0.5f; x += kTileW)
        for (float y = kTileH * 0.5f; y < 14.0f + kTileH; y += kTileH)
            AddSprite(*rain, "streaks", "sprites/env/rain", {x + kTileW * 0.5f, y, 0}, {kTileW, kTileH}, -80,
                      kl::Color(1, 1, 1, 0.55f));
    kl::Tweens::LocalMoveY(rain->transform(), -kTileH, 0.6f)
        .SetEase(kl::Ease::Linear)
        .SetLoops(-1, kl::LoopType::Restart);
}

constexpr float kWallTileAspect = 512.0f / 200.0f;  // height over width of the wall drawing

// A rock wall: a box collider tagged "Wall" on the layer "Wall" with its way-points a little in front of it.
// `from`..`to` is its x extent, `top`..`bottom` its y extent (world units).
void AddWall(kl::Transform& parent, const std::string& name, int area, float from, float to, float top, float bottom) {
    auto* go = kl::GameObject::Create(name, &parent);
    go->tag = "Wall";
    go->layer = WallLayer::Number();
    kl::Vec3 centre{(from + to) * 0.5f, (top + bottom) * 0.5f, 0};
    go->transform().SetLocalPosition(centre);
    kl::Vec2 size{to - from, top - bottom};
    go->AddComponent<kl::BoxCollider2D>()->SetSize(size);
    bool side = size.y > size.x;
    if (side) {
        // The rock column is drawn for a few units of height; stacked, it keeps its shape all the way down.
        const float tile = size.x * kWallTileAspect;
        for (float y = top - tile * 0.5f; y > bottom - tile * 0.5f; y -= tile) {
            auto* art = AddSprite(*go, "art", kl::Format("sprites/env/wall_{0}", area), {0, y - centre.y, 0},
                                  {size.x, tile}, -40);
            art->flipX = centre.x > 0;
        }
    } else {
        // A shelf drawn edge to edge, so the part under the rod reads as rock, with its rounded end in the sea.
        auto* art = AddSprite(*go, "art", kl::Format("sprites/env/ledge_{0}", area), {}, {size.x, size.y * 1.25f}, -40);
        art->flipX = centre.x > 0;
    }
    auto* wall = go->AddComponent<Wall>();
    // Way-points: off the open end of a ledge, or in front of a side wall every 20 units of depth.
    float openX = centre.x > 0 ? from - 2.0f : to + 2.0f;
    int count = side ? std::max(1, static_cast<int>(size.y / 20.0f)) : 2;
    for (int i = 0; i < count; ++i) {
        auto* p = kl::GameObject::Create(kl::Format("point{0}", i), &go->transform());
        float y = side ? top - 10.0f - 20.0f * static_cast<float>(i) : (i == 0 ? top + 2.0f : bottom - 2.0f);
        p->transform().SetPosition({openX, y, 0});
        wall->points.push_back(&p->transform());
    }
}

}  // namespace

void Scenery::BuildSea(kl::GameObject& root, int area) {
    const float half = GameStatus::horizontalLimit;
    // Sky and its life.
    // The storm sea has an overcast sky: slate, no sun, grey clouds and rain over it (the lightning comes with the
    // trip's scenery).
    const SeaLook& look = SeaLook::Of(area);
    const bool storm = look.stormy;
    AddSprite(root, "Sky", look.skyArt, {0, 7, 0}, {kSeaWidth, 14}, -100, look.skyTint);
    if (look.sun && !storm) AddSprite(root, "Sun", "sprites/env/sun", {3.2f, 5.4f, 0}, {3.4f, 3.4f}, -95);
    if (look.night) SeaDecor::AddNightSky(root);
    if (look.dragonShore) SeaDecor::AddDragonShore(root);
    const kl::Vec3 clouds[] = {{-3.2f, 6.0f, 0}, {4.6f, 3.4f, 0}, {-6.5f, 2.8f, 0}};
    for (int i = 0; i < 3; ++i) {
        auto* c =
            AddSprite(root, kl::Format("Cloud{0}", i), kl::Format("sprites/env/cloud_{0}", i), clouds[i],
                      {3.2f - 0.4f * static_cast<float>(i), 1.6f - 0.2f * static_cast<float>(i)}, -90, look.cloudTint);
        kl::Tweens::LocalMoveX(c->transform(), clouds[i].x + 1.5f, 9.0f + 3.0f * static_cast<float>(i))
            .SetEase(kl::Ease::InOutSine)
            .SetLoops(-1, kl::LoopType::Yoyo);
    }
    if (storm) AddRain(root);
    // Water: the area's gradient from the surface down, then the deep, which starts in the water's last colour and
    // darkens to the abyss below the deepest reach of any area (the trip's camera clears to the same colour).
    const std::string water = kl::Format("sprites/env/water_{0}", area);
    AddSprite(root, "Water", water, {0, -12, 0}, {kSeaWidth, 24}, -70);
    AddSprite(root, "Deep", kl::Format("sprites/env/deep_{0}", area), {0, -24 - kDeepHeight * 0.5f, 0},
              {kSeaWidth, kDeepHeight}, -71);
    // Waves behind the boat and a front row over its waterline, drifting against each other.
    const std::string wave = kl::Format("sprites/env/wave_{0}", area);
    for (int row = 0; row < 2; ++row) {
        auto* strip = kl::GameObject::Create(row == 0 ? "WavesBack" : "WavesFront", &root.transform());
        strip->transform().SetLocalPosition({0, row == 0 ? -0.25f : -0.55f, 0});
        for (float x = -half - 4; x <= half + 4; x += 8.0f)
            AddSprite(*strip, "Wave", wave, {x, 0, 0}, {8.0f, 1.5f}, row == 0 ? -60 : 10,
                      kl::Color(1, 1, 1, row == 0 ? 1.0f : 0.85f));
        kl::Tweens::LocalMoveX(strip->transform(), row == 0 ? 1.2f : -1.2f, 3.5f + static_cast<float>(row))
            .SetEase(kl::Ease::InOutSine)
            .SetLoops(-1, kl::LoopType::Yoyo);
    }
}

void Scenery::BuildWalls(kl::Transform& parent, int area, float rodTipY) {
    const float half = GameStatus::horizontalLimit;
    const float bottom = -GameStatus::depthometer * 2600.0f;
    AddWall(parent, "WallLeft", area, -half - 3.0f, -half + 1.0f, -1.5f, bottom);
    AddWall(parent, "WallRight", area, half - 1.0f, half + 3.0f, -1.5f, bottom);
    // Ledges: one close under the rod on the left, then alternating sides further down.
    struct Ledge {
        float from, to, depth, thick;
    };
    const Ledge ledges[] = {{-half, -4.0f, 9.0f + 2.0f * static_cast<float>(area), 2.5f},
                            {6.0f + static_cast<float>(area), half, 45.0f, 3.0f},
                            {-half, -8.0f, 95.0f, 3.5f},
                            {9.0f, half, 160.0f, 4.0f}};
    int n = 0;
    for (const Ledge& l : ledges) {
        float top = rodTipY - GameStatus::depthometer * l.depth;
        AddWall(parent, kl::Format("Ledge{0}", n++), area, l.from, l.to, top, top - l.thick);
    }
}

void Scenery::AddDepthMarks(kl::Transform& rodTip, float rodTipY) {
    // Depth marks every 25 m below the rod tip, down past the deepest reach of any sea: a faint dashed rule with
    // its depth written along it every 10 units, so one label is in view wherever the camera looks.
    constexpr int kMarkMetres = 25, kMarkCount = 88;
    auto* marks = kl::GameObject::Create("DeapLines", &rodTip);
    auto* lines = marks->AddComponent<DeapLines>();
    lines->ratio = GameStatus::depthometer * static_cast<float>(kMarkMetres);
    for (int i = 0; i < kMarkCount; ++i) {
        auto* r = AddSprite(*marks, kl::Format("line{0}", i), "sprites/env/depth_line", {}, {kSeaWidth, 0.1f}, -65,
                            kl::Color(1, 1, 1, 0.3f));
        const std::string depth = kl::Format("{0} m", kMarkMetres * (i + 1));
        for (float x = -20.0f; x <= 20.0f; x += 10.0f) {
            auto* label = kl::GameObject::Create("depth", &r->transform());
            label->transform().SetLocalPosition({x, 0.32f, 0});
            auto* text = label->AddComponent<kl::TextRenderer>(depth, 0.42f);
            text->style.bold = true;
            text->color = kl::Color(1, 1, 1, 0.6f);
            text->sortingOrder = -65;
        }
        lines->lines.push_back(&r->transform());
    }
    lines->Layout();
    marks->transform().SetPosition({0, rodTipY, 0});
}

void Scenery::AddMotion(kl::GameObject& root, int area) {
    if (kl::Transform* waves = root.transform().Find("WavesBack")) {
        auto* anim = waves->gameObject()->AddComponent<WaveAnim>();
        anim->speed = 0.5f;
        anim->wrap = 8.0f;
        anim->items.push_back(waves);
    }
    if (SeaLook::Of(area).stormy) {
        auto* sky = kl::GameObject::Create("Lightning", &root.transform());
        auto* flashes = sky->AddComponent<LeiDianCtr>();
        // Bolts in the band of sky that shows between the hub's button columns, above the waves, on every phone.
        const float xs[] = {-2.9f, 0.6f, 3.1f};
        for (int i = 0; i < 3; ++i) {
            auto* r = AddSprite(*sky, kl::Format("flash{0}", i), "sprites/env/lightning",
                                {xs[i], 3.6f - 0.5f * static_cast<float>(i % 2), 0}, {1.5f, 4.4f}, -85);
            auto* anim = r->gameObject()->AddComponent<SpriteAnim>();
            anim->icon = r;
            anim->anims = {SpriteAnim::AnimSprite{"flash", 0.08f, true, {r->sprite, r->sprite, r->sprite}}};
            anim->nowName = "flash";
            flashes->leidians.push_back(r->gameObject());
        }
        SeaDecor::AddSkyFlash(root, *sky);
    }
}

}  // namespace kelpline
