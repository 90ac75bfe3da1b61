/*
 * Checks what the coin popup displays and pays for the plain and the tripled choice, and how often
 * its callback runs. A test opens it with Show, giving base coins, scales and a callback, then
 * settles the payment by a click method, a key or the scripted advertisement's success. Payments
 * are measured as differences from a balance read beforehand, so the starting money does not
 * matter.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "src/modules/ScriptedAds.h"
#include "src/result/PopupFixture.h"
#include "src/view/Reward/CoinRewardView.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
class CoinRewardViewTest : public WithScriptedAds<PopupFixture> {
protected:
    void SetUp() override {
        WithScriptedAds::SetUp();
        view = CoinRewardView::Create(&canvas->transform());
        // Has to follow the base SetUp, which clears the buffs. The 20 acts as a percentage on
        // coins: 100 becomes 120 and 10 becomes 12.
        data().Buff().roleBf = 20;
    }
    CoinRewardView* view = nullptr;
    int calls = 0;
};
}  // namespace

TEST_F(CoinRewardViewTest, ShowsTheBonusedPaymentAndThePlainChoicePaysItOnce) {
    int before = data().Money();
    view->Show(100, 0, [this] { ++calls; });
    EXPECT_EQ(view->coinNumText->text(), "120");
    EXPECT_EQ(view->coinNumTextX3->text(), "120<color=#EECC00>x3</color>");
    // With zero scales the scale row stays hidden.
    EXPECT_FALSE(view->linObj_1->activeSelf());
    view->GetRewardClick();
    // The second click comes before any engine step, while the popup is still closing, and must
    // neither pay nor call back again.
    view->GetRewardClick();
    EXPECT_EQ(data().Money() - before, 120);
    EXPECT_EQ(calls, 1);
    engine.StepFixed(30);
    EXPECT_FALSE(view->content->activeSelf());
}

TEST_F(CoinRewardViewTest, AdvertisementTriplesCoinsAndScalesOnlyWhenItCompletes) {
    int before = data().Money();
    int cnob = data().LongMen().cnob;
    view->Show(100, 5, [this] { ++calls; });
    EXPECT_TRUE(view->linObj_x3->activeSelf());
    EXPECT_EQ(view->linNumTextX3->text(), "5<color=#EECC00>x3</color>");

    view->GetRewardX3Click();
    ASSERT_EQ(ads->shown, 1);
    EXPECT_FALSE(ads->failed) << "no failure handler: a failed advertisement leaves the popup as it is";
    // Starting the advertisement pays nothing by itself; the money moves when success is called.
    EXPECT_EQ(data().Money(), before);
    EXPECT_TRUE(view->content->activeSelf());

    ads->success();
    // The bonus comes first, then the tripling: 100 → 120 → 360. The scales are tripled without
    // the bonus, 5 → 15.
    EXPECT_EQ(data().Money() - before, 360);
    EXPECT_EQ(data().LongMen().cnob - cnob, 15);
    EXPECT_EQ(calls, 1);
    ads->success();  // a late duplicate grants nothing more
    view->GetRewardClick();
    EXPECT_EQ(data().Money() - before, 360);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoinRewardViewTest, NewPaymentReplacesThePendingOne) {
    int before = data().Money();
    int first = 0;
    view->Show(50, 0, [&] { ++first; });
    view->Show(10, 0, [this] { ++calls; });
    view->GetRewardClick();
    // The replaced payment is dropped whole: its callback never runs and its 50 coins are not
    // added, leaving just the 12 from the second Show.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data().Money() - before, 12);
}

// The keyboard alone: Escape takes the plain payment; the arrows move the focus ring to the x3 choice and Enter
// presses it (the advertisement, then the tripled payment).
TEST_F(CoinRewardViewTest, EscapeTakesThePaymentAndTheFocusRingReachesTheTripledChoice) {
    // Press and release fall in separate steps, so a repeated key such as the second RightArrow
    // arrives as a new press.
    auto tap = [this](KeyCode key) {
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, key});
        engine.StepFixed();
    };
    int before = data().Money();
    view->Show(100, 0, [this] { ++calls; });
    tap(KeyCode::Escape);
    EXPECT_EQ(data().Money() - before, 120);
    EXPECT_EQ(ads->shown, 0);
    // Lets the first popup finish closing, so the second Show starts from an inactive one.
    StepSeconds(0.5f);
    ASSERT_FALSE(view->content->activeSelf());

    view->Show(100, 0, [this] { ++calls; });
    tap(KeyCode::RightArrow);  // shows the ring on the default (plain) choice
    ASSERT_NE(view->focusedButton(), nullptr);
    EXPECT_EQ(view->focusedButton(), view->defaultButton);
    tap(KeyCode::RightArrow);
    Transform* ring = view->focusedButton()->transform().Find("FocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->gameObject()->activeInHierarchy());
    EXPECT_NE(view->focusedButton(), view->defaultButton);
    tap(KeyCode::Return);
    ASSERT_EQ(ads->shown, 1);
    ads->success();
    // The balance was read before both payments, hence the sum: 120 from Escape and 360 from the
    // tripled choice.
    EXPECT_EQ(data().Money() - before, 120 + 360);
    EXPECT_EQ(calls, 2);
}
