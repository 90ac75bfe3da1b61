// A new player's first session in the real game, played through taps and keys on the fixed time step: the
// tutorial from the first cast to the first knife, more trips, the bench and the customers, the shop, the bait
// that comes back by the clock and for advertisements, a mission claimed, the aquarium and back, the sea map to the
// reef and back, every hub screen, a change of language and of sound, and a restart that must bring all of it
// back. Pictures of the important moments go to KELPLINE_SHOT_DIR when it is set, at both phone sizes and in both
// languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/csv/LogCapture.h"
#include "src/csv/MissionType.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/AquariumLogic.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/CustomerManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameStatus.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/LocalInit.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/playthrough/GameQueries.h"
#include "src/playthrough/KnifeSweeps.h"
#include "src/playthrough/PhoneShot.h"
#include "src/scale/ScrapeWord.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Aquarium/AquariumView.h"
#include "src/view/Aquarium/CardEgg.h"
#include "src/view/Bait/BaitRecover.h"
#include "src/view/Bait/BaitView.h"
#include "src/view/DailyMissions/DailyMissionEntry.h"
#include "src/view/DailyMissions/DailyMissionsView.h"
#include "src/view/DailyMissions/MissionMenuView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Map/MapItem.h"
#include "src/view/Map/MapView.h"
#include "src/view/Result/ResultView.h"
#include "src/view/Reward/CoinRewardView.h"
#include "src/view/Scrape/ScrapeView.h"
#include "src/view/Setting/SettingView.h"
#include "src/view/Shop/ShopView.h"
#include "src/view/Tourist/TouristView.h"
#include "src/view/Unlock/UnlockView.h"
#include "src/view/ViewStack.h"

using namespace kelpline;
using namespace kelpline::test;

namespace {

// Run at each phone size, starting in either language; the session switches to the other one.
class NewPlayerSessionTest : public GameLaunchTest<::testing::TestWithParam<PhoneShot>> {
protected:
    NewPlayerSessionTest() { tutorial = true; }

    void SetUp() override {
        GameLaunchTest::SetUp();
        const PhoneShot s = GetParam();
        tag = s.Suffix();
        device = kl::RenderDevice::CreateHeadless(s.width, s.height);
    }
    void TearDown() override {
        AdsBridge::editorMode = false;
        GameLaunchTest::TearDown();
    }

    static bool StepUntil(kl::Engine& engine, const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine.StepFixed();
        return done();
    }
    static void Mouse(kl::InputEventType type, kl::Vec2 at) {
        kl::Input::QueueEvent({type, kl::KeyCode::None, 0, 0, at});
    }
    // A tap on the middle of a UI element, in screen pixels, as a finger gives it: whatever lies on top gets it.
    // A frame is drawn first: the layout and what the pointer can hit come from the last drawn frame.
    void TapUi(kl::Engine& engine, kl::GameObject* go, int frames = 30) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name << " is not shown";
        auto* rt = go->GetComponent<kl::RectTransform>();
        ASSERT_NE(rt, nullptr);
        kl::Canvas* canvas = rt->canvas();
        ASSERT_NE(canvas, nullptr);
        {
            kl::RenderSystem render(engine, *device);
            engine.StepFixed();
        }
        kl::Rect r = rt->rect();
        kl::Vec2 at = canvas->CanvasToScreen(rt->CanvasMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
        Mouse(kl::InputEventType::MouseMove, at);
        engine.StepFixed();
        Mouse(kl::InputEventType::MouseButtonDown, at);
        engine.StepFixed();
        Mouse(kl::InputEventType::MouseButtonUp, at);
        engine.StepFixed(frames);
    }
    void TapNamed(kl::Engine& engine, const std::string& name, int frames = 30) {
        SCOPED_TRACE(name);
        TapUi(engine, FindInScene(engine, name), frames);
    }
    // Pictures are taken only when KELPLINE_SHOT_DIR names a folder: each is two software-drawn frames, which
    // under the sanitizers would take the session past its time limit.
    void Picture(kl::Engine& engine, const std::string& moment) {
        const char* env = std::getenv("KELPLINE_SHOT_DIR");
        if (!env || !*env) return;
        TakePicture(engine, *device, "kelpline_session_" + moment + "_" + tag + ".png");
    }

