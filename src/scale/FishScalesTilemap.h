#pragma once
// The scrapeable surface of a model: a tilemap of scales or barnacles, one tile object (a trigger with a
// FishTileItem) per tile. On Start it counts its tiles, gives every cell a small colour variation (±0.2 on red,
// green and blue around the colour the cell was given when the model was built) and, with randRotation, a turn
// of −60…60 degrees, then tells the host how many tiles there are.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/Tilemap.h"

namespace kelpline {

class FishScalesTilemap : public kl::Component {
public:
    enum class FishType { Scale = 0, Barnacle = 1 };
    static constexpr kl::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr float kMaxTurnDegrees = 60;

    kl::Tilemap* tilemap = nullptr;
    int count = 0;
    bool randRotation = false;
    FishType fishType = FishType::Scale;
    std::shared_ptr<const kl::Prefab> breakEffectPrefab;  // pooled
    std::shared_ptr<kl::Tile> breakTile;                  // shown in place of a torn barnacle
    float colorVariationRange = 0.2f;
    std::vector<kl::Handle<kl::GameObject>> tileObjects;  // made as the tiles were placed

    // type ≠ 0: the cell shows breakTile, coloured white; type 0: the cell turns red.
    void SetBroken(kl::Vec3 world, int type);
    void SetColor(kl::Vec3 world, kl::Color color);
    // The cell's own colour (as set up at Start) times `shade`; a cell the map does not know keeps white.
    void ShadeCell(kl::Vec3 world, kl::Color shade);
    // Removes the tile of the cell.
    void HideTitle(kl::Vec3 world);
    // A pooled break effect at (x, y, 0).
    void DoBreakEffect(kl::Vec3 position);
    // Hides every tile object.
    void RemoveChild();

    void Awake() override;
    void Start() override;

private:
    static uint64_t Key(kl::Vec2Int c) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(c.y)) << 32) | static_cast<uint32_t>(c.x);
    }
    std::unordered_map<uint64_t, kl::Color> ownColors_;
};

}  // namespace kelpline
