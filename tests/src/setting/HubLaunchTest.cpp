// The hub's bait and settings in the real game on the real content: a trip start without bait offers the bait
// popup, a language switch re-labels the hub at once, and bait, its countdown and the settings survive a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameStatus.h"
#include "src/game/KelplineGame.h"
#include "src/game/PlayerMove.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/LocalInit.h"
#include "src/playthrough/GameLaunchTest.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Bait/BaitRecover.h"
#include "src/view/Bait/BaitView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Setting/SettingView.h"

using namespace kelpline;

namespace {
using std::chrono::seconds;

class HubLaunchTest : public GameLaunchTest<::testing::Test> {
protected:
    // Launches with the wall clock held at `at`.
    void LaunchAt(kl::Engine& engine, std::chrono::system_clock::time_point at) {
        engine.wallClock().SetNow(at);
        Launch(engine);
    }
    // The caption of a hub button.
    static std::string Caption(const char* button) {
        kl::Transform* panel = &MainView::Instance()->mainPanel->transform();
        kl::Transform* label = panel->Find(std::string(button) + "/Label");
        return label ? label->gameObject()->GetComponent<kl::Text>()->text() : "(none)";
    }
    static bool TipShown(const std::string& text) {
        if (!Tips::single) return false;
        for (kl::Text* t : Tips::single->gameObject()->GetComponentsInChildren<kl::Text>())
            if (t->text() == text && t->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    static int DefBait() { return ConfigInit::Instance().GameConfig().defBait; }

    // Today at noon, not now: a restart half an hour later must not cross midnight, whose daily reset refills the
    // bait (run just before midnight, the test saw a full bag and a fresh countdown).
    static std::chrono::system_clock::time_point TodayAtNoon() {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_hour = 12;
        local.tm_min = 0;
        local.tm_sec = 0;
        local.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&local));
    }
    std::chrono::system_clock::time_point start = TodayAtNoon();
};
}  // namespace

// With no bait, Space at the rod casts nothing: the "Out of bait!" tip and then the bait popup, whose first
// advertisement gives 10 bait for the next cast.
TEST_F(HubLaunchTest, AStartWithoutBaitTipsAndOpensTheBaitPopup) {
    kl::Engine engine;
    LaunchAt(engine, start);
    AdsBridge::editorMode = true;  // the advertisement completes at once
    GameData::single().SetBait(0);
    Walk(engine, "A");
    ASSERT_EQ(PlayerMove::Instance()->station, Station::Rod);
    Keys(engine, "0 key_down Space\n1 key_up Space\n", 3);
    EXPECT_FALSE(GameStatus::Instance()->isFishing);
    EXPECT_TRUE(TipShown("Out of bait!"));
    BaitView* popup = BaitView::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->content->activeSelf());
    Keys(engine, "0 key_down Return\n1 key_up Return\n", 40);  // Enter watches the advertisement
    AdsBridge::editorMode = false;
    EXPECT_EQ(GameData::single().Bait(), 10);
    EXPECT_FLOAT_EQ(popup->fill->fillAmount, 0.25f);
    kelpline::GameDefinition().shutdown();
}

// The language picker re-labels the hub and the open popup at once; the choice, the switches, the bait and its
// countdown come back after a restart, the time away credited.
// A keyboard player reaches the language picker with Tab and switches the language with Enter.
TEST_F(HubLaunchTest, TheLanguageIsChosenFromTheKeyboard) {
    kl::Engine engine;
    LaunchAt(engine, start);
    ASSERT_EQ(Caption("BtnShop"), "Shop");
    MainView::Instance()->ClickSetting();
    engine.StepFixed(30);
    SettingView* settings = SettingView::Instance();
    ASSERT_TRUE(settings && settings->content->activeSelf());
    const kl::Button* pick = settings->btnLanguage->GetComponentInChildren<kl::Button>();
    ASSERT_NE(pick, nullptr);
    for (int i = 0; i < 12 && settings->focusedButton() != pick; ++i) Keys(engine, "0 key_down Tab\n1 key_up Tab\n", 5);
    ASSERT_EQ(settings->focusedButton(), pick) << "Tab never reached the language";
    Keys(engine, "0 key_down Return\n1 key_up Return\n", 5);
    EXPECT_TRUE(LocalInit::Instance()->IsChinese());
    EXPECT_EQ(Caption("BtnShop"), "商店");
    EXPECT_TRUE(settings->content->activeSelf()) << "Enter on the language does not close the settings";
    kelpline::GameDefinition().shutdown();
}