    // Waits for the trip to end by itself (the line paid out and reeled in), then closes its result with Enter.
    void FinishTrip(kl::Engine& engine, const std::string& moment) {
        ASSERT_TRUE(StepUntil(
            engine, [] { return !GameStatus::Instance()->isFishing; }, 60))
            << "the trip never ended";
        ResultView* result = ResultView::Instance();
        ASSERT_TRUE(StepUntil(
            engine, [result] { return result->listingDone(); }, 4));
        if (!moment.empty()) Picture(engine, moment);
        Press(engine, "Return", 40);
        EXPECT_FALSE(result->content->activeSelf()) << "Enter did not close the result";
    }
    // From the deck: walk to the rod with the keys and cast with Space.
    void Trip(kl::Engine& engine, const std::string& moment = "") {
        Walk(engine, "A");
        ASSERT_EQ(PlayerMove::Instance()->station, Station::Rod);
        Press(engine, "Space");
        ASSERT_TRUE(GameStatus::Instance()->isFishing) << "Space at the rod did not cast";
        FinishTrip(engine, moment);
    }

    std::unique_ptr<kl::RenderDevice> device;
    std::string tag;
};

TEST_P(NewPlayerSessionTest, AFirstSessionFromTheTutorialToARestart) {
    const PhoneShot session = GetParam();
    DataCenter::instance().SetString("LanguageName", session.language);
    const bool startsChinese = std::string(session.language) != "English";
    // A fixed local noon while the festival runs: the session crosses no daily reset (04:00) and no midnight.
    std::chrono::system_clock::time_point start;
    struct {
        int money, knife, rod, depth, points, eggs, bait;
    } saved{};
    int baitLeft = 0;
    LogCapture log;
    {
        kl::Engine engine;
        start = *engine.wallClock().FromLocal({2027, 3, 14, 12, 0, 0});
        engine.wallClock().SetNow(start);
        ASSERT_NO_FATAL_FAILURE(Launch(engine));
        GameData& data = GameData::single();
        TouristView& tutorial = *TouristView::Instance();

        // The tutorial's cast: panel 0 at the rod, Enter casts, two panels on the way down.
        ASSERT_EQ(tutorial.shownStep(), 0);
        Picture(engine, "01_tutorial_cast");
        Press(engine, "Return");
        ASSERT_TRUE(GameStatus::Instance()->isFishing);
        // The customer's plate waits on the deck: during the trip it would sit under the depth gauge.
        kl::GameObject* customerPlate = MainView::Instance()->customerLabel.Get();
        ASSERT_NE(customerPlate, nullptr);
        EXPECT_FALSE(customerPlate->activeSelf());
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 1; }, 30));
        Press(engine, "Return");
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 2; }, 30));
        Picture(engine, "02_tutorial_steer");
        Press(engine, "Return");
        ASSERT_NO_FATAL_FAILURE(FinishTrip(engine, "03_first_result"));
        ASSERT_GE(data.FishCount(), 1) << "the tutorial's trip caught nothing";
        EXPECT_TRUE(customerPlate->activeSelf()) << "back on the deck";

        // The bench: panel 3 walks there, Enter opens the scraping screen, panel 4 over it; the player scrapes.
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 3; }, 3));
        Picture(engine, "04_tutorial_bench");
        Press(engine, "Return");
        ScrapeView* scrape = ScrapeView::Instance();
        ASSERT_TRUE(scrape && scrape->IsOpen());
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 4; }, 3));
        Press(engine, "Return");
        engine.StepFixed(60);
        ASSERT_NE(scrape->nowFishObj.Get(), nullptr);
        EXPECT_GT(kelpline::test::SweepTiles(engine, *scrape->scrapeWord->scrapeCamera, *scrape->nowFishObj.Get(), 1),
                  0);
        Picture(engine, "05_scraped");
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 5; }, 5))
            << "no panel after the first scrape";
        Press(engine, "Return");
        // Panel 6 at the feeding spot: Enter feeds; panel 7 closes the part.
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 6; }, 5));
        Picture(engine, "06_tutorial_feed");
        Press(engine, "Return");
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 7; }, 5));
        Press(engine, "Return");
        EXPECT_EQ(tutorial.shownStep(), -1);

        // More trips until the first customer pays; every catch scraped and fed.
        CoinRewardView* pay = CoinRewardView::Instance();
        for (int round = 0; round < 8 && (data.Money() <= TouristView::kUpgradeMoney || pay->pending()); ++round) {
            SCOPED_TRACE(round);
            if (pay->pending()) {
                Picture(engine, "07_customer_pays");
                Press(engine, "Return", 40);
                continue;
            }
            if (data.FishCount() == 0 && data.FishMeatCount() == 0) {
                ASSERT_NO_FATAL_FAILURE(Trip(engine, round == 0 ? "07_second_result" : ""));
                continue;
            }
            if (data.FishCount() > 0) {
                PlayerMove* player = PlayerMove::Instance();
                Tap(engine, player->colliderScrape->position() + kl::Vec3{0, 0.8f, 0});
                engine.StepFixed(40);
                ASSERT_TRUE(scrape->IsOpen()) << "a tap on the bench did not open the scraping screen";
                while (scrape->nowFishObj.Get()) {
                    engine.StepFixed(60);
                    kelpline::test::SweepTiles(engine, *scrape->scrapeWord->scrapeCamera, *scrape->nowFishObj.Get(), 1);
                    Press(engine, data.FishCount() > 0 ? "Return" : "Escape", 30);
                }
                engine.StepFixed(60);
                ASSERT_FALSE(scrape->IsOpen());
            }
            Keys(engine, "0 key_down D\n40 key_up D\n", 45);
            Keys(engine, "0 key_down D\n40 key_up D\n", 45);
            ASSERT_EQ(PlayerMove::Instance()->station, Station::FeedingSpot);
            CustomerManager& queue = *CustomerManager::Instance();
            for (int piece = 0; piece < 12 && data.FishMeatCount() > 0 && !pay->pending(); ++piece) {
                StepUntil(
                    engine, [&] { return !queue.isBusy; }, 4);
                Press(engine, "Space", 120);
            }
        }
        ASSERT_GT(data.Money(), TouristView::kUpgradeMoney) << "the customers paid too little for the first knife";

        // The tutorial's last part: the shop, the knife bought, the last panel.
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 8; }, 3))
            << "no upgrade part after the payment";
        Picture(engine, "08_tutorial_upgrade");
        Press(engine, "Return");
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 9; }, 3));
        Picture(engine, "09_tutorial_shop");
        Press(engine, "Return");
        ASSERT_TRUE(StepUntil(
            engine, [&] { return tutorial.shownStep() == 10; }, 3));
        EXPECT_EQ(data.KnifeLevel(), 2) << "panel 9 bought nothing";
        Press(engine, "Return");
        EXPECT_EQ(tutorial.shownStep(), -1);
        for (int i = 0; i < 3 && ViewStack::AnyOpen(); ++i) Press(engine, "Escape", 30);
        ASSERT_FALSE(ViewStack::AnyOpen()) << "the shop stayed open after the tutorial";

        // A few more trips on the bay, as a player keeps going; the bait runs down.
        for (int trip = 0; trip < 3; ++trip) ASSERT_NO_FATAL_FAILURE(Trip(engine));

        // Bait comes back by the clock while the player waits on deck: one every 30 minutes.
        const int baitBefore = data.Bait();
        ASSERT_LT(baitBefore, ConfigInit::Instance().GameConfig().defBait);
        BaitRecover* timer = MainView::Instance()->gameObject()->GetComponent<BaitRecover>();
        ASSERT_NE(timer, nullptr);
        EXPECT_GT(timer->timeCount, BaitRecover::baitRecoverTime - 600) << "the countdown did not start with the trips";
        Picture(engine, "10_bait_countdown");
        // The player waits out the countdown's last ten seconds (the half hour before them is not stepped through).
        timer->timeCount = 10;
        engine.StepFixed(60 * 9);
        EXPECT_EQ(data.Bait(), baitBefore) << "the bait came before the countdown ended";
        engine.StepFixed(60 * 2);
        EXPECT_EQ(data.Bait(), baitBefore + 1) << "no bait came back when the countdown ended";
        EXPECT_GT(timer->timeCount, BaitRecover::baitRecoverTime - 5) << "the next half hour did not start";
        Picture(engine, "10_bait_came_back");

        // Many trips later the bay's best is 700 m: the announcements fly and every hub button opens.
        // (The record is set as those trips would; the next trip's result brings the hub back.)
        data.SetMaxDepth(700);
        data.AddMoney(5000);
        ASSERT_NO_FATAL_FAILURE(Trip(engine));
        engine.StepFixed(60 * 14);
        Picture(engine, "11_deep_player_hub");

        // Out of bait: the cast tips and opens the bait popup; three advertisements fill it (and the WatchAd
        // mission, counted since missions opened at 400 m).
        DataCenter::instance().SetFloat("DesktopAdSeconds", 1);
        data.ClearFish();  // the catch of those trips went to the bench: a full bag would refuse the cast first
        data.SetBait(0);
        Keys(engine, "0 key_down A\n40 key_up A\n", 45);
        Press(engine, "Space", 30);
        EXPECT_FALSE(GameStatus::Instance()->isFishing);
        BaitView* baitPopup = BaitView::Instance();
        ASSERT_TRUE(baitPopup && baitPopup->content->activeSelf()) << "no bait popup without bait";
        Picture(engine, "12_bait_popup");
        for (int ad = 0; ad < 3; ++ad) Press(engine, "Return", 60 * 2);
        Picture(engine, "13_bait_popup_full");
        for (int i = 0; i < 3 && ViewStack::AnyOpen(); ++i) Press(engine, "Escape", 30);
        EXPECT_GE(data.GetMissionProgress(static_cast<int>(MissionType::WatchAd)), 3);

        // The mission menu: the advertisements' mission is claimed with a tap.
        TapNamed(engine, "BtnTask", 60);
        MissionMenuView* missions = MissionMenuView::Instance();
        ASSERT_TRUE(missions && missions->content->activeSelf()) << "the mission menu did not open";
        Picture(engine, "14_missions");
        DailyMissionEntry* claimable = nullptr;
        for (DailyMissionEntry* entry : missions->dailyMissionsView->dailyMissionEntrys)
            if (entry->claimBtn->gameObject()->activeInHierarchy()) claimable = entry;
        ASSERT_NE(claimable, nullptr) << "no mission to claim after three advertisements";
        const int points = data.ActivityPoint();
        TapUi(engine, claimable->claimBtn->gameObject(), 60);
        EXPECT_GT(data.ActivityPoint(), points) << "the claim paid no points";
        Picture(engine, "15_mission_claimed");
        for (int i = 0; i < 3 && ViewStack::AnyOpen(); ++i) Press(engine, "Escape", 30);
        ASSERT_FALSE(ViewStack::AnyOpen());

        // Every hub screen, opened with a tap and closed with Escape.
        for (const char* name : {"BtnShop", "BtnSkin", "BtnAlbum", "BtnNotice", "BtnSetting"}) {
            SCOPED_TRACE(name);
            TapNamed(engine, name, 40);
            EXPECT_NE(ViewStack::Top(), nullptr) << "the tap opened nothing";
            Picture(engine, std::string("16_screen_") + (name + 3));
            for (int i = 0; i < 3 && ViewStack::AnyOpen(); ++i) Press(engine, "Escape", 30);
            EXPECT_FALSE(ViewStack::AnyOpen());
        }

        // The aquarium: an egg won at sea, put in the tank, its card; back to the bay.
        data.AddEgg(0);
        const int entries = AreaManager::single().entries;
        TapNamed(engine, "BtnAquarium", 0);
        ASSERT_TRUE(StepUntil(
            engine, [&] { return AreaManager::single().entries > entries; }, 10));
        engine.StepFixed(60);
        ASSERT_NE(AquariumLogic::Instance(), nullptr);
        Picture(engine, "17_aquarium");
        ASSERT_FALSE(AquariumLogic::Instance()->eggs.empty());
        Tap(engine, AquariumLogic::Instance()->eggs.front()->obj->transform().position());
        engine.StepFixed(40);
        Picture(engine, "18_aquarium_egg_card");
        AquariumView* tank = ViewStack::Find<AquariumView>();
        ASSERT_NE(tank, nullptr);
        EXPECT_TRUE(tank->cardEgg->content->activeSelf()) << "the tapped egg shows no card";
        Press(engine, "Escape", 30);
        EXPECT_FALSE(tank->cardEgg->content->activeSelf()) << "Escape did not close the card";
        Press(engine, "Escape", 0);
        ASSERT_TRUE(StepUntil(
            engine, [&] { return AreaManager::single().entries > entries + 1; }, 10))
            << "Escape did not go back to the sea";
        engine.StepFixed(60);
        ASSERT_FALSE(AreaManager::single().inAquarium);

        Picture(engine, "19_back_from_the_aquarium");

        // The sea map: the reef, sailed to and back.
        for (int target : {1, 0}) {
            SCOPED_TRACE(target);
            TapNamed(engine, "BtnMap", 30);
            MapView* map = MapView::Instance();
            ASSERT_TRUE(map && map->content->activeSelf());
            if (target == 1) Picture(engine, "20_sea_map");
            TapUi(engine, map->items[target]->button->gameObject(), 20);
            ASSERT_TRUE(map->btnGo->gameObject()->activeInHierarchy());
            const int before = AreaManager::single().entries;
            Press(engine, "Return", 0);
            ASSERT_TRUE(StepUntil(
                engine, [&] { return AreaManager::single().entries > before; }, 10));
            engine.StepFixed(90);
            EXPECT_EQ(AreaManager::single().CurrentArea, target);
            if (target == 1) Picture(engine, "21_reef_deck");
        }

        // The settings: the sound off with a tap on its switch, the other language with Tab and Enter. The hub,
        // the settings and the next screen opened speak it at once.
        TapNamed(engine, "BtnSetting", 30);
        SettingView* settings = SettingView::Instance();
        ASSERT_TRUE(settings && settings->content->activeSelf());
        TapUi(engine, settings->soundSwitchs[0], 10);
        EXPECT_FALSE(settings->isSoundOn) << "the tap on the sound switch did nothing";
        EXPECT_LE(SoundManager::Instance()->Soundvolume(), 0.2f);
        const kl::Button* pick = settings->btnLanguage->GetComponentInChildren<kl::Button>();
        for (int i = 0; i < 12 && settings->focusedButton() != pick; ++i) Press(engine, "Tab", 5);
        ASSERT_EQ(settings->focusedButton(), pick) << "Tab never reached the language";
        Press(engine, "Return", 10);
        EXPECT_NE(LocalInit::Instance()->IsChinese(), startsChinese) << "Enter did not change the language";
        Picture(engine, "22_settings_switched");
        Press(engine, "Escape", 30);
        ASSERT_FALSE(ViewStack::AnyOpen());
        Picture(engine, "23_hub_switched");
        for (const char* name : {"BtnShop", "BtnTask", "BtnMap"}) {
            SCOPED_TRACE(name);
            TapNamed(engine, name, 40);
            EXPECT_NE(ViewStack::Top(), nullptr);
            Picture(engine, std::string("24_switched_") + (name + 3));
            for (int i = 0; i < 3 && ViewStack::AnyOpen(); ++i) Press(engine, "Escape", 30);
        }

        saved = {data.Money(),    data.KnifeLevel(),    data.RodLevel(),
                 data.MaxDepth(), data.ActivityPoint(), static_cast<int>(data.Eggs().size()),
                 data.Bait()};
        // The player closes the game on deck with bait below the default, its countdown running.
        data.SetBait(5);
        engine.StepFixed(60 * 10);
        BaitRecover* countdown = MainView::Instance()->gameObject()->GetComponent<BaitRecover>();
        ASSERT_NE(countdown, nullptr);
        baitLeft = countdown->timeCount;
        kelpline::GameDefinition().shutdown();
    }

    // Two hours later the game starts again on the same data folder: everything is back, the bait came back for the
    // time away, the language and the sound are as the player left them, and no tutorial interrupts.
    Fresh();
    kl::Engine engine;
    engine.wallClock().SetNow(start + std::chrono::hours(2));
    ASSERT_NO_FATAL_FAILURE(Launch(engine));
    GameData& data = GameData::single();
    EXPECT_EQ(AreaManager::single().CurrentArea, 0);
    EXPECT_EQ(data.Money(), saved.money);
    EXPECT_EQ(data.KnifeLevel(), saved.knife);
    EXPECT_EQ(data.RodLevel(), saved.rod);
    EXPECT_EQ(data.MaxDepth(), saved.depth);
    EXPECT_EQ(data.ActivityPoint(), saved.points) << "the claimed mission's points";
    EXPECT_EQ(static_cast<int>(data.Eggs().size()), saved.eggs);
    // 7200 s away, counted from the countdown the game stored (the wall clock stood still while it ran).
    const int comeBack = 1 + (7200 - baitLeft) / BaitRecover::baitRecoverTime;
    EXPECT_EQ(data.Bait(), 5 + comeBack) << "the bait for the time away";
    EXPECT_NE(LocalInit::Instance()->IsChinese(), startsChinese);
    EXPECT_LE(SoundManager::Instance()->Soundvolume(), 0.2f);
    EXPECT_EQ(TouristView::Instance()->shownStep(), -1) << "the tutorial came back";
    EXPECT_TRUE(MainView::Instance()->btnTask->activeSelf()) << "the missions are locked after the restart";
    Picture(engine, "25_after_restart");
    kelpline::GameDefinition().shutdown();
    for (const std::string& line : log.At(kl::LogLevel::Warning))
        EXPECT_EQ(line.find("render: missing sprite"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizesAndLanguages, NewPlayerSessionTest, PhoneShots());

}  // namespace

