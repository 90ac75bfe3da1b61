/*
 * Checks how ViewBase opens and closes a screen, with and without animation, and what happens when
 * calls overlap or their targets are missing. The fixture builds a root holding the view, a
 * content object that is switched on and off, and a panel that is scaled. Tests start an
 * animation, step some frames and then read the content's active state, scale or alpha. The
 * recurring rule is that a running hide wins: later shows and hides are dropped until it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/view/ViewBase.h"

using namespace kelpline;

using namespace kl;

namespace {

// A screen that counts how often it is shown and hidden at once.
class CountingView : public ViewBase {
public:
    // The overrides count and then call the base, which does the actual work. Since the methods
    // are virtual, calls made inside ViewBase are counted as well.
    int shows = 0, hides = 0;
    void ShowWithoutAnim() override {
        ++shows;
        ViewBase::ShowWithoutAnim();
    }
    void HideWithoutAnim() override {
        ++hides;
        ViewBase::HideWithoutAnim();
    }
};

class ViewBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view sits on the root, which stays active; just the content below it is switched. A
        // component on the content itself would be inactive while the screen is closed.
        GameObject* root = GameObject::Create("Screen");
        view = root->AddComponent<CountingView>();
        GameObject* content = GameObject::Create("Content", &root->transform());
        GameObject* panel = GameObject::Create("Anim", &content->transform());
        view->content = content;
        view->anim = &panel->transform();
        view->canvasGroup = content->AddComponent<CanvasGroup>();
        // Tests begin with a closed screen.
        content->SetActive(false);
    }
    bool open() const { return view->content->activeSelf(); }
    float scale() const { return view->anim->localScale().x; }

    Engine engine;
    CountingView* view = nullptr;
};

TEST_F(ViewBaseTest, PopupGrowsWithOvershootOnRealTimeAndEndsAtFullSize) {
    Time::SetTimeScale(0);  // a paused game still animates its popups
    view->AnimPopupShow();
    EXPECT_TRUE(open());
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    float peak = 0;
    // The peak has to be recorded frame by frame, because the overshoot is over by the end. Twelve
    // frames are 0.2 s, by which time the popup has settled.
    for (int i = 0; i < 12; ++i) {
        engine.StepFixed();
        peak = std::max(peak, scale());
    }
    EXPECT_GT(peak, 1.0f);  // back-out passes the end before settling
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(view->isWaiting());
}

TEST_F(ViewBaseTest, SecondHideWhileShrinkingIsDroppedWithItsCallback) {
    view->ShowWithoutAnim();
    std::vector<std::string> calls;
    // The callback notes whether the content is active when it runs, which pins its order relative
    // to the closing.
    view->AnimPopupHide([&] { calls.push_back(std::string("first:") + (open() ? "open" : "closed")); });
    engine.StepFixed(3);
    view->AnimPopupHide([&] { calls.push_back("second"); });
    engine.StepFixed(20);
    EXPECT_EQ(calls, std::vector<std::string>{"first:open"});  // runs just before the content hides
    // One count shows that the animated hide finishes through HideWithoutAnim, and that the
    // dropped call didn't add another.
    EXPECT_EQ(view->hides, 1);
    EXPECT_FALSE(open());
    // The panel is left at 0.5, the same scale a popup show starts from.
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_FALSE(view->isWaiting());
}

TEST_F(ViewBaseTest, ShowDuringHideIsIgnoredAndTheScreenEndsClosed) {
    view->ShowWithoutAnim();
    view->AnimPopupHide(nullptr);
    engine.StepFixed(4);
    const int showsBefore = view->shows;
    // Both kinds of show are tried, as either could reopen the content under the running hide.
    view->AnimPopupShow();
    view->AnimAlphaShow(nullptr);
    EXPECT_EQ(view->shows, showsBefore);
    engine.StepFixed(20);
    EXPECT_FALSE(open());
}

TEST_F(ViewBaseTest, HideDuringShowShrinksFromTheScaleReachedSoFar) {
    view->AnimPopupShow();
    engine.StepFixed(2);
    const float reached = scale();
    // These bounds make sure the show was caught midway. At 0.5 or 1 a jump to the start or the
    // end would go unnoticed.
    ASSERT_GT(reached, 0.55f);
    ASSERT_LT(reached, 1.0f);
    bool called = false;
    view->AnimPopupHide([&] { called = true; });
    EXPECT_FLOAT_EQ(scale(), reached);  // no jump back to the start or on to the end
    engine.StepFixed();
    // One frame of shrinking may move the scale by no more than 0.05, so a delayed jump is caught
    // too.
    EXPECT_NEAR(scale(), reached, 0.05f);
    engine.StepFixed(12);
    EXPECT_TRUE(called);
    EXPECT_FALSE(open());
    EXPECT_FLOAT_EQ(scale(), 0.5f);
}

TEST_F(ViewBaseTest, MissingTargetsOpenAndCloseAtOnce) {
    struct Case {
        const char* name;
        std::function<void(ViewBase&, ViewBase::Action)> call;
        bool opens;           // the operation opens the screen
        bool openInCallback;  // what the callback sees
    };
    // A show opens the content before its callback and a hide closes it after, so the callback
    // sees an open screen in all three rows.
    const Case cases[] = {
        {"popup hide", [](ViewBase& v, ViewBase::Action a) { v.AnimPopupHide(a); }, false, true},
        {"alpha show", [](ViewBase& v, ViewBase::Action a) { v.AnimAlphaShow(a); }, true, true},
        {"alpha hide", [](ViewBase& v, ViewBase::Action a) { v.AnimAlphaHide(a); }, false, true},
    };
    for (const auto& c : cases) {
        view->anim = nullptr;
        view->canvasGroup = nullptr;
        // Start from the opposite state, so that the operation has something to change.
        view->content->SetActive(!c.opens);
        int calls = 0;
        bool sawOpen = false;
        c.call(*view, [&] {
            ++calls;
            sawOpen = open();
        });
        EXPECT_EQ(open(), c.opens) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(sawOpen, c.openInCallback) << c.name;
        // This repeats the operation on a screen already in its final state, which must stay as it
        // is.
        c.call(*view, nullptr);  // an empty callback is fine
        EXPECT_EQ(open(), c.opens) << c.name;
    }
    view->content->SetActive(false);
    // The popup show is called without a callback, so it doesn't fit the table. Both targets are
    // still null from the last pass.
    view->AnimPopupShow();
    EXPECT_TRUE(open());
}

TEST_F(ViewBaseTest, FadesRunLinearOverAThirdOfASecond) {
    std::vector<std::string> calls;
    view->AnimAlphaShow([&] { calls.push_back("shown"); });
    EXPECT_TRUE(open());
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0.0f);
    // The fade lasts 0.3 s, or 18 frames, so 9 frames give 9 / 18 = 0.5 on a linear ramp.
    engine.StepFixed(9);  // 0.15 s
    EXPECT_NEAR(view->canvasGroup->alpha, 0.5f, 1e-3f);
    EXPECT_TRUE(calls.empty());
    engine.StepFixed(9);
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1.0f);

    view->AnimAlphaHide([&] { calls.push_back(std::string("hiding:") + (open() ? "open" : "closed")); });
    // Fades follow the same rule as popups: the second hide is dropped along with its callback.
    view->AnimAlphaHide([&] { calls.push_back("dropped"); });
    engine.StepFixed(18);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hiding:open"}));
    EXPECT_FALSE(open());
    EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0.0f);
}

TEST_F(ViewBaseTest, DestroyedScreenDoesNotBreakARunningHide) {
    view->ShowWithoutAnim();
    int calls = 0;
    view->AnimPopupHide([&] { ++calls; });
    engine.StepFixed(2);
    // Two frames in, the hide is still running. Its callback must not fire afterwards, and view
    // must not be used from here on.
    Destroy(view->gameObject());
    engine.StepFixed(20);  // the tween died with its target; nothing dangles
    EXPECT_EQ(calls, 0);
}

}  // namespace
