#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/result/PopupFixture.h"
#include "src/view/Result/IncomeBonus.h"
#include "src/view/Result/ResultItem.h"
#include "src/view/Result/ResultView.h"
#include "src/view/Result/Stars.h"

using namespace kl;
using namespace kl::test;

TEST(IncomeBonusTest, RoundsTheBonusedAmountHalfToEven) {
    struct Case {
        int amount, roleBf, shipBf, expected;
    };
    const Case cases[] = {
        {25, 4, 6, 28},                    // 27.5 → 28
        {75, 10, 0, 82},                   // 82.5 → 82
        {100, 15, 5, 120}, {2, 25, 0, 2},  // 2.5 → 2
        {6, 20, 5, 8},                     // 7.5 → 8
        {30, 5, 0, 31},                    // single precision: 1.05f lies just under 1.05, so 31.4999…
        {0, 50, 50, 0},    {7, 0, 0, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncomeBonus::Apply(c.amount, c.roleBf, c.shipBf), c.expected)
            << c.amount << " +" << c.roleBf << "+" << c.shipBf << "%";
}

namespace {
class ResultViewTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        view = ResultView::Create(&canvas->transform());
        unlocks = 0;
        view->checkUnlock = [this] { ++unlocks; };
    }
    ResultItem* tile(size_t i) const { return view->objs.at(i).Get()->GetComponent<ResultItem>(); }
    bool okShown() const { return view->btnOK->gameObject()->activeSelf(); }

    ResultView* view = nullptr;
    int unlocks = 0;
};
}  // namespace

TEST_F(ResultViewTest, SeaFoodPaysWithTheSkinBonusAndFishPayNothing) {
    data().Buff().roleBf = 4;
    data().Buff().shipBf = 6;
    int before = data().Money();
    view->trip.maxDepth = 57.9f;
    view->trip.captureFishNew = {{101, 2}};
    view->trip.captureFish = {{102, 3}};
    view->Show();
    EXPECT_FALSE(okShown());
    StepSeconds(0.6f);
    ASSERT_EQ(view->objs.size(), 2u);
    EXPECT_TRUE(okShown());
    EXPECT_EQ(view->tMaxDepth->text(), "Deepest: <color=#F5D62E>57</color> m");

    ResultItem* fish = tile(0);
    EXPECT_TRUE(fish->newTip->activeSelf());
    EXPECT_EQ(fish->tNum->text(), "x2");
    EXPECT_FALSE(fish->coinBadgeShown());
    EXPECT_EQ(fish->star->shown(), 2);

    ResultItem* food = tile(1);
    EXPECT_FALSE(food->newTip->activeSelf());
    EXPECT_TRUE(food->coinBadgeShown());
    EXPECT_EQ(food->moneyLabel->text(), "28");  // one item: 25 × 1.1 = 27.5 → 28
    EXPECT_EQ(view->totalReward, 75);

    view->ClickClose();
    EXPECT_EQ(data().Money() - before, 82);  // 82.5 → 82
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_EQ(unlocks, 1);
}

TEST_F(ResultViewTest, OkPaysOnceWhateverPressesIt) {
    int before = data().Money();
    view->trip.captureFish = {{104, 2}};
    view->Show();
    view->ClickClose();  // the listing has not finished: OK is not there yet
    EXPECT_TRUE(view->content->activeSelf());
    StepSeconds(0.5f);
    Input::QueueEvent({InputEventType::KeyDown, KeyCode::Return, 0, 0, {}});
    engine.StepFixed();
    Input::QueueEvent({InputEventType::KeyUp, KeyCode::Return, 0, 0, {}});
    engine.StepFixed();
    EXPECT_FALSE(view->content->activeSelf());
    view->ClickClose();
    view->btnOK->Click();
    EXPECT_EQ(data().Money() - before, 14);
    EXPECT_EQ(unlocks, 1);

    // The next trip pays again, and Escape closes it too.
    view->Show();
    StepSeconds(0.5f);
    Input::QueueEvent({InputEventType::KeyDown, KeyCode::Escape, 0, 0, {}});
    engine.StepFixed();
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_EQ(data().Money() - before, 28);
}

TEST_F(ResultViewTest, EmptyTripShowsTheEmptyPanelAndOkAfterASecond) {
    int before = data().Money();
    view->trip.captureFish = {{102, 1}};
    view->Show();
    StepSeconds(0.5f);
    view->ClickClose();
    ASSERT_EQ(view->objs.size(), 1u);

    view->trip = {};
    view->Show();
    engine.StepFixed();
    EXPECT_TRUE(view->objs.empty()) << "the previous tiles go";
    EXPECT_TRUE(view->panelNo->activeSelf());
    EXPECT_FALSE(view->panelGet->activeSelf());
    StepSeconds(0.9f);
    EXPECT_FALSE(okShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(okShown());
    int afterFirst = data().Money();
    view->ClickClose();
    EXPECT_EQ(data().Money(), afterFirst);
    EXPECT_EQ(afterFirst - before, 25);
}

TEST_F(ResultViewTest, DragonScaleChestsCountOnlyOutsideTheFirstArea) {
    for (int areaIndex : {0, 1}) {
        SCOPED_TRACE(areaIndex);
        UseArea(areaIndex);
        int cnob = data().LongMen().cnob;
        view->trip = {};
        view->trip.otherItems = {Record(501), Record(501)};
        view->Show();
        StepSeconds(0.6f);
        if (areaIndex == 0) {
            EXPECT_TRUE(view->objs.empty());
            EXPECT_EQ(data().LongMen().cnob, cnob);
        } else {
            ASSERT_EQ(view->objs.size(), 1u);
            EXPECT_EQ(tile(0)->tNum->text(), "x2");
            EXPECT_TRUE(tile(0)->dScaleBadgeShown());
            EXPECT_EQ(tile(0)->dScaleLabel->text(), "24");
            EXPECT_EQ(data().LongMen().cnob, cnob + 24);
        }
        EXPECT_TRUE(okShown());
        view->ClickClose();
    }
}
