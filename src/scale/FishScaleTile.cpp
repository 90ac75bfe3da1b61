/*
 * Builds the trigger object behind a placed tile and links it to the map's list. The object takes
 * the cell size as its scale, so colliderSize is a fraction of the cell: 0.9 in a cell 0.5 wide
 * gives a trigger 0.45 wide. The collider is handed to the FishTileItem, whose Start turns it off
 * until the tile wakes.
 */
#include "src/scale/FishScaleTile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/scale/FishScalesTilemap.h"

namespace kelpline {

using namespace kl;

void FishScaleTile::OnPlaced(Tilemap& map, Vec2Int cell) {
    GameObject* go = GameObject::Create("tile", &map.transform());
    go->layer = map.gameObject()->layer;
    go->transform().SetLocalPosition(map.GetCellCenterLocal(cell));
    go->transform().SetLocalScale({map.cellSize.x, map.cellSize.y, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({colliderSize, colliderSize});
    box->SetTrigger(true);
    auto* item = go->AddComponent<FishTileItem>();
    item->fishType = kind;
    item->myCollider = box;
    item->cell = cell;
    if (auto* owner = map.GetComponent<FishScalesTilemap>()) owner->tileObjects.emplace_back(go);
}

}  // namespace kelpline
