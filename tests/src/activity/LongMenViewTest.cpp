// The Dragon Gate screen: holding the button (pointer, Space or Enter) spends scales into the grid at
// linCast ÷ cells a cell, a hold saves once when it spent something, a full picture plays its completion and is
// claimed with its reward in the same write, and the fourth claim finishes the gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Activity/LongMen/ActivityLongMenView.h"
#include "src/view/Common/DeveloperPanel.h"
#include "src/view/ViewFixture.h"

using namespace kelpline;

namespace kl::test {
namespace {

using Reward = ActivityLongMenView::IReward;
using Type = ActivityLongMenView::RewardType;

class LongMenFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        LoadBoth();
        data().hooks().postData = [this](const std::string&) { ++areaSaves; };
        view = ActivityLongMenView::Create(&canvas->transform());
        view->showTip = [this](const std::string& t) { tips.push_back(t); };
        view->playSound = [this](std::string_view s) { sounds.emplace_back(s); };
        engine.StepFixed();
    }
    void TearDown() override {
        data().hooks().postData = nullptr;
        DeveloperPanel::enabled = false;
        ViewFixture::TearDown();
    }
    static Reward Picture(int x, int y, int cast, Type type = Type::money, int gen = 100) {
        Reward r = ActivityLongMenView::DefaultRewards()[0];
        r.xCount = x;
        r.yCount = y;
        r.linCast = cast;
        r.rewardType = type;
        r.gen = gen;
        return r;
    }
    ActivityLongMen& gate() { return data().LongMen(); }
    void Open() {
        view->Show();
        engine.StepFixed();
    }
    // Holds the button with the pointer for the given time, then lets go.
    void Hold(float seconds) {
        view->PressDown();
        StepSeconds(seconds);
        view->PressUp();
    }
    ActivityLongMen SavedGate() { return ReadFile<DataMap>("gamedata_local.dt").longMen.value_or(ActivityLongMen{}); }

    ActivityLongMenView* view = nullptr;
    std::vector<std::string> tips, sounds;
    int areaSaves = 0;
};

TEST_F(LongMenFixture, ScalesFillCellsAtTheirCostAndAHoldSavesOnceWhenItSpent) {
    struct Case {
        const char* what;
        int cast, scales;
        int used, cache;
    };
    // 10 × 10 at 300: 3 a cell, 7 scales fill 2 and leave 1 toward the third. A cast below the cell count costs
    // 0 a cell: every scale spent fills one.
    for (const Case& c : {Case{"3 a cell", 300, 7, 2, 1}, Case{"0 a cell", 50, 5, 5, 0}}) {
        SCOPED_TRACE(c.what);
        gate() = ActivityLongMen{};
        gate().cnob = c.scales;
        view->rewardCfg[0] = Picture(10, 10, c.cast);
        Open();
        areaSaves = 0;
        Hold(1.0f);
        EXPECT_EQ(gate().cnob, 0);
        EXPECT_EQ(gate().used, c.used);
        EXPECT_EQ(gate().cache, c.cache);
        EXPECT_EQ(view->placedCount(), c.used);
        EXPECT_EQ(view->revealedCells(), c.used);
        EXPECT_EQ(areaSaves, 1);
        EXPECT_EQ(SavedGate(), gate());
        EXPECT_EQ(view->tTotal->text(), "0");
        view->Hide();
        StepSeconds(0.5f);
    }
}

TEST_F(LongMenFixture, AHoldThatSpendsNothingSavesNothing) {
    view->rewardCfg[0] = Picture(10, 10, 300);
    Open();
    areaSaves = 0;
    // No scales: the press is ignored.
    Hold(0.5f);
    // Scales, but released before the first step.
    gate().cnob = 9;
    view->PressDown();
    view->PressUp();
    StepSeconds(0.2f);
    EXPECT_EQ(gate().cnob, 9);
    EXPECT_EQ(gate().used + gate().cache, 0);
    EXPECT_EQ(areaSaves, 0);
}

TEST_F(LongMenFixture, SpaceAndEnterHoldTheButton) {
    for (KeyCode key : {KeyCode::Space, KeyCode::Return}) {
        gate() = ActivityLongMen{};
        gate().cnob = 4;
        view->rewardCfg[0] = Picture(10, 10, 100);
        Open();
        areaSaves = 0;
        Input::QueueEvent({InputEventType::KeyDown, key});
        StepSeconds(0.5f);
        EXPECT_TRUE(view->holding() || gate().cnob == 0);
        Input::QueueEvent({InputEventType::KeyUp, key});
        StepSeconds(0.1f);
        EXPECT_EQ(gate().used, 4);
        EXPECT_EQ(areaSaves, 1);
        EXPECT_TRUE(view->IsOpen()) << "neither key closes the gate";
        view->Hide();
        StepSeconds(0.5f);
    }
}

