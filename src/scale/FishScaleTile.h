#pragma once
// The tile of scale and barnacle tilemaps. Placing it makes the cell's tile object: a child of the tilemap at the
// cell centre, scaled to the cell, with a unit trigger box and a FishTileItem of the tile's kind; the object is
// listed on the tilemap's FishScalesTilemap when the map has one.
#include "engine/render/Tilemap.h"
#include "src/scale/FishTileItem.h"

namespace kelpline {

class FishScaleTile : public kl::Tile {
public:
    FishScaleTile(kl::Sprite sprite, FishTileItem::FishType kind) : kl::Tile(std::move(sprite)), kind(kind) {}
    FishTileItem::FishType kind;
    float colliderSize = 0.9f;  // of the cell, so a knife touches the tiles it really covers
    void OnPlaced(kl::Tilemap& map, kl::Vec2Int cell) override;
};

}  // namespace kelpline
