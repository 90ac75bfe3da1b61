// The start-up from launch to the first sea area, run headless on the real content with a fixed time step.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/TempDir.h"
#include "src/csv/LogCapture.h"
#include "src/data/FolderLock.h"
#include "src/data/GameData.h"
#include "src/data/ServerAsk.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/KelplineGame.h"
#include "src/game/StartLoading.h"
#include "src/modules/ads/AdmobSplash.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Main/MainView.h"

using namespace kelpline;

namespace {

kl::GameObject* FindRoot(const std::string& name) {
    for (auto* go : kl::Engine::Current().scenes().GetActiveScene()->GetRootGameObjects())
        if (go->name == name) return go;
    return nullptr;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("KELPLINE_EN_KEY");
        if (!std::getenv("KELPLINE_CONTENT_DIR")) kl::SetContentDir(KELPLINE_BINARY_DIR "/content");
        GameData::single().dataUnion = DataUnion{};
        GameData::single().dataMap = DataMap{};
        GameData::single().ResetSession();
    }
    void TearDown() override { GameData::single().SetHooks({}); }

    // One launch of the game: the registered scenes, scene 0, frames until an area was entered. Returns the frames.
    int Launch(kl::Engine& engine, int maxFrames = 60 * 30) {
        kelpline::GameDefinition().setup(engine, kl::AppOptions{});
        engine.scenes().LoadScene(0);
        int frames = 0;
        while (frames < maxFrames && !(AreaManager::exists() && AreaManager::single().entries > 0)) {
            engine.StepFixed();
            ++frames;
        }
        return frames;
    }
    void Quit() { kelpline::GameDefinition().shutdown(); }

    kl::test::TempDataDir dir;
};

TEST_F(StartupTest, HeadlessLaunchReachesTheFirstAreaWithBothRecordsEncryptedOnDisk) {
    LogCapture log;
    kl::Engine engine;
    const auto wallStart = std::chrono::steady_clock::now();
    int frames = Launch(engine);
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    ASSERT_TRUE(AreaManager::exists());
    ASSERT_EQ(AreaManager::single().entries, 1) << "no area entered after " << frames << " frames";
    // Reported, not checked: speed targets belong to the benchmarks.
    std::cout << "[ start-up ] area 0 entered after " << frames << " frames (" << kl::Time::time() << " s game time, "
              << wallMs << " ms wall clock)\n";

    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "VorurivEdodo");
    kl::GameObject* area = FindRoot("Scene_0");
    ASSERT_NE(area, nullptr);
    EXPECT_NE(area->transform().Find("Boat"), nullptr);
    EXPECT_EQ(ServerAsk::single().OpenId, "local");
    EXPECT_FALSE(ServerAsk::single().SERVER_OPEN);
    // The headless app-open step ends at once, so the wait is cut to well under a second.
    EXPECT_LT(frames, 60 * 3);
    // No host activity on the desktop: the bridge says so and start-up goes on.
    EXPECT_TRUE(log.Has("PortalActivity")) << log.lines.size() << " lines";

    for (const std::string& name : {GameData::UnionFileName("local"), GameData::MapFileName("local", 0)}) {
        ASSERT_TRUE(std::filesystem::exists(dir.File(name))) << name;
        std::ifstream in(dir.File(name));
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("\"money\""), std::string::npos) << name << " is not encrypted";
        EXPECT_EQ(kelpline::DataCenter::instance().LoadFileDataChecked(name, true).status,
                  kelpline::SaveFileStatus::Ok);
    }
    EXPECT_EQ(kelpline::DataCenter::instance().GetInt("AreaIndex", -1), 0);
}

