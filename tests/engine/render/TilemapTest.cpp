/*
 * Checks a Tilemap with half-unit cells: how cells and world points convert into each other, what
 * is stored per cell, and how the cells draw. The fixture builds one map on its own object before
 * each test. One tile instance may fill several cells, so colour and transform are set on the map
 * by cell, while placing and removing is reported back to the shared tile. The drawing test
 * renders a frame and samples it at world positions.
 */
#include "engine/render/RenderFixture.h"
#include "engine/render/Tilemap.h"

namespace kl::test {
namespace {

class CountingTile : public Tile {
public:
    using Tile::Tile;
    // One log for every cell this instance fills, in call order, so a test can check removal and
    // placing against each other.
    std::vector<std::string> events;
    void OnPlaced(Tilemap&, Vec2Int c) override {
        events.push_back("placed " + std::to_string(c.x) + "," + std::to_string(c.y));
    }
    void OnRemoved(Tilemap&, Vec2Int c) override {
        events.push_back("removed " + std::to_string(c.x) + "," + std::to_string(c.y));
    }
};

class TilemapTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        auto* go = GameObject::Create("map");
        map = go->AddComponent<Tilemap>();
        map->cellSize = {0.5f, 0.5f};
    }
    Tilemap* map = nullptr;
};

TEST_F(TilemapTest, WorldAndCellConversionsFollowTheTransform) {
    map->transform().SetPosition({10, -2, 0});
    map->transform().SetRotationZ(90);
    map->transform().SetLocalScale({2, 2, 1});
    struct Case {
        Vec2Int cell;
    };
    for (Vec2Int cell : {Vec2Int{0, 0}, Vec2Int{3, -2}, Vec2Int{-5, 7}}) {
        Vec3 centre = map->GetCellCenterWorld(cell);
        EXPECT_EQ(map->WorldToCell(centre), cell);
        // Cell centres are one cell apart in world units (cell 0.5 × scale 2), turned by 90°.
        Vec3 next = map->GetCellCenterWorld({cell.x + 1, cell.y});
        EXPECT_NEAR(next.x - centre.x, 0, 1e-4f);
        EXPECT_NEAR(next.y - centre.y, 1, 1e-4f);
    }
    // Negative coordinates floor rather than truncate toward zero.
    map->transform().SetPosition({0, 0, 0});
    map->transform().SetRotationZ(0);
    map->transform().SetLocalScale({1, 1, 1});
    // Worked: -0.1 / 0.5 = -0.2 floors to -1, and -0.6 / 0.5 = -1.2 floors to -2.
    EXPECT_EQ(map->WorldToCell({-0.1f, -0.6f, 0}), (Vec2Int{-1, -2}));
    // A cell owns its lower edge: 0.49 / 0.5 = 0.98 is still cell 0, while 0.5 / 0.5 = 1 already
    // belongs to cell 1.
    EXPECT_EQ(map->WorldToCell({0.49f, 0.5f, 0}), (Vec2Int{0, 1}));
}

TEST_F(TilemapTest, TilesColoursAndCallbacks) {
    auto tile = std::make_shared<CountingTile>(Sprite(RenderData("scale.svg")), Color(0.5f, 0.5f, 0.5f));
    map->SetTile({1, 2}, tile);
    map->SetTile({-3, 0}, tile);
    EXPECT_TRUE(map->HasTile({1, 2}));
    EXPECT_FALSE(map->HasTile({2, 1}));
    EXPECT_EQ(map->GetTile({1, 2}), tile);
    EXPECT_EQ(map->GetColor({1, 2}), Color(0.5f, 0.5f, 0.5f));  // starts with the tile's colour
    map->SetColor({1, 2}, Color::Red());
    map->SetColor({9, 9}, Color::Red());  // empty cell: ignored
    EXPECT_EQ(map->GetColor({1, 2}), Color::Red());
    EXPECT_FALSE(map->HasTile({9, 9}));

    Vec2Int min, max;
    map->GetCellBounds(min, max);
    EXPECT_EQ(min, (Vec2Int{-3, 0}));
    // The maximum is exclusive, one past the largest occupied cell: x 1 + 1 = 2, y 2 + 1 = 3.
    EXPECT_EQ(max, (Vec2Int{2, 3}));
    // Not the order of placing, as (1, 2) was set first.
    EXPECT_EQ(map->OccupiedCells(), (std::vector<Vec2Int>{{-3, 0}, {1, 2}}));

    map->SetTile({1, 2}, nullptr);
    EXPECT_FALSE(map->HasTile({1, 2}));
    map->SetTile({-3, 0}, tile);  // replacing removes the old one first
    EXPECT_EQ(tile->events,
              (std::vector<std::string>{"placed 1,2", "placed -3,0", "removed 1,2", "removed -3,0", "placed -3,0"}));
    map->ClearAllTiles();
    EXPECT_EQ(map->tileCount(), 0);
}

TEST_F(TilemapTest, CellsDrawWithTheirColourAndTransformAndBoundsCoverThem) {
    auto tile = std::make_shared<Tile>(Sprite(RenderData("quad.svg"), 200));  // 0.5 units, one cell
    map->SetTile({0, 0}, tile);
    map->SetTile({4, 0}, tile);
    map->SetColor({4, 0}, Color(0, 1, 0));
    map->SetTransformMatrix({0, 0}, Affine2::TRS({}, 180, {4, 4}));  // 2 units across, upside down
    Image img = Frame();
    // Cell (0, 0) centre (0.25, 0.25): turned 180°, its top-left shows the white quadrant.
    EXPECT_TRUE(Near(At(img, *camera, {0.25f - 0.5f, 0.25f + 0.5f}), Color(1, 1, 1)));
    EXPECT_TRUE(Near(At(img, *camera, {0.25f + 0.5f, 0.25f - 0.5f}), Color(1, 0, 0)));
    // Cell (4, 0), tinted green: the white quadrant turns green, the red one black.
    EXPECT_TRUE(Near(At(img, *camera, {2.25f + 0.12f, 0.25f - 0.12f}), Color(0, 1, 0)));
    // The tint multiplies channel by channel: red (1, 0, 0) times green (0, 1, 0) leaves nothing.
    EXPECT_TRUE(Near(At(img, *camera, {2.25f - 0.12f, 0.25f + 0.12f}), Color(0, 0, 0)));
    Rect b;
    ASSERT_TRUE(map->GetWorldBounds(b));
    // The enlarged cell reaches 1 unit left of its centre at 0.25, beyond its own grid square; on
    // the right, cell 4 ends at 5 × 0.5 = 2.5.
    EXPECT_NEAR(b.x, 0.25f - 1, 1e-3f);
    EXPECT_NEAR(b.x + b.w, 2.5f, 1e-3f);
}

}  // namespace
}  // namespace kl::test