TEST_F(LongMenFixture, AFullPictureClearsItsScalesThenItsRewardIsClaimedInTheSameWrite) {
    view->rewardCfg[0] = Picture(10, 10, 200, Type::money, 5000);  // 2 scales a cell
    gate().cnob = 230;
    Open();
    areaSaves = 0;
    const int money = data().Money();
    view->PressDown();
    for (int i = 0; i < 600 && !view->waitFinishAnim; ++i) engine.StepFixed();
    ASSERT_TRUE(view->waitFinishAnim);
    EXPECT_EQ(gate().used, 100);
    EXPECT_EQ(gate().cnob, 30) << "the hold stops when the picture is full";
    EXPECT_EQ(areaSaves, 1) << "the completion saves";
    view->ClickClose();
    view->ClickGet();
    EXPECT_TRUE(view->IsOpen()) << "buttons wait for the animation";
    EXPECT_EQ(gate().progress, 0);
    engine.StepFixed(10);
    EXPECT_GT(view->visiblePlaced(), 0);
    EXPECT_LT(view->visiblePlaced(), 100) << "the scales go one a frame";
    for (int i = 0; i < 600 && view->waitFinishAnim; ++i) engine.StepFixed();
    view->PressUp();
    EXPECT_EQ(view->visiblePlaced(), 0);
    EXPECT_EQ(view->revealedCells(), 100);
    EXPECT_EQ(areaSaves, 1) << "releasing after the completion saves nothing more";
    ASSERT_TRUE(view->claimable());
    EXPECT_EQ(view->tGet->text(), TextOf("conform"));

    view->ClickGet();
    EXPECT_EQ(data().Money(), money + 5000);
    EXPECT_EQ(gate().progress, 1);
    EXPECT_EQ(gate().used, 0);
    const DataMap saved = ReadFile<DataMap>("gamedata_local.dt");
    EXPECT_EQ(saved.money, money + 5000);
    EXPECT_EQ(saved.longMen->progress, 1);
    EXPECT_EQ(tips.back(), TextOf("claimedsuccessfully"));
    EXPECT_FALSE(view->claimable());
    view->ClickRight();
    EXPECT_EQ(view->nowIndex, 1);
}

TEST_F(LongMenFixture, AFullPictureLeftUnclaimedCanBeClaimedWhenTheScreenOpensAgain) {
    // Saved full by its completion, then the screen closed or the game stopped before the claim.
    view->rewardCfg[0] = Picture(2, 2, 8, Type::bait, 12);
    gate().used = 4;
    const int bait = data().Bait();
    Open();
    EXPECT_FALSE(view->btnShoot->interactable);
    EXPECT_EQ(view->revealedCells(), 4);
    ASSERT_TRUE(view->claimable());
    EXPECT_TRUE(view->btnGet->interactable);
    EXPECT_EQ(view->tGet->text(), TextOf("conform"));
    view->ClickGet();
    EXPECT_EQ(data().Bait(), bait + 12);
    EXPECT_EQ(SavedGate().progress, 1);
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").bait, bait + 12);
}

TEST_F(LongMenFixture, TheFourthClaimFinishesTheGateAndPaysItsBoatOnce) {
    view->rewardCfg[3] = Picture(2, 2, 4, Type::ship, 7);
    gate().progress = 3;
    gate().used = 3;
    gate().cnob = 1;
    Open();
    EXPECT_EQ(view->placedCount(), 3) << "the saved cells come back";
    Hold(0.1f);
    StepSeconds(0.5f);
    ASSERT_TRUE(view->claimable());
    view->ClickGet();
    EXPECT_TRUE(gate().finished);
    EXPECT_EQ(gate().progress, 3);
    EXPECT_EQ(view->tGet->text(), TextOf("conformed"));
    EXPECT_EQ(std::count(data().Ships().begin(), data().Ships().end(), 7), 1);
    EXPECT_EQ(ReadFile<DataUnion>("uniondata_local.dt").ships, data().Ships());
    EXPECT_TRUE(SavedGate().finished);
    view->ClickGet();
    EXPECT_EQ(std::count(data().Ships().begin(), data().Ships().end(), 7), 1);

    // Opened again, the finished gate shows its last picture complete, nothing to spend on or claim.
    view->Hide();
    StepSeconds(0.5f);
    gate().cnob = 50;
    Open();
    EXPECT_EQ(view->nowIndex, 3);
    EXPECT_FALSE(view->btnShoot->interactable);
    EXPECT_FALSE(view->btnGet->interactable);
    EXPECT_EQ(view->tGet->text(), TextOf("conformed"));
    Hold(0.3f);
    EXPECT_EQ(gate().cnob, 50);
}


// The developer tools sit on the screen in developer mode only: +100 scales, and a fresh record that closes it.
TEST_F(LongMenFixture, TheDeveloperToolsShowInDeveloperModeOnly) {
    Open();
    EXPECT_FALSE(view->editorPanel->activeSelf()) << "a player sees the developer tools";
    view->Hide();
    engine.StepFixed(30);
    DeveloperPanel::enabled = true;
    Open();
    EXPECT_TRUE(view->editorPanel->activeSelf());
    const int scales = gate().cnob;
    view->editorPanel->transform().Find("Dev_0")->gameObject()->GetComponent<kl::Button>()->Click();
    EXPECT_EQ(gate().cnob, scales + 100);
    gate().progress = 2;
    view->editorPanel->transform().Find("Dev_1")->gameObject()->GetComponent<kl::Button>()->Click();
    engine.StepFixed(30);
    EXPECT_EQ(gate().cnob, 0);
    EXPECT_EQ(SavedGate().progress, 0) << "the fresh record is saved";
    EXPECT_FALSE(view->IsOpen());
}

}  // namespace
}  // namespace kl::test