TEST_F(HubLaunchTest, LanguageSoundBaitAndCountdownSurviveARestart) {
    int baitLeft = 0;
    {
        kl::Engine engine;
        LaunchAt(engine, start);
        ASSERT_EQ(Caption("BtnShop"), "Shop");
        MainView::Instance()->ClickSetting();
        engine.StepFixed(30);
        SettingView* settings = SettingView::Instance();
        ASSERT_TRUE(settings && settings->content->activeSelf());
        settings->ClickMusicSwitch(false);
        settings->ClickSaverSwitch(true);
        settings->languageDropdown->SetValue(1);  // 简体中文
        engine.StepFixed();
        EXPECT_EQ(Caption("BtnShop"), "商店") << "the hub under the popup follows at once";
        EXPECT_EQ(Caption("BtnSetting"), "设置");
        EXPECT_EQ(settings->languageDropdown->captionText->text(), "简体中文");

        GameData::single().SetBait(DefBait() - 3);  // three trips spent; the countdown starts
        engine.StepFixed(60 * 100);
        BaitRecover* timer = MainView::Instance()->gameObject()->GetComponent<BaitRecover>();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->timeCount, 1700);
        baitLeft = GameData::single().Bait();
        kelpline::GameDefinition().shutdown();
    }
    Fresh();
    {
        kl::Engine engine;
        // The clock held still in the first run, so the countdown of 1700 s was stored at `start`; 2100 s later
        // that bait has come and 400 s of the next have passed.
        LaunchAt(engine, start + seconds(2100));
        EXPECT_EQ(GameData::single().Bait(), baitLeft + 1);
        BaitRecover* timer = MainView::Instance()->gameObject()->GetComponent<BaitRecover>();
        ASSERT_NE(timer, nullptr);
        EXPECT_NEAR(timer->timeCount, 1400, 3) << "less the scene's first seconds";
        EXPECT_TRUE(LocalInit::Instance()->IsChinese());
        EXPECT_EQ(Caption("BtnShop"), "商店");
        EXPECT_FLOAT_EQ(SoundManager::Instance()->Musicvolume(), 0.0f);
        EXPECT_EQ(engine.targetFrameRate(), 30);
        MainView::Instance()->ClickSetting();
        engine.StepFixed(30);
        EXPECT_FALSE(SettingView::Instance()->isMusicOn);
        EXPECT_TRUE(SettingView::Instance()->isSaverOn);
        kelpline::GameDefinition().shutdown();
    }
}

// A player who reached 700 m finds the missions and the aquarium open as soon as the game starts again, not behind
// their locks until a trip ends (the hub used to refresh before the sea's status existed).
TEST_F(HubLaunchTest, TheMissionsAndTheAquariumAreOpenAtLaunchForAPlayerDeepEnough) {
    {
        kl::Engine engine;
        LaunchAt(engine, start);
        MainView* hub = MainView::Instance();
        EXPECT_FALSE(hub->btnTask->activeSelf()) << "a new player's missions are locked";
        EXPECT_TRUE(hub->btnTaskLock->activeSelf());
        GameData::single().SetMaxDepth(700);
        ASSERT_TRUE(GameData::single().SaveData());
        kelpline::GameDefinition().shutdown();
    }
    Fresh();
    kl::Engine engine;
    LaunchAt(engine, start + seconds(60));
    MainView* hub = MainView::Instance();
    EXPECT_TRUE(hub->btnTask->activeSelf());
    EXPECT_FALSE(hub->btnTaskLock->activeSelf());
    EXPECT_TRUE(hub->btnAquarium->activeSelf());
    EXPECT_FALSE(hub->btnAquariumLock->activeSelf());
    kelpline::GameDefinition().shutdown();
}
