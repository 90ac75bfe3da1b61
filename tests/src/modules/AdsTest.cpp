// The rewarded-advertisement path through the facade and our desktop advertisement, on a fixed time step.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/TempDir.h"
#include "engine/ui/Button.h"
#include "src/csv/LogCapture.h"
#include "src/modules/ads/AdmobSplash.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

namespace {

using Keys = IAdsBridge::AdKeys;

// Drives rewarded advertisements from the AdsBridge facade through AdmobSplash to the desktop
// advertisement, stepping the engine frame by frame. SetUp gives key1 a preloaded slot and runs
// past the SDK's start, so a test can ask at once through Watch, or call ShowReward itself when it
// has to look at the state in mid-show. DataCenter keys set the length and outcome of the desktop
// advertisement; the time scale, isWaiting and the callbacks show whether a request was wound up.
// The last test goes without the fixture to meet the facade with nothing behind it.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kelpline::DataCenter::instance().SetFloat(DesktopAds::kSecondsKey, 0.5f);
        auto* go = kl::GameObject::Create("AdmobSplash");
        ads = go->AddComponent<AdmobSplash>();
        AdmobSplash::IReward slot;
        slot.key = Keys::key1;
        // The padded id has to reach the advertisement trimmed: the start-up test expects
        // "unit-1".
        slot.ios = "  unit-1  ";
        slot.preload = true;
        ads->rewards.push_back(slot);
        Step(60);  // 0.5 s until the SDK starts, then init and the first foreground frame
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.StepFixed();
    }
    // Asks for a reward and runs until a callback came or 5 s passed. Returns "success", "failed" or "".
    std::string Watch(Keys key = Keys::key1) {
        // The callbacks append instead of assigning, so a double call would read "successsuccess"
        // and a failure with a message would not equal "failed". Comparing with one plain word
        // thus checks the outcome and that it came once.
        std::string result;
        AdsBridge::Instance().ShowReward(
            key, [&] { result += "success"; }, [&](const std::string& e) { result += "failed" + e; });
        for (int i = 0; i < 300 && result.empty(); ++i) engine.StepFixed();
        Step(5);  // a second callback would show up here
        return result;
    }

    kl::Engine engine;
    kl::test::TempDataDir dir;
    AdmobSplash* ads = nullptr;
};

TEST_F(AdsTest, StartUpRegistersTheImplementationAndEndsTheAppOpenStep) {
    EXPECT_EQ(AdsBridge::Instance().ads.Get(), ads);
    EXPECT_TRUE(ads->adInited);
    EXPECT_TRUE(ads->isAppOpenAd);
    ASSERT_TRUE(ads->rewards[0].rewardedAd);  // preloaded
    EXPECT_EQ(ads->rewards[0].rewardedAd->unitId, "unit-1");
}

TEST_F(AdsTest, WatchingPausesTheGameThenGrantsOnceAndRestoresTheTimeScale) {
    // Half speed, not the usual 1, so that the check after the show can tell restoring the former
    // scale from simply setting 1.
    kl::Time::SetTimeScale(0.5f);
    bool done = false;
    int calls = 0;
    AdsBridge::Instance().ShowReward(
        Keys::key1, [&] { ++calls, done = true; }, [&](const std::string&) { ++calls; });
    Step(2);
    EXPECT_EQ(kl::Time::timeScale(), 0.0f);
    EXPECT_TRUE(ads->adWait->activeSelf());
    for (int i = 0; i < 300 && !done; ++i) engine.StepFixed();
    Step(5);
    EXPECT_TRUE(done);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(kl::Time::timeScale(), 0.5f);
    EXPECT_FALSE(ads->adWait->activeSelf());
    EXPECT_FALSE(ads->isWaiting);
}

