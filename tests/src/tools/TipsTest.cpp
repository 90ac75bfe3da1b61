/*
 * Tests the Tips overlay: short tips, the dialog with its OK and No buttons, the wait panel and
 * the life of the single instance. Each test starts with a new engine and a new overlay, then
 * moves time by counting steps, 60 to the second. Tips are copies made from hidden templates and
 * removed after their time, while the dialog is one object reused by each ShowDialog(). The tests
 * therefore watch what could leak from one use to the next: the throttle, leftover copies, old
 * callbacks and keys pressed after closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuild.h"
#include "src/tools/Tips/Tips.h"

using namespace kelpline;

using namespace kl;

namespace {

// The engine is a member, so it exists before SetUp() builds the overlay in it, and GoogleTest
// makes a new fixture for each test.
class TipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        tips = Tips::Create();
        ASSERT_EQ(tips, Tips::single);
    }
    // The time scale is set through a static call and two tests leave it at 0, so it is put back
    // here for the tests that follow.
    void TearDown() override { Time::SetTimeScale(1); }
    // Live tip copies beside the template.
    int Copies() const {
        // Counts the siblings of the tip template, leaving out both templates and the copies
        // already marked for destruction.
        int n = 0;
        Transform* parent = tips->tipObj->transform().parent();
        for (int i = 0; i < parent->childCount(); ++i) {
            GameObject* go = parent->GetChild(i)->gameObject();
            if (go != tips->tipObj && go != tips->tipActivityObj && !go->isDestroying()) ++n;
        }
        return n;
    }
    Engine engine;
    Tips* tips = nullptr;
};

TEST_F(TipsTest, TipsShareOneHalfSecondThrottleFromStart) {
    EXPECT_EQ(tips->ShowTip("too early", 0), nullptr);  // the first half second after start
    // 29 steps are about 0.48 s, just inside the half second; the two steps below bring it to 31,
    // about 0.52 s, and the first tip passes.
    engine.StepFixed(29);
    EXPECT_EQ(tips->ShowActivityTip("still early", 0), nullptr);
    engine.StepFixed(2);
    GameObject* first = tips->ShowTip("first <sprite index=0>", 100);
    ASSERT_NE(first, nullptr);
    // Both kinds of tip share one throttle, so a tip of either kind holds back the other, and a
    // refused call returns null without making a copy.
    EXPECT_EQ(tips->ShowTip("same frame", 0), nullptr);
    EXPECT_EQ(tips->ShowActivityTip("other kind, same frame", 0), nullptr);
    engine.StepFixed();
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(first->GetComponentInChildren<Text>()->text(), "first <sprite index=0>");
    EXPECT_FALSE(tips->tipObj->activeSelf());  // the template stays hidden

    Time::SetTimeScale(0);  // the throttle and the lifetime run on real time
    // With the step above, 31 steps have passed since the first tip. At time scale 0 a throttle on
    // scaled time would never open again.
    engine.StepFixed(30);
    EXPECT_NE(tips->ShowActivityTip("second", 200), nullptr);
    engine.StepFixed();
    EXPECT_EQ(Copies(), 2);
}

TEST_F(TipsTest, CopyIsGoneThreeSecondsAfterItAppeared) {
    // Gets past the throttle at the start: 40 steps are about 0.67 s.
    engine.StepFixed(40);
    Time::SetTimeScale(0);
    // The handle turns false once the object is destroyed; a raw pointer could not be tested after
    // that.
    Handle<GameObject> copy(tips->ShowTip("bag full", 300));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->anchoredPosition().y, 300);
    engine.StepFixed(60);
    EXPECT_GT(copy->transform().localScale().x, 0.99f);  // popped in
    // 60 + 114 = 174 steps, or 2.9 s, and the copy is still there; the 8 steps below make 182,
    // about 3.03 s, and it must be gone.
    engine.StepFixed(60 * 2 - 6);
    EXPECT_TRUE(copy);
    engine.StepFixed(8);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(tips->tipObj);
}

TEST_F(TipsTest, DialogButtonsRunOnlyTheirOwnCallback) {
    std::vector<std::string> calls;
    // The last argument hides the No button, but its callback is kept all the same, as the
    // OnClickNo() further down shows.
    tips->ShowDialog(
        "sure?", [&] { calls.push_back("ok"); }, [&] { calls.push_back("no"); }, "reminder", "OK", "No", false);
    EXPECT_TRUE(tips->dialogOpen());
    EXPECT_TRUE(tips->btnOk->gameObject()->activeSelf());
    EXPECT_FALSE(tips->btnNo->gameObject()->activeSelf());
    EXPECT_EQ(tips->titleTxt->text(), "reminder");
    EXPECT_EQ(tips->content->text(), "sure?");
    tips->btnOk->Click();
    EXPECT_FALSE(tips->dialogOpen());
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    tips->OnClickOk();  // the callback was forgotten
    EXPECT_EQ(calls.size(), 1u);

    // The No callback of the first dialog stays until the next ShowDialog replaces it.
    tips->OnClickNo();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "no"}));

    // Null callbacks are allowed for both buttons: a click then only closes the dialog, and the
    // callbacks of the earlier dialog no longer run.
    tips->ShowDialog("again", nullptr, nullptr, "t", "a", "b", true);
    EXPECT_TRUE(tips->btnNo->gameObject()->activeSelf());
    tips->btnNo->Click();
    tips->ShowDialog("again", nullptr, nullptr, "t", "a", "b", true);
    tips->btnOk->Click();
    EXPECT_FALSE(tips->dialogOpen());
    EXPECT_EQ(calls.size(), 2u);
}

// OK must close the first dialog and let go of its callback before running it. Done afterwards,
// the closing would hide the dialog that the callback has just opened, or lose its callback.
TEST_F(TipsTest, OkCallbackMayOpenTheNextDialog) {
    int secondOk = 0;
    tips->ShowDialog(
        "one",
        [&] {
            tips->ShowDialog(
                "two", [&] { ++secondOk; }, nullptr, "", "", "", false);
        },
        nullptr, "", "", "", false);
    tips->OnClickOk();
    EXPECT_TRUE(tips->dialogOpen());
    EXPECT_EQ(tips->content->text(), "two");
    tips->OnClickOk();
    EXPECT_EQ(secondOk, 1);
    EXPECT_FALSE(tips->dialogOpen());
}

TEST_F(TipsTest, EnterPressesOkAndEscapePressesNoOrOkOnlyWhileTheDialogIsOpen) {
    // Return and the keypad's Enter press OK. Escape presses No when that button is shown and
    // falls back to OK when it is not, so a dialog with one button can still be closed by it.
    struct Case {
        KeyCode key;
        bool showNo;
        int oks, nos;
    };
    for (const Case& c : {Case{KeyCode::Return, true, 1, 0}, Case{KeyCode::KeypadEnter, true, 1, 0},
                          Case{KeyCode::Escape, true, 0, 1}, Case{KeyCode::Escape, false, 1, 0}}) {
        int oks = 0, nos = 0;
        tips->ShowDialog(
            "m", [&] { ++oks; }, [&] { ++nos; }, "", "", "", c.showNo);
        Input::QueueEvent({InputEventType::KeyDown, c.key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, c.key});
        engine.StepFixed();
        EXPECT_FALSE(tips->dialogOpen()) << KeyCodeName(c.key);
        EXPECT_EQ(oks, c.oks) << KeyCodeName(c.key) << " no shown: " << c.showNo;
        EXPECT_EQ(nos, c.nos) << KeyCodeName(c.key) << " no shown: " << c.showNo;
        // A second Escape arrives with the dialog closed. The callbacks must not run again, so the
        // sum of both counters stays at one.
        Input::QueueEvent({InputEventType::KeyDown, KeyCode::Escape});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, KeyCode::Escape});
        engine.StepFixed();
        EXPECT_EQ(oks + nos, 1) << "a closed dialog takes no key";
    }
}

TEST_F(TipsTest, WaitShowsItsCaptionAndHides) {
    tips->ShowWait(true, "loading");
    EXPECT_TRUE(tips->waitObj->activeSelf());
    EXPECT_EQ(tips->waitTxt->text(), "loading");
    tips->ShowWait(false, "");
    EXPECT_FALSE(tips->waitObj->activeSelf());
}

TEST_F(TipsTest, LaterCopiesDestroyThemselvesAndTheFirstSurvivesSceneLoads) {
    // Builds a second overlay by hand, because Create() returns the one that already exists. The
    // newcomer has to remove itself and leave Tips::single as it was.
    GameObject* again = CreateUIRoot("TipsAgain");
    Engine::Current().BeginConstruction();
    Tips::Build(*again);
    Engine::Current().EndConstruction();
    Handle<GameObject> copy(again);
    engine.StepFixed();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Tips::single, tips);
    EXPECT_EQ(Tips::Create(), tips);

    // An empty scene puts nothing in place of the old one, so whatever is still there has survived
    // the load by itself.
    engine.scenes().Register("Empty", [] {});
    engine.scenes().LoadScene("Empty");
    engine.StepFixed(2);
    ASSERT_EQ(Tips::single, tips);
    engine.StepFixed(40);
    EXPECT_NE(tips->ShowTip("after the load", 0), nullptr);
}

// Not a golden image: renders the dialog and a tip at two screen shapes for a person to look at
// (ShotDir()), and checks that the labels fit their boxes.
TEST_F(TipsTest, DialogAndTipFitPortraitScreens) {
    for (Vec2 px : {Vec2{1080, 1920}, Vec2{1080, 2340}}) {
        auto device = RenderDevice::CreateHeadless(static_cast<int>(px.x), static_cast<int>(px.y));
        RenderSystem render(engine, *device);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2EC4D6);
        // Lets the throttle open before ShowTip(): 40 steps after the start in the first round,
        // and 70 after the previous tip in the second.
        engine.StepFixed(40);
        tips->ShowDialog(
            "Your bag is full! Scrape the fish at the bench, or spend <sprite index=0> 20 to carry twenty more "
            "and keep fishing a little longer before the sun goes down.",
            nullptr, nullptr, "Reminder", "Sure", "Later", true);
        tips->ShowTip("Not enough bait <sprite index=0> x3", 300);
        engine.StepFixed(30);
        // Checks the four dialog labels only; the tip's own label is left to the eye in the saved
        // picture.
        for (Text* t : {tips->content, tips->titleTxt, tips->btnOkTxt, tips->btnNoTxt})
            EXPECT_FALSE(t->layout().overflowed) << t->text();
        device->SavePng(kl::test::ShotPath("tips_" + std::to_string(static_cast<int>(px.y)) + ".png"));
        tips->HideDialog();
        // The camera goes at once, so that the next round does not begin with two cameras in the
        // scene.
        DestroyImmediate(cam);
    }
}

}  // namespace
