// Sailing between seas in the real game: the bay's map opens the reef once the bay reaches 300 m, the boat sails
// there and back with Enter, and each sea keeps its own coins and depth (the sea left is saved before the next is
// loaded, also what was not yet saved).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "src/data/GameData.h"
#include "src/data/JsonRecord.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Main/MainView.h"
#include "src/view/Map/MapItem.h"
#include "src/view/Map/MapView.h"
#include "src/view/Unlock/UnlockView.h"

using namespace kelpline;

namespace {

class MapTravelTest : public GameLaunchTest<::testing::Test> {
protected:
    // Presses the hub's sea-map button, taps the marker of `area` and presses Enter (Go); returns once the new
    // sea's scene is entered.
    void SailTo(kl::Engine& engine, int area) {
        MainView* hub = MainView::Instance();
        ASSERT_NE(hub, nullptr);
        kl::Transform* button = hub->mainPanel->transform().Find("BtnMap");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << "the hub's map button is not shown";
        button->gameObject()->GetComponent<kl::Button>()->Click();
        engine.StepFixed(20);
        MapView* map = MapView::Instance();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->content->activeSelf());
        map->items[area]->ClickItem();
        ASSERT_TRUE(map->btnGo->gameObject()->activeInHierarchy()) << "the sea is not open to sail to";
        kl::InputScript::Parse("0 key_down Return\n1 key_up Return\n", "map").Play();
        const int entries = AreaManager::single().entries;
        for (int i = 0; i < 60 * 10 && AreaManager::single().entries == entries; ++i) engine.StepFixed();
        ASSERT_GT(AreaManager::single().entries, entries) << "no sea was entered";
        engine.StepFixed(60);
    }
    static DataMap SavedSea(int area) {
        auto r = DataCenter::instance().LoadFileDataChecked(GameData::MapFileName("local", area), true);
        EXPECT_EQ(r.status, SaveFileStatus::Ok) << "sea " << area;
        return FromJsonText<DataMap>(r.text).value_or(DataMap{});
    }
};

TEST_F(MapTravelTest, TheReefOpensAt300MAndEachSeaKeepsItsProgressThereAndBack) {
    kl::Engine engine;
    Launch(engine);
    GameData& data = GameData::single();
    data.SetMaxDepth(320);
    // As a trip's result closes: the sea map is announced, and its icon's landing opens the hub's map button.
    ASSERT_NE(UnlockView::Instance(), nullptr);
    UnlockView::Instance()->CheckUnlock();
    EXPECT_EQ(UnlockView::Instance()->ids,
              (std::vector<int>{UnlockView::Light, UnlockView::Sinker, UnlockView::SeaMap}));
    engine.StepFixed(60 * 9);
    data.AddMoney(1234);  // earned but not yet saved when the player sails
    const int bayCoins = data.Money();

    ASSERT_NO_FATAL_FAILURE(SailTo(engine, 1));
    EXPECT_EQ(AreaManager::single().CurrentArea, 1);
    EXPECT_EQ(ConfigInit::Instance().CurrentArea(), 1) << "the reef's tables";
    EXPECT_EQ(DataCenter::instance().GetInt(AreaManager::kAreaIndexKey, -1), 1) << "the next launch starts here";
    EXPECT_EQ(SavedSea(0).money, bayCoins) << "the bay was saved before the reef was loaded";
    EXPECT_EQ(SavedSea(0).maxDepth, 320);
    EXPECT_EQ(data.MaxDepth(), 0) << "the reef starts from its own record";
    ASSERT_NE(data.GetMap(1), nullptr);

    data.AddMoney(77);
    data.SetMaxDepth(45);
    const int reefCoins = data.Money();
    ASSERT_NO_FATAL_FAILURE(SailTo(engine, 0));
    EXPECT_EQ(AreaManager::single().CurrentArea, 0);
    EXPECT_EQ(data.Money(), bayCoins) << "back in the bay with the bay's coins";
    EXPECT_EQ(data.MaxDepth(), 320);
    EXPECT_EQ(SavedSea(1).money, reefCoins);
    EXPECT_EQ(SavedSea(1).maxDepth, 45);
    EXPECT_EQ(data.GetMap(1)->maxDepth, 45) << "the account keeps each sea's best depth";
}

}  // namespace
