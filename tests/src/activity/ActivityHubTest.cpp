// The festivals' hub buttons: the bay's festival button goes at 00:00 of the festival date; the dragon sea's
// Dragon Gate button counts the scales owned and points when there are more than 20 to spend.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "engine/ui/Text.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/main/HubFixture.h"
#include "src/view/Main/IArea.h"

using namespace kelpline;

namespace kl::test {
namespace {

TEST_F(HubFixture, TheFestivalButtonShowsInTheBayUntilMidnightOfTheFestivalDate) {
    // Appends a row to the config table, so it has to come before the load below.
    tables["csv/0/Config_0"] += "activityDuanWuDate,2027-06-20\r\n";
    bool done = false;
    engine.StartRoutine(nullptr, ConfigInit::Instance().LoadConfig(0, [&] { done = true; }));
    // The load is a routine that advances with the engine's steps; the limit of 200 turns a load
    // that never finishes into a failure instead of a hang.
    for (int i = 0; i < 200 && !done; ++i) engine.StepFixed();
    ASSERT_TRUE(done);
    view->area = nullptr;
    // The cast is unchecked and relies on Attach giving an Area0 for area 0.
    auto* bay = static_cast<Area0*>(IArea::Attach(*view, 0));
    ASSERT_TRUE(bay->btnDuanWu);
    struct Case {
        LocalDateTime at;
        bool shown;
    };
    // One minute on either side of midnight: 23:59 on the 19th still shows the button, 00:01 on
    // the 20th does not.
    for (const Case& c : {Case{{2027, 6, 19, 23, 59, 0}, true}, Case{{2027, 6, 20, 0, 1, 0}, false}}) {
        engine.wallClock().SetNow(*engine.wallClock().FromLocal(c.at));
        // The button is judged against the clock when the hub refreshes, so each new time needs
        // this call.
        bay->Refresh();
        EXPECT_EQ(bay->btnDuanWu->activeSelf(), c.shown) << c.at.hour;
    }
}

TEST_F(HubFixture, TheDragonGateButtonCountsTheScalesAndPointsWhenThereAreMoreThanTwenty) {
    data().LongMen().cnob = 25;
    view->area = nullptr;
    auto* dragon = static_cast<Area1*>(IArea::Attach(*view, 1));
    engine.StepFixed();
    // Guards the pointers used below; a missing one ends the test here instead of crashing it.
    ASSERT_TRUE(dragon->btnLongMen && dragon->tLonglin && dragon->handObj);
    EXPECT_EQ(dragon->tLonglin->text(), "25");
    EXPECT_TRUE(dragon->handObj->activeSelf());
    // Exactly 20 is the edge: the hand needs more than 20, so it must go.
    data().LongMen().cnob = 20;
    // No engine step follows, so the label and the hand have to be updated during this call.
    EventManager::Single().InvokeEvent(EventKeys::refresh_money, EventArg{0});
    EXPECT_EQ(dragon->tLonglin->text(), "20");
    EXPECT_FALSE(dragon->handObj->activeSelf());
    data().LongMen().cnob = 90;
    // With 90 scales the count alone would show the hand; being finished overrides it.
    data().LongMen().finished = true;
    EventManager::Single().InvokeEvent(EventKeys::refresh_money, EventArg{0});
    EXPECT_FALSE(dragon->handObj->activeSelf()) << "nothing left to spend on";
}

// The dragon sea's hub with the Dragon Gate's button, its count and its hand, for review.
TEST_F(HubFixture, TheDragonGateButtonRendersOnTheDragonSeasHub) {
    const std::filesystem::path dir = kl::test::ShotDir();
    data().LongMen().cnob = 137;
    view->area = nullptr;
    IArea::Attach(*view, 1);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x1E8C7A);
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        // Each size gets its own device and render system, and the hub is refreshed afterwards,
        // before the half second of steps and the shot.
        auto device = RenderDevice::CreateHeadless(w, h);
        RenderSystem render(*device);
        view->RefreshUI();
        StepSeconds(0.5f);
        render.Render();
        const auto shot = dir / Format("kelpline_hub_longmen_{0}x{1}.png", w, h);
        EXPECT_TRUE(device->SavePng(shot.string())) << shot;
    }
}

}  // namespace
}  // namespace kl::test
