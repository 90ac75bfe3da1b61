// Pictures of the mission menu's two tabs, opened with the hub's Missions button, and of the tutorial's first panel,
// at both phone sizes in English and in Chinese, for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "src/data/GameData.h"
#include "src/game/GameStatus.h"
#include "src/game/KelplineGame.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/PhoneShot.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/DailyMissions/AdsCountView.h"
#include "src/view/DailyMissions/DailyMissionBox.h"
#include "src/view/DailyMissions/DailyMissionsView.h"
#include "src/view/DailyMissions/MissionMenuView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Tourist/TouristView.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

// Each test runs once per PhoneShot, which carries a screen size and a language, and launches the
// whole game on a headless device of that size.
class MissionScreenshotTest : public GameLaunchTest<::testing::TestWithParam<PhoneShot>> {
protected:
    // Ends each picture's file name with the shot's own suffix, so that pictures of the same
    // screen can be told apart by shot.
    std::string Suffix() const { return GetParam().Suffix() + ".png"; }
};

}  // namespace

// Puts progress into the game data first, then opens the menu by the hub's button as a player
// would, and takes the daily tab before the advertisement tab.
TEST_P(MissionScreenshotTest, TheMissionMenuRendersAtPhoneSizes) {
    const PhoneShot shot = GetParam();
    // Set before Launch, so the game already starts in the shot's language.
    DataCenter::instance().SetString("LanguageName", shot.language);
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
    Launch(engine);
    GameData& data = GameData::single();
    data.SetMaxDepth(450);  // missions unlock at 400 m
    // Setting the depth is followed by a hub refresh before the lock is read; 450 is past the 400
    // m that missions need.
    MainView::Instance()->RefreshUI();
    ASSERT_FALSE(GameStatus::Instance()->taskLocked);
    data.UpdateMissionProgress(1, 12);
    data.UpdateMissionProgress(4, 3);
    data.UpdateMissionProgress(0, 1);
    data.AddActivityPoint(30);
    // Chest 0 has to be opened already for the later click to show its reward panel; a click on an
    // unlocked, unopened chest would pay its diamonds instead.
    data.SetMissionBoxOpened(0);
    data.UpdateTotalAdsCount(7);
    // Marks milestone 0 as claimed, so the advertisement tab has a collected entry to show, placed
    // below the others.
    data.SetAdsCountFlags(0);
    engine.StepFixed();
    ASSERT_TRUE(MainView::Instance()->btnTask->activeInHierarchy());
    EXPECT_TRUE(MainView::Instance()->missionRedPoint->activeSelf()) << "a finished mission waits: the hub's dot";
    MainView::Instance()->btnTask->GetComponent<kl::Button>()->Click();
    MissionMenuView* menu = MissionMenuView::Instance();
    ASSERT_NE(menu, nullptr);
    // One second at 60 steps a second, longer than the 0.8 s the progress bars take to reach their
    // values.
    engine.StepFixed(60);
    ASSERT_TRUE(menu->content->activeSelf()) << "the hub's Missions button opens the menu";
    menu->dailyMissionsView->boxs[0]->Click();  // the opened chest's reward panel
    engine.StepFixed(20);
    TakePicture(engine, *device, "kelpline_missions_daily_" + Suffix());
    menu->ClickTab(1);
    engine.StepFixed(40);
    TakePicture(engine, *device, "kelpline_missions_ads_" + Suffix());
    kelpline::GameDefinition().shutdown();
}

TEST_P(MissionScreenshotTest, TheTutorialsFirstPanelRendersAtPhoneSizes) {
    const PhoneShot shot = GetParam();
    DataCenter::instance().SetString("LanguageName", shot.language);
    // Both switches must be on before Launch, because panel 0 is expected as soon as it returns,
    // with no step in between.
    tutorial = true;
    TouristView::runs = true;
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
    Launch(engine);
    ASSERT_EQ(TouristView::Instance()->shownStep(), 0);
    engine.StepFixed(20);
    TakePicture(engine, *device, "kelpline_tutorial_cast_" + Suffix());
    // The upgrade part's first panel, pointing at the hub's Shop button.
    TouristView::Instance()->Hide();
    // The upgrade part needs more than TouristView::kUpgradeMoney coins; 20 on a fresh save is
    // enough.
    GameData::single().AddMoney(20);
    // A false result would mean the part did not start, and the picture would show the hub without
    // its panel.
    ASSERT_TRUE(TouristView::Instance()->CheckUpgrade());
    engine.StepFixed(20);
    TakePicture(engine, *device, "kelpline_tutorial_shop_" + Suffix());
}

TEST_P(MissionScreenshotTest, TheTutorialsScrapingPanelRendersOverTheScrapingScreen) {
    const PhoneShot shot = GetParam();
    DataCenter::instance().SetString("LanguageName", shot.language);
    tutorial = true;
    TouristView::runs = true;
    kl::Engine engine;
    auto device = kl::RenderDevice::CreateHeadless(shot.width, shot.height);
    Launch(engine);
    TouristView& tutor = *TouristView::Instance();
    // A fresh save opens on the cast part, so that is put away before the scraping part is asked
    // for.
    tutor.Hide();
    GameData::single().AddFish(11001, false);  // back from the first trip with a fish
    ASSERT_TRUE(tutor.CheckScaleFish());
    engine.StepFixed(40);
    ASSERT_EQ(tutor.shownStep(), 3);
    // The method's number runs one ahead of shownStep, which counts from 0: ClickStep4 presses the
    // button of panel 3, which opens the scraping screen.
    tutor.ClickStep4();
    // Panel 4 comes up some time after the scraping screen opens, so about 1.3 s pass before it is
    // checked and pictured.
    engine.StepFixed(80);
    ASSERT_EQ(tutor.shownStep(), 4);
    TakePicture(engine, *device, "kelpline_tutorial_scrape_" + Suffix());
}

// A shot added to PhoneShots() reaches all three tests and so gives five more pictures: two of the
// menu, two from the first tutorial test and one of scraping.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, MissionScreenshotTest, PhoneShots());