namespace {

// English texts of the game's tables whose Chinese differs: none of them may be on screen once the player speaks
// Chinese.
std::set<std::string> EnglishOnlyTexts() {
    std::set<std::string> english;
    for (const char* file : {"texts.tsv", "names.tsv"}) {
        std::ifstream in(std::string(KELPLINE_SOURCE_DIR) + "/content/localization/" + file);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> cells;
            std::stringstream row(line);
            for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
            if (cells.size() < 3 || cells[0] == "key" || cells[1] == cells[2]) continue;
            if (std::any_of(cells[1].begin(), cells[1].end(), [](unsigned char c) { return std::isalpha(c); }))
                english.insert(cells[1]);
        }
    }
    return english;
}

class LanguageSwitchTest : public GameLaunchTest<::testing::Test> {
protected:
    kl::test::TempDataDir dir;
};

// Every hub screen, first opened in English, speaks Chinese when it opens again after the switch, and so does the
// hub under it: no text of the English table is left on screen.
TEST_F(LanguageSwitchTest, EveryHubScreenFollowsASwitchToChinese) {
    const std::set<std::string> english = EnglishOnlyTexts();
    ASSERT_GT(english.size(), 100u);
    kl::Engine engine;
    engine.wallClock().SetNow(*engine.wallClock().FromLocal({2027, 3, 14, 12, 0, 0}));  // the festival runs
    ASSERT_NO_FATAL_FAILURE(Launch(engine));
    GameData& data = GameData::single();
    data.SetMaxDepth(700);
    data.AddMoney(5000);
    MainView* hub = MainView::Instance();
    hub->Show();
    UnlockView::Instance()->CheckUnlock();
    engine.StepFixed(60 * 14);
    auto escape = [&] {
        for (int i = 0; i < 3 && ViewStack::AnyOpen(); ++i) {
            kl::InputScript::Parse("0 key_down Escape\n1 key_up Escape\n", "language").Play();
            engine.StepFixed(40);
        }
    };
    const std::vector<std::function<void()>> screens = {
        [&] { hub->ClickShop(); },    [&] { hub->ClickMap(); },     [&] { hub->ClickNotice(); },
        [&] { hub->ClickSetting(); }, [&] { hub->ClickDiamond(); }, [&] { hub->ClickBait(); },
    };
    std::vector<std::string> buttons = {"BtnSkin", "BtnTask", "BtnDuanWu"};
    auto openAll = [&](const std::function<void(const std::string&)>& check) {
        for (size_t i = 0; i < screens.size(); ++i) {
            screens[i]();
            engine.StepFixed(60);
            check(ViewStack::Top() ? ViewStack::Top()->gameObject()->name : "screen " + std::to_string(i));
            escape();
        }
        for (const std::string& name : buttons) {
            kl::GameObject* button = FindInScene(engine, name);
            ASSERT_TRUE(button && button->activeInHierarchy()) << name;
            button->GetComponent<kl::Button>()->Click();
            engine.StepFixed(60);
            check(name);
            escape();
        }
    };
    ASSERT_NO_FATAL_FAILURE(openAll([](const std::string&) {}));

    hub->ClickSetting();
    engine.StepFixed(30);
    SettingView::Instance()->languageDropdown->SetValue(1);  // 简体中文
    engine.StepFixed(2);
    ASSERT_TRUE(LocalInit::Instance()->IsChinese());
    escape();
    // A table's English text, or any English word (four letters or more; texts made from a table's with numbers
    // filled in), except the player's account name.
    auto englishWord = [](const std::string& text) {
        int run = 0;
        bool tag = false;  // rich-text tags such as <color=…> are no words
        for (unsigned char c : text) {
            if (c == '<' || c == '>') tag = c == '<';
            run = std::isalpha(c) && !tag ? run + 1 : 0;
            if (run >= 4) return true;
        }
        return false;
    };
    auto noEnglish = [&](const std::string& screen) {
        for (kl::GameObject* root : engine.scenes().GetActiveScene()->GetRootGameObjects())
            for (kl::Text* t : root->GetComponentsInChildren<kl::Text>())
                if (t->gameObject()->activeInHierarchy() && t->text() != ServerAsk::single().OpenId &&
                    (english.count(t->text()) || englishWord(t->text())))
                    ADD_FAILURE() << screen << ": \"" << t->text() << "\" in " << t->gameObject()->name << " under "
                                  << t->transform().parent()->gameObject()->name;
    };
    noEnglish("the hub");
    ASSERT_NO_FATAL_FAILURE(openAll(noEnglish));
    kelpline::GameDefinition().shutdown();
}

}  // namespace

