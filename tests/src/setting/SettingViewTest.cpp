#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"
#include "src/game/StartLoading.h"
#include "src/manager/SoundManager.h"
#include "src/view/Attention/AttentionView.h"
#include "src/view/Desc/DescView.h"
#include "src/view/Setting/SettingView.h"
#include "src/view/ViewFixture.h"
#include "src/view/ViewStack.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
// The information popups over an empty save, with the sound service.
class SettingViewTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        settings = SettingView::Create(&canvas->transform());
        desc = DescView::Create(&canvas->transform());
        attention = AttentionView::Create(&canvas->transform());
        engine.StepFixed();
    }
    void Press(KeyCode key) {
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, key});
        engine.StepFixed(30);
    }
    static bool On(const std::array<GameObject*, 2>& pair) {
        EXPECT_NE(pair[0]->activeSelf(), pair[1]->activeSelf()) << "one look of a switch at a time";
        return pair[0]->activeSelf();
    }

    SoundManager* sound = nullptr;
    SettingView* settings = nullptr;
    DescView* desc = nullptr;
    AttentionView* attention = nullptr;
};
}  // namespace

// A switch shows on only above 0.2: a volume of exactly 0.2 reads as off.
TEST_F(SettingViewTest, ASwitchShowsOnOnlyAboveAVolumeOfPointTwo) {
    struct Case {
        float music, sound;
        bool musicOn, soundOn;
    } cases[] = {{0.2f, 0.21f, false, true}, {0.21f, 0.2f, true, false}, {0.0f, 1.0f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << " / " << c.sound);
        sound->SetMusicVolume(c.music);
        sound->SetSoundVolume(c.sound);
        settings->Show();
        EXPECT_EQ(On(settings->musicSwitchs), c.musicOn);
        EXPECT_EQ(On(settings->soundSwitchs), c.soundOn);
        EXPECT_EQ(settings->isMusicOn, c.musicOn);
        EXPECT_EQ(settings->isSoundOn, c.soundOn);
    }
}

// Tapping a switch flips the volume (kept by the sound service, stored at once) and the switch's look.
TEST_F(SettingViewTest, TappingTheSwitchesStoresTheVolumesAndFlipsTheirLook) {
    settings->Show();
    engine.StepFixed(30);
    ASSERT_TRUE(On(settings->musicSwitchs));
    settings->musicSwitchs[0]->GetComponent<Button>()->Click();
    EXPECT_FALSE(On(settings->musicSwitchs));
    EXPECT_FLOAT_EQ(sound->Musicvolume(), 0.0f);
    EXPECT_FLOAT_EQ(DataCenter::instance().GetFloat("MusicVolume", -1), 0.0f);
    settings->soundSwitchs[0]->GetComponent<Button>()->Click();
    EXPECT_FLOAT_EQ(DataCenter::instance().GetFloat("SoundVolume", -1), 0.0f);
    settings->musicSwitchs[1]->GetComponent<Button>()->Click();
    EXPECT_TRUE(On(settings->musicSwitchs));
    EXPECT_FLOAT_EQ(DataCenter::instance().GetFloat("MusicVolume", -1), sound->defMusic);
    EXPECT_FALSE(On(settings->soundSwitchs));
}

// The battery saver holds the game to 30 frames a second at once and for the next start.
TEST_F(SettingViewTest, TheBatterySaverCapsTheFrameRateNowAndAtTheNextStart) {
    settings->Show();
    EXPECT_FALSE(On(settings->saverSwitchs));
    settings->saverSwitchs[1]->GetComponent<Button>()->Click();
    EXPECT_TRUE(On(settings->saverSwitchs));
    EXPECT_EQ(engine.targetFrameRate(), 30);
    EXPECT_EQ(StartLoading::SettingsFrameRate(), 30);
    settings->saverSwitchs[0]->GetComponent<Button>()->Click();
    EXPECT_EQ(engine.targetFrameRate(), 60);
    EXPECT_EQ(DataCenter::instance().GetInt(StartLoading::kFrameRateCapKey), 60);
}

// This build keeps customer service and deleting the save hidden and shows the redeem entry, whose handler hands
// over to the exchange popup with an empty code and closes the settings at once.
TEST_F(SettingViewTest, OnlyTheRedeemEntryShowsAndItHandsOverToTheExchange) {
    settings->btnKefu->SetActive(true);
    settings->btnClear->SetActive(true);
    settings->Show();
    EXPECT_FALSE(settings->btnKefu->activeSelf());
    EXPECT_FALSE(settings->btnClear->activeSelf());
    EXPECT_TRUE(settings->btnExchange->activeSelf());
    EXPECT_TRUE(settings->btnLanguage->activeSelf());
    std::vector<std::string> opened;
    settings->openExchange = [&](const std::string& code) { opened.push_back(code); };
    settings->ClickExchangeCode();
    EXPECT_EQ(opened, std::vector<std::string>{""});
    EXPECT_FALSE(settings->content->activeSelf());
}

// The diamond card is found by its name in any case and with blanks around it; an unknown name opens nothing.
TEST_F(SettingViewTest, TheDescriptionCardIsFoundByNameIgnoringCaseAndBlanks) {
    for (const char* name : {"Diamond", "diamond", "  DIAMOND \t"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(desc->Show(name));
        EXPECT_TRUE(desc->content->activeSelf());
        EXPECT_TRUE(desc->panels[0]->activeSelf());
        desc->Hide();
        EXPECT_FALSE(desc->content->activeSelf()) << "no animation";
    }
    EXPECT_FALSE(desc->Show("Pearl"));
    EXPECT_FALSE(desc->content->activeSelf());
}

// Every information popup closes with Escape through the screen stack.
TEST_F(SettingViewTest, EscapeClosesEachPopup) {
    std::pair<const char*, ViewBase*> views[] = {{"settings", settings}, {"desc", desc}, {"attention", attention}};
    for (auto [name, view] : views) {
        SCOPED_TRACE(name);
        view->Open();
        engine.StepFixed(30);
        ASSERT_TRUE(view->content->activeSelf());
        EXPECT_EQ(ViewStack::Top(), view);
        Press(KeyCode::Escape);
        EXPECT_FALSE(view->content->activeSelf());
    }
}