TEST_F(StartupTest, RelaunchKeepsTheRecordsAndAMapSwitchStartsInTheNewArea) {
    int savedMoney = 0;
    {
        kl::Engine engine;
        Launch(engine);
        GameData::single().AddMoney(1234);
        int money = GameData::single().Money();
        ASSERT_TRUE(GameData::single().SaveData());
        // The map switch: new tables, then the area's record and the entry.
        bool done = false;
        ConfigInit::Instance().Init(2, [&] {
            AreaManager::single().GetGameData("");
            done = true;
        });
        for (int i = 0; i < 600 && AreaManager::single().entries < 2; ++i) engine.StepFixed();
        ASSERT_TRUE(done);
        EXPECT_NE(FindRoot("Scene_2"), nullptr);
        Quit();
        GameData::single().dataMap = DataMap{};
        GameData::single().dataUnion = DataUnion{};
        savedMoney = money;
    }
    kl::Engine engine;
    Launch(engine);
    EXPECT_EQ(AreaManager::single().CurrentArea, 2);
    EXPECT_NE(FindRoot("Scene_2"), nullptr);
    // Area 2 has its own record; area 0's money is in area 0's file.
    EXPECT_EQ(GameData::single().dataPath, GameData::MapFileName("local", 2));
    AreaManager::single().SetArea(0);
    GameData::single().LoadDataMap("");
    EXPECT_EQ(GameData::single().Money(), savedMoney);
}

TEST_F(StartupTest, StoredAreaWithoutAMapFallsBackToAreaZeroForGood) {
    kelpline::DataCenter::instance().SetInt("AreaIndex", 9);
    kelpline::DataCenter::instance().PlayerPrefsSave();
    kl::Engine engine;
    Launch(engine);
    EXPECT_EQ(AreaManager::single().CurrentArea, 0);
    EXPECT_NE(FindRoot("Scene_0"), nullptr);
    EXPECT_EQ(kelpline::DataCenter::instance().GetInt("AreaIndex", -1), 0);
}

TEST_F(StartupTest, ASaveThatCannotBeWrittenIsToldOnceNamingTheFolderInEitherLanguage) {
    for (const char* language : {"English", "ChineseSimplified"}) {
        SCOPED_TRACE(language);
        kl::test::TempDataDir folder;
        kelpline::DataCenter::instance().SetString("LanguageName", language);
        ASSERT_TRUE(kelpline::DataCenter::instance().PlayerPrefsSave());
        kl::test::FolderLock lock(folder.path);
        if (!lock.locked()) GTEST_SKIP() << "this file system cannot make a folder read-only";
        GameData::single().ResetSession();
        kl::Engine engine;
        Launch(engine);  // a first launch: its two saves fail
        ASSERT_EQ(AreaManager::single().entries, 1) << "a folder that cannot be written must not stop the start-up";
        ASSERT_NE(Tips::single, nullptr);
        ASSERT_TRUE(Tips::single->dialogOpen());
        const std::string message = Tips::single->content->text();
        EXPECT_NE(message.find(folder.path), std::string::npos) << message;
        const bool chinese = std::string(language) != "English";
        EXPECT_NE(message.find(chinese ? "无法在" : "could not be saved"), std::string::npos) << message;
        EXPECT_EQ(Tips::single->titleTxt->text(), chinese ? "进度未保存" : "Progress not saved");
        Tips::single->OnClickOk();
        EXPECT_FALSE(GameData::single().SaveData());
        engine.StepFixed(5);
        EXPECT_FALSE(Tips::single->dialogOpen()) << "told once a session, not at every save";
        lock.Unlock();
        EXPECT_TRUE(GameData::single().SaveData()) << "a later save tries again";
        Quit();
    }
}

TEST_F(StartupTest, ADamagedSaveIsKeptAsideAndTheDialogSaysSoOnce) {
    {
        std::ofstream(dir.File(GameData::UnionFileName("local"))) << "this is not a save record";
        kl::Engine engine;
        Launch(engine);
        ASSERT_EQ(AreaManager::single().entries, 1) << "a damaged save must not stop the start-up";
        ASSERT_NE(Tips::single, nullptr);
        EXPECT_TRUE(Tips::single->dialogOpen());
        const std::string& message = Tips::single->content->text();
        EXPECT_NE(message.find(".damaged"), std::string::npos) << message;
        // Started over: the new account file is a good record, and the damaged one is still there.
        EXPECT_EQ(kelpline::DataCenter::instance().LoadFileDataChecked(GameData::UnionFileName("local"), true).status,
                  kelpline::SaveFileStatus::Ok);
        int kept = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path))
            kept += e.path().filename().string().find(".damaged") != std::string::npos;
        EXPECT_EQ(kept, 1);
        Quit();
    }
    kl::Engine engine;
    Launch(engine);
    EXPECT_TRUE(Tips::single == nullptr || !Tips::single->dialogOpen()) << "the dialog is shown once";
}

