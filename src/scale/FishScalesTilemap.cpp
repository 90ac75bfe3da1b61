/*
 * Sets up and repaints the cells of a scale or barnacle tilemap. Start stores each occupied cell's
 * varied colour, and later tints are computed from that stored colour. The other methods take a
 * world position and convert it to a cell, so callers need no knowledge of the grid.
 */
#include "src/scale/FishScalesTilemap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/manager/PoolManager.h"
#include "src/scale/ScrapeHost.h"
#include "src/scale/ScrapeWord.h"

namespace kelpline {

using namespace kl;

void FishScalesTilemap::Awake() {
    if (!tilemap) tilemap = GetComponent<Tilemap>();
}

void FishScalesTilemap::Start() {
    if (!tilemap) return;
    RandomStream& random = Random::Stream("scrape");
    count = 0;
    ownColors_.clear();
    for (Vec2Int cell : tilemap->OccupiedCells()) {
        ++count;
        Color c = tilemap->GetColor(cell);
        auto vary = [&](float v) {
            // Each channel gets its own draw, so the hue shifts as well as the brightness. The
            // clamp keeps it valid: 0.9 with a draw of +0.2 ends at 1.0.
            return std::clamp(v + random.Range(-colorVariationRange, colorVariationRange), 0.0f, 1.0f);
        };
        c = {vary(c.r), vary(c.g), vary(c.b), c.a};
        tilemap->SetColor(cell, c);
        ownColors_[Key(cell)] = c;
        if (randRotation)
            tilemap->SetTransformMatrix(cell,
                                        Affine2::TRS({0, 0}, random.Range(-kMaxTurnDegrees, kMaxTurnDegrees), {1, 1}));
    }
    // Reported after the loop, when count covers every occupied cell.
    if (ScrapeWord* world = ScrapeWord::Of(*gameObject()))
        if (world->host) world->host->SetEveryScaleValue(count);
}

void FishScalesTilemap::SetBroken(Vec3 world, int type) {
    if (!tilemap) return;
    Vec2Int cell = tilemap->WorldToCell(world);
    if (type != 0) {
        tilemap->SetTile(cell, breakTile);
        // White removes the cell's own colour and any grey shade, so breakTile appears untinted.
        tilemap->SetColor(cell, Color::White());
    } else {
        tilemap->SetColor(cell, Color::Red());
    }
}

void FishScalesTilemap::SetColor(Vec3 world, Color color) {
    if (tilemap) tilemap->SetColor(tilemap->WorldToCell(world), color);
}

void FishScalesTilemap::ShadeCell(Vec3 world, Color shade) {
    if (!tilemap) return;
    Vec2Int cell = tilemap->WorldToCell(world);
    auto it = ownColors_.find(Key(cell));
    const Color own = it != ownColors_.end() ? it->second : Color::White();
    // Multiplying the stored colour rather than the current one keeps tints from piling up: a red
    // of 0.8 shaded by 0.5 shows 0.4, and shading by white brings back 0.8.
    tilemap->SetColor(cell, own * shade);
}

void FishScalesTilemap::HideTitle(Vec3 world) {
    if (tilemap) tilemap->SetTile(tilemap->WorldToCell(world), nullptr);
}

void FishScalesTilemap::DoBreakEffect(Vec3 position) {
    if (!breakEffectPrefab || !PoolManager::Instance) return;
    if (GameObject* fx = PoolManager::Instance->GetObj(*breakEffectPrefab)) {
        fx->transform().SetPosition({position.x, position.y, 0});
        ScrapeWord::SetLayer(*fx);
    }
}

void FishScalesTilemap::RemoveChild() {
    // Handles whose object no longer exists give null and are skipped.
    for (auto& h : tileObjects)
        if (GameObject* go = h.Get()) go->SetActive(false);
}

}  // namespace kelpline
