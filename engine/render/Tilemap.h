#pragma once
// A grid of cells on the object's local plane. Cell (x, y) spans [x, x+1) × [y, y+1) times cellSize from the
// object's origin; its tile's sprite is drawn at the cell centre at its natural size, through the cell's own
// transform (offset, rotation, scale) and tinted by the cell colour × the tilemap colour.
// Tiles are shared (std::shared_ptr); a game tile type may derive from Tile to react when placed or removed.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace kl {

struct Vec2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vec2Int&) const = default;
};

class Tilemap;

class Tile {
public:
    Tile() = default;
    explicit Tile(Sprite sprite, Color color = Color::White()) : sprite(std::move(sprite)), color(color) {}
    virtual ~Tile() = default;
    Sprite sprite;
    Color color = Color::White();  // the colour a cell gets when the tile is set
    virtual void OnPlaced(Tilemap& /*map*/, Vec2Int /*cell*/) {}
    virtual void OnRemoved(Tilemap& /*map*/, Vec2Int /*cell*/) {}
};

class Tilemap : public Renderable {
public:
    Vec2 cellSize{1, 1};
    Color color = Color::White();

    // Sets or (with nullptr) removes the tile of a cell; the cell colour becomes the tile's, its transform
    // the identity.
    void SetTile(Vec2Int cell, std::shared_ptr<Tile> tile);
    std::shared_ptr<Tile> GetTile(Vec2Int cell) const;
    bool HasTile(Vec2Int cell) const;
    // No effect on an empty cell.
    void SetColor(Vec2Int cell, Color c);
    Color GetColor(Vec2Int cell) const;  // white for an empty cell
    void SetTransformMatrix(Vec2Int cell, const Affine2& m);
    Affine2 GetTransformMatrix(Vec2Int cell) const;
    void ClearAllTiles();
    int tileCount() const { return static_cast<int>(cells_.size()); }
    // Every cell that holds a tile, in a stable order (y, then x).
    std::vector<Vec2Int> OccupiedCells() const;
    // Smallest cell rectangle holding every tile: min (inclusive) and max (exclusive); zero size when empty.
    void GetCellBounds(Vec2Int& min, Vec2Int& max) const;

    Vec2Int WorldToCell(Vec3 world) const;
    Vec3 CellToWorld(Vec2Int cell) const;  // the cell's origin corner
    Vec3 GetCellCenterWorld(Vec2Int cell) const;
    Vec3 GetCellCenterLocal(Vec2Int cell) const;

    void Draw(RenderContext& ctx) override;
    bool GetWorldBounds(Rect& out) const override;

private:
    struct Cell {
        std::shared_ptr<Tile> tile;
        Color color = Color::White();
        Affine2 matrix{};
    };
    static uint64_t KeyOf(Vec2Int c) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(c.y)) << 32) | static_cast<uint32_t>(c.x);
    }
    static Vec2Int CellOf(uint64_t k) {
        return {static_cast<int32_t>(static_cast<uint32_t>(k)), static_cast<int32_t>(static_cast<uint32_t>(k >> 32))};
    }
    void Changed();
    void RefreshOrder() const;
    std::unordered_map<uint64_t, Cell> cells_;
    mutable std::vector<uint64_t> order_;  // draw order, rebuilt after changes
    mutable bool orderDirty_ = true;
    mutable bool boundsDirty_ = true;
    mutable Rect localBounds_{};
};

}  // namespace kl