// A hub tip (a screen that comes later, a full bag, no bait) reaches the overlay on an ordinary launch, not only
// after a damaged save opened it.
TEST_F(StartupTest, TheHubsTipsShowOnTheOverlayAfterAnOrdinaryLaunch) {
    kl::Engine engine;
    Launch(engine);
    ASSERT_NE(Tips::single, nullptr) << "no tips overlay after the start-up";
    MainView* hub = MainView::Instance();
    ASSERT_NE(hub, nullptr);
    engine.StepFixed(60);
    hub->ClickComingSoon();
    engine.StepFixed(10);
    int shown = 0;
    kl::Transform* tips = Tips::single->tipObj->transform().parent();
    for (int i = 0; i < tips->childCount(); ++i)
        if (kl::GameObject* copy = tips->GetChild(i)->gameObject();
            copy != Tips::single->tipObj && copy->activeInHierarchy())
            ++shown;
    EXPECT_EQ(shown, 1) << "the tip was logged but not shown";
    Quit();
}

// The waiting phase alone: a start scene with only the loading component, with or without a finished
// app-open step. Times are from the start of the waiting phase to the start of the table load.
TEST_F(StartupTest, WaitingPhaseLastsItsFullTimeUnlessTheAppOpenStepIsOver) {
    struct Case {
        bool appOpenOver;
        float expected;
    };
    for (Case c : {Case{false, 8.52f}, Case{true, 0.62f}}) {
        kl::Engine engine;
        StartLoading* loading = nullptr;
        engine.scenes().Register("Start", [&] {
            if (c.appOpenOver) {
                auto* ads = kl::GameObject::Create("Ads")->AddComponent<AdmobSplash>();
                ads->isAppOpenAd = true;
            }
            loading = kl::GameObject::Create("Loading")->AddComponent<StartLoading>();
        });
        engine.scenes().LoadScene(0);
        engine.StepFixed();
        if (c.appOpenOver) AdmobSplash::Single()->isAppOpenAd = true;  // Awake clears it
        for (int i = 0; i < 60 * 12 && loading->configStartedAt < 0; ++i) engine.StepFixed();
        ASSERT_GE(loading->configStartedAt, 0) << c.appOpenOver;
        float waited = loading->configStartedAt - loading->appLoadingStartedAt;
        EXPECT_NEAR(waited, c.expected, 1.0f / 60 + 0.001f) << "app-open over: " << c.appOpenOver;
    }
}

}  // namespace

// The start-up holds the window to 60 frames a second; the battery saver in the settings store asks for 30.
TEST_F(StartupTest, TheStartUpSetsTheFrameRateTheSettingsAskFor) {
    struct Case {
        std::optional<int> stored;
        int fps;
        bool logged;
    };
    const Case cases[] = {{std::nullopt, 60, false}, {30, 30, false}, {60, 60, false}, {45, 60, true}, {0, 60, true}};
    for (const Case& c : cases) {
        kl::test::TempDataDir fresh;
        if (c.stored) kelpline::DataCenter::instance().SetInt(StartLoading::kFrameRateCapKey, *c.stored);
        LogCapture log;
        kl::Engine engine;
        kelpline::GameDefinition().setup(engine, kl::AppOptions{});
        engine.scenes().LoadScene(0);
        engine.StepFixed(2);
        EXPECT_EQ(engine.targetFrameRate(), c.fps) << (c.stored ? *c.stored : -1);
        EXPECT_EQ(log.Has("FrameRateCap"), c.logged) << (c.stored ? *c.stored : -1);
    }
}