namespace {

// Every hub button is heard: the screen it opens plays a sound as it opens (a sound played is looked up in the
// sound manager's catalogue, which remembers the name).
TEST_F(LanguageSwitchTest, EveryHubScreenOpensWithASound) {
    kl::Engine engine;
    engine.wallClock().SetNow(*engine.wallClock().FromLocal({2027, 3, 14, 12, 0, 0}));  // the festival runs
    ASSERT_NO_FATAL_FAILURE(Launch(engine));
    GameData& data = GameData::single();
    data.SetMaxDepth(700);
    MainView* hub = MainView::Instance();
    hub->Show();
    UnlockView::Instance()->CheckUnlock();
    engine.StepFixed(60 * 14);
    SoundManager& sound = *SoundManager::Instance();
    for (const char* name : {"BtnShop", "BtnSkin", "BtnAlbum", "BtnNotice", "BtnMap", "BtnTask", "BtnSetting",
                             "BtnDuanWu", "BtnDoubleBag", "Diamond", "Bait"}) {
        SCOPED_TRACE(name);
        kl::GameObject* go = FindInScene(engine, name);
        kl::Button* button = go ? go->GetComponentInChildren<kl::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        sound.cacheSoundAudio.clear();
        button->Click();
        engine.StepFixed(30);
        std::vector<std::string> heard;
        for (const auto& [clip, item] : sound.cacheSoundAudio) heard.push_back(clip);
        EXPECT_FALSE(heard.empty()) << "opened in silence";
        for (int i = 0; i < 3 && ViewStack::AnyOpen(); ++i) {
            kl::InputScript::Parse("0 key_down Escape\n1 key_up Escape\n", "sound").Play();
            engine.StepFixed(40);
        }
    }
    kelpline::GameDefinition().shutdown();
}

}  // namespace
