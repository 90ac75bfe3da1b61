/*
 * Keeps tiles in a hash map keyed by packed cell coordinates and turns them into sprite draws.
 * Adding or removing a tile marks two caches stale, the sorted key list and the local bounds, and
 * const readers rebuild them on demand through mutable fields. Draw walks the sorted keys and
 * submits the sprites that overlap the view, while GetWorldBounds carries the cached local box
 * through the object's current transform. Tile callbacks run after the map has been updated, so
 * they see its new state.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace kl {
namespace {

// Size in world units is pixels divided by pixels per unit: a 50 by 20 rect at 100 gives 0.5 by
// 0.2. Without a rect the size comes from the texture cache, and with no current device it falls
// back to one unit square.
Vec2 NaturalWorldSize(const Sprite& s) {
    if (s.empty()) return {};
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f;
    if (s.rect) return Vec2{s.rect->w, s.rect->h} / ppu;
    auto* device = RenderDevice::Current();
    return device ? device->textures().NaturalSize(s.sourceId()) / ppu : Vec2{1, 1};
}

Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }

}  // namespace

void Tilemap::Changed() {
    orderDirty_ = true;
    boundsDirty_ = true;
}

void Tilemap::SetTile(Vec2Int cell, std::shared_ptr<Tile> tile) {
    uint64_t key = KeyOf(cell);
    auto it = cells_.find(key);
    if (it != cells_.end()) {
        // Keep the old tile alive through its callback even if the map held the last reference.
        std::shared_ptr<Tile> old = std::move(it->second.tile);
        // Erased before the callback, so OnRemoved finds the cell empty, and the iterator is not
        // used once the callback may have changed the map.
        cells_.erase(it);
        Changed();
        old->OnRemoved(*this, cell);
    }
    if (!tile) return;
    Cell c;
    // Copied, not moved: the parameter is still needed below, and it keeps the tile alive if
    // OnPlaced clears this cell.
    c.tile = tile;
    c.color = tile->color;
    cells_[key] = std::move(c);
    Changed();
    tile->OnPlaced(*this, cell);
}

std::shared_ptr<Tile> Tilemap::GetTile(Vec2Int cell) const {
    auto it = cells_.find(KeyOf(cell));
    return it == cells_.end() ? nullptr : it->second.tile;
}

bool Tilemap::HasTile(Vec2Int cell) const { return cells_.count(KeyOf(cell)) != 0; }

void Tilemap::SetColor(Vec2Int cell, Color c) {
    if (auto it = cells_.find(KeyOf(cell)); it != cells_.end()) it->second.color = c;
}

Color Tilemap::GetColor(Vec2Int cell) const {
    auto it = cells_.find(KeyOf(cell));
    return it == cells_.end() ? Color::White() : it->second.color;
}

void Tilemap::SetTransformMatrix(Vec2Int cell, const Affine2& m) {
    if (auto it = cells_.find(KeyOf(cell)); it != cells_.end()) {
        it->second.matrix = m;
        // The draw order depends on the keys alone, so only the bounds go stale.
        boundsDirty_ = true;
    }
}

Affine2 Tilemap::GetTransformMatrix(Vec2Int cell) const {
    auto it = cells_.find(KeyOf(cell));
    return it == cells_.end() ? Affine2{} : it->second.matrix;
}

void Tilemap::ClearAllTiles() {
    // OccupiedCells returns a copy, so SetTile and its callbacks can change the map during the
    // loop.
    for (Vec2Int c : OccupiedCells()) SetTile(c, nullptr);
}

void Tilemap::RefreshOrder() const {
    if (orderDirty_) {
        order_.clear();
        for (auto& [key, cell] : cells_) order_.push_back(key);
        // Compares decoded signed coordinates, because raw keys are unsigned: y = -1 packs as
        // 0xFFFFFFFF and would sort after y = 0.
        std::sort(order_.begin(), order_.end(), [](uint64_t a, uint64_t b) {
            Vec2Int ca = CellOf(a), cb = CellOf(b);
            return ca.y != cb.y ? ca.y < cb.y : ca.x < cb.x;
        });
        orderDirty_ = false;
    }
}

std::vector<Vec2Int> Tilemap::OccupiedCells() const {
    RefreshOrder();
    std::vector<Vec2Int> out;
    out.reserve(order_.size());
    for (uint64_t k : order_) out.push_back(CellOf(k));
    return out;
}

void Tilemap::GetCellBounds(Vec2Int& min, Vec2Int& max) const {
    if (cells_.empty()) {
        min = max = {};
        return;
    }
    // Inverted extremes, so the first cell replaces both. A single tile at (2, 3) ends with min
    // (2, 3) and max (3, 4).
    min = {INT32_MAX, INT32_MAX};
    max = {INT32_MIN, INT32_MIN};
    for (auto& [key, cell] : cells_) {
        Vec2Int c = CellOf(key);
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x + 1), std::max(max.y, c.y + 1)};
    }
}

Vec2Int Tilemap::WorldToCell(Vec3 world) const {
    Vec3 local = transform().InverseTransformPoint(world);
    // Floor, because a bare cast rounds toward zero: with cellSize 1, local x = -0.25 belongs to
    // cell -1, not 0.
    return {static_cast<int>(std::floor(local.x / cellSize.x)), static_cast<int>(std::floor(local.y / cellSize.y))};
}

Vec3 Tilemap::CellToWorld(Vec2Int cell) const {
    return transform().TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, 0});
}

Vec3 Tilemap::GetCellCenterLocal(Vec2Int cell) const {
    return {(cell.x + 0.5f) * cellSize.x, (cell.y + 0.5f) * cellSize.y, 0};
}

Vec3 Tilemap::GetCellCenterWorld(Vec2Int cell) const { return transform().TransformPoint(GetCellCenterLocal(cell)); }

void Tilemap::Draw(RenderContext& ctx) {
    RefreshOrder();
    const Affine2& world = transform().localToWorld();
    Rect view = ctx.viewRect();
    for (uint64_t key : order_) {
        // The lookup needs no check, since RefreshOrder has just matched order_ to the map's keys.
        const Cell& cell = cells_.find(key)->second;
        if (!cell.tile || cell.tile->sprite.empty()) continue;
        SpriteDraw d;
        d.sprite = &cell.tile->sprite;
        // Applied right to left: the cell's own matrix acts about the cell centre, then the offset
        // to that centre, then the object's transform.
        d.world = world * Translation(GetCellCenterLocal(CellOf(key)).xy()) * cell.matrix;
        d.color = color * cell.color;
        if (!QuadWorldBounds(d.world, ctx.NaturalWorldSize(*d.sprite), d.sprite->pivot).Overlaps(view)) continue;
        ctx.DrawSprite(d);
    }
}

bool Tilemap::GetWorldBounds(Rect& out) const {
    if (boundsDirty_) {
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (auto& [key, cell] : cells_) {
            Vec2 size = cell.tile ? NaturalWorldSize(cell.tile->sprite) : Vec2{};
            Vec2 pivot = cell.tile && !cell.tile->sprite.empty() ? cell.tile->sprite.pivot : Vec2{0.5f, 0.5f};
            Rect r = QuadWorldBounds(Translation(GetCellCenterLocal(CellOf(key)).xy()) * cell.matrix, size, pivot);
            minX = std::min(minX, r.x), maxX = std::max(maxX, r.x + r.w);
            minY = std::min(minY, r.y), maxY = std::max(maxY, r.y + r.h);
        }
        localBounds_ = cells_.empty() ? Rect{} : Rect{minX, minY, maxX - minX, maxY - minY};
        boundsDirty_ = false;
    }
    if (cells_.empty()) return out = {}, true;
    // The zero pivot puts the quad's origin at the box's minimum corner. Under rotation this
    // encloses the rotated box, so it can be larger than the tiles need.
    out = QuadWorldBounds(transform().localToWorld() * Translation({localBounds_.x, localBounds_.y}),
                          {localBounds_.w, localBounds_.h}, {0, 0});
    return true;
}

}  // namespace kl