TEST_F(AdsTest, ASecondRequestWhileOneIsShowingIsIgnored) {
    int first = 0, second = 0;
    AdsBridge::Instance().ShowReward(
        Keys::key1, [&] { ++first; }, nullptr);
    Step(3);
    AdsBridge::Instance().ShowReward(
        Keys::key1, [&] { ++second; }, [&](const std::string&) { ++second; });
    Step(240);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AdsTest, EveryFailureReportsFailureOnceAndResumesTheGame) {
    struct Case {
        DesktopAds::Mode mode;
        const char* logPart;
    };
    for (Case c : {Case{DesktopAds::Mode::NoFill, "failed to load"}, Case{DesktopAds::Mode::ClosedEarly, ""},
                   Case{DesktopAds::Mode::ShowFails, "failed to open full screen"}}) {
        LogCapture log;
        kelpline::DataCenter::instance().SetInt(DesktopAds::kModeKey, static_cast<int>(c.mode));
        ads->rewards[0].rewardedAd.reset();  // load with the new mode
        EXPECT_EQ(Watch(), "failed") << static_cast<int>(c.mode);
        EXPECT_EQ(kl::Time::timeScale(), 1.0f);
        EXPECT_FALSE(ads->isWaiting);
        // ClosedEarly has an empty logPart, so for it only the callback and the resumed state are
        // checked.
        if (*c.logPart) {
            EXPECT_TRUE(log.Has(c.logPart)) << static_cast<int>(c.mode);
        }
    }
}

TEST_F(AdsTest, AnEarlyCloseAfterAnEarnedRewardStillFails) {
    EXPECT_EQ(Watch(), "success");
    // Unlike in the failure loop, rewardedAd is not reset here: the changed mode has to take
    // effect on the slot as the previous close left it.
    kelpline::DataCenter::instance().SetInt(DesktopAds::kModeKey, static_cast<int>(DesktopAds::Mode::ClosedEarly));
    EXPECT_EQ(Watch(), "failed");
    kelpline::DataCenter::instance().SetInt(DesktopAds::kModeKey, 0);
    EXPECT_EQ(Watch(), "success");  // the slot was reloaded after each close
}

TEST_F(AdsTest, ThePlayerClosingTheCountdownEarlyGetsNothingAndLettingItRunGetsTheReward) {
    for (bool close : {true, false}) {
        SCOPED_TRACE(close);
        std::string result;
        AdsBridge::Instance().ShowReward(
            Keys::key1, [&] { result = "success"; }, [&](const std::string&) { result = "failed"; });
        Step(3);
        kl::Button* button = ads->sdk()->closeButton();
        ASSERT_NE(button, nullptr) << "no close button on the countdown";
        if (close) button->Click();
        for (int i = 0; i < 300 && result.empty(); ++i) engine.StepFixed();
        EXPECT_EQ(result, close ? "failed" : "success");
        EXPECT_EQ(kl::Time::timeScale(), 1.0f);
        // Lets the finished showing settle before the next round asks for the same slot again.
        Step(5);
    }
}

TEST_F(AdsTest, AKeyWithoutASlotOnlyLogs) {
    LogCapture log;
    // With no callback to end the wait, Watch runs its full 300 frames; the empty string means
    // that neither success nor failure was called.
    EXPECT_EQ(Watch(Keys::key2), "");
    EXPECT_TRUE(log.Has("没有找到激励：key2"));
    EXPECT_EQ(kl::Time::timeScale(), 1.0f);
    EXPECT_FALSE(ads->isWaiting);
}

TEST(AdsBridgeTest, WithoutAnImplementationRequestsOnlyLogAndTheEditorGrantsAtOnce) {
    kl::Engine engine;
    LogCapture log;
    bool called = false;
    AdsBridge::Instance().ShowReward(
        Keys::key1, [&] { called = true; }, [&](const std::string&) { called = true; });
    for (int i = 0; i < 30; ++i) engine.StepFixed();
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Has(">>> 未实现： ShowReward"));

    // The flag is static, so it goes back to false right after the request, or later tests in this
    // process would run in editor mode too. No frame is stepped before the check, so the grant has
    // to come from inside ShowReward.
    AdsBridge::editorMode = true;
    AdsBridge::Instance().ShowReward(
        Keys::key1, [&] { called = true; }, nullptr);
    AdsBridge::editorMode = false;
    EXPECT_TRUE(called);
    EXPECT_EQ(kl::Time::timeScale(), 1.0f);
}

}  // namespace
