// The bench in the real game scene: launched headless on the real content and tables, a save with three fish,
// Space at the bench, the knife dragged over every fish with the mouse, Enter for the next one and for the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeWord.h"
#include "src/view/Main/MainView.h"
#include "src/view/Scrape/ScrapeView.h"

using namespace kelpline;

namespace {

// Adds a fixed seed, a shutdown helper and mouse input to the launch fixture. The test body
// decides when an engine starts and ends, because it needs several runs in a row.
class ScrapePlaythroughTest : public GameLaunchTest<::testing::Test> {
protected:
    // Set in the constructor, which gtest runs before SetUp and the test body, so the value is
    // there before the first Launch.
    ScrapePlaythroughTest() { seed = 20241230; }
    void Quit() { kelpline::GameDefinition().shutdown(); }
    static void Mouse(kl::InputEventType type, kl::Vec2 at) { kl::Input::QueueEvent({.type = type, .position = at}); }
    // Drags the knife along every row of the current model's scales, left to right, slower than the knife's speed.
    static void ScrapeEveryRow(kl::Engine& engine, ScrapeView& view) {
        // A failed assertion in here returns from this helper alone; the test body then goes on to
        // its own count of popped tiles.
        ScrapeItem* model = view.nowFishObj.Get();
        ASSERT_NE(model, nullptr);
        kl::Tilemap& map = *model->fishScalesTilemap->tilemap;
        kl::Camera& cam = *view.scrapeWord->scrapeCamera;
        // Each row's extent, taken before the sweeps: a pass also pops scales of the rows next to it.
        struct Row {
            // The extremes start inverted, so the first cell of a row replaces both: a cell at x =
            // 2 gives minX = 2 and maxX = 2.
            float minX = 1e9f, maxX = -1e9f, y = 0;
        };
        // Keyed by cell y, so the sweeps run in ascending row order whatever order the occupied
        // cells come in.
        std::map<int, Row> rows;
        for (kl::Vec2Int c : map.OccupiedCells()) {
            kl::Vec3 p = map.GetCellCenterWorld(c);
            Row& r = rows[c.y];
            r.minX = std::min(r.minX, p.x);
            r.maxX = std::max(r.maxX, p.x);
            r.y = p.y;
        }
        // Turns a world point into mouse coordinates by flipping y against the output height: with
        // a height of 1080, a screen y of 300 becomes 780.
        auto screen = [&](kl::Vec3 w) {
            kl::Vec3 s = cam.WorldToScreenPoint(w);
            return kl::Vec2{s.x, kl::Camera::OutputSize().y - s.y};
        };
        for (const auto& [y, row] : rows) {
            // The stroke begins and ends 1.2 world units outside the outermost cell centres, so
            // the end scales are crossed rather than merely touched.
            kl::Vec2 a = screen({row.minX - 1.2f, row.y, 0}), b = screen({row.maxX + 1.2f, row.y, 0});
            Mouse(kl::InputEventType::MouseMove, a);
            // The knife gets 15 steps to reach the start of the row before the button goes down;
            // otherwise the stroke could begin on the way from the previous row.
            engine.StepFixed(15);
            Mouse(kl::InputEventType::MouseButtonDown, a);
            engine.StepFixed();
            // About 20 pixels per step: 410 pixels give 20 moves of 20.5. The lower bound of 1
            // keeps a very short row from dividing by zero below.
            const int steps = std::max(1, static_cast<int>((b.x - a.x) / 20.0f));
            for (int i = 1; i <= steps; ++i) {
                // The float product comes before the division by steps, so nothing is truncated,
                // and the last move, i == steps, lands on b.x.
                Mouse(kl::InputEventType::MouseMove, {a.x + (b.x - a.x) * i / steps, a.y});
                engine.StepFixed();
            }
            Mouse(kl::InputEventType::MouseButtonUp, b);
            engine.StepFixed();
        }
    }
};

// Three engine runs share one save: the first puts the fish in, the second scrapes them, the third
// reads back what was kept. The ids chosen in the first run outlive its engine because the final
// checks need them.
TEST_F(ScrapePlaythroughTest, ThreeFishScrapedAtTheBenchAreMeatAfterARestart) {
    std::vector<int> ids;
    {
        kl::Engine engine;
        Launch(engine);
        for (const auto& [id, record] : ConfigInit::Instance().FishConfigs())
            if (record.type == static_cast<int>(GameConfig::FishType::Fish) && record.rarity == 0) ids.push_back(id);
        // Sorting makes the choice independent of the table's iteration order, and the meat list
        // is later compared with these ids index by index.
        std::sort(ids.begin(), ids.end());
        ASSERT_GE(ids.size(), 3u);
        ids.resize(3);
        for (int id : ids) GameData::single().AddFish(id, false);
        // The next run asserts a count of three fish, so a failed save has to stop the test here.
        ASSERT_TRUE(GameData::single().SaveData());
        Quit();
    }
    Fresh();
    {
        kl::Engine engine;
        Launch(engine);
        ASSERT_EQ(GameData::single().FishCount(), 3);
        ASSERT_EQ(PlayerMove::Instance()->station, Station::Bench);
        Keys(engine, "0 key_down Space\n1 key_up Space\n", 3);
        ScrapeView* view = ScrapeView::Instance();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsOpen()) << "Space at the bench did not open the scraping screen";
        EXPECT_FALSE(MainView::Instance()->IsShow());
        for (int n = 0; n < 3; ++n) {
            engine.StepFixed(80);  // the model comes in and its scales wake
            // The list shrinks by one per finished fish: 3, 2, then 1 entries at the start of the
            // rounds.
            ASSERT_EQ(view->fishItems.size(), static_cast<size_t>(3 - n));
            ScrapeEveryRow(engine, *view);
            EXPECT_EQ(view->poppedTiles(), view->tileCount()) << "fish " << n;
            Keys(engine, "0 key_down Return\n1 key_up Return\n", 3);
        }
        EXPECT_FALSE(view->IsOpen()) << "Enter on the last fish did not complete";
        EXPECT_TRUE(MainView::Instance()->IsShow());
        // This run makes no SaveData call of its own, so the meat found after the restart must
        // have been written by the game's own flow.
        EXPECT_EQ(GameData::single().FishCount(), 0);
        Quit();
    }
    Fresh();
    kl::Engine engine;
    Launch(engine);
    EXPECT_EQ(GameData::single().FishCount(), 0);
    const auto& meat = GameData::single().FishMeats();
    ASSERT_EQ(meat.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(meat[i].id, ids[i]);
        EXPECT_EQ(meat[i].value, ConfigInit::Instance().GetFishConfigData(ids[i])->scaleCount);  // all scraped off
    }
    auto& perfects = GameData::single().Prefect();
    // Membership is enough here; unlike the meat, the order of these entries is not checked.
    for (int id : ids) EXPECT_NE(std::find(perfects.begin(), perfects.end(), id), perfects.end());
    Quit();
}

}  // namespace
