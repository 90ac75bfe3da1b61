/*
 * Takes the bait popup through its day of three advertisements and checks the live data, the save
 * file and what is drawn against each other. Each test starts with no bait and a freshly built
 * popup, shows it, and steps the engine until its animations have run. Advertisements do not end
 * by themselves: a click leaves its callbacks in the scripted ads, and the test calls the one for
 * success or failure. The date comes from the fixture's clock, so a new day needs the clock moved
 * first and the save loaded after it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/modules/ScriptedAds.h"
#include "src/view/Bait/BaitView.h"
#include "src/view/Main/MoneyItem.h"
#include "src/view/ViewFixture.h"
#include "src/view/ViewStack.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
// The bait popup over a save of the first sea (default bait 5) with the hub's bait counter beside it.
class BaitViewTest : public WithScriptedAds<ViewFixture> {
protected:
    void SetUp() override {
        WithScriptedAds::SetUp();
        LoadBoth();
        // From zero instead of the default 5, the totals are the rewards themselves: 10, then 10 +
        // 20 = 30.
        data().SetBait(0);
        view = BaitView::Create(&canvas->transform());
        view->showTip = [this](const std::string& t) { tips.push_back(t); };
        GameObject* counterGo = CreateUIObject("Bait", &canvas->transform());
        counter = counterGo->AddComponent<MoneyItem>();
        counter->mType = GameConfig::MoneyType::Bait;
        counter->numLabel = AddText(CreateUIObject("Num", &counterGo->transform()), "", 40, Color::White());
        engine.StepFixed();
    }
    void TearDown() override {
        // The test of all three stages ends with unlimited bait, so the flag is cleared before the
        // base fixture is torn down.
        data().SetIsBaitUnlimited(false);
        WithScriptedAds::TearDown();
    }
    // Watches one advertisement to its end and lets the bar fill.
    void Watch() {
        view->ClickConform();
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ads->success);
        // Moved into a local first, so the function stays alive while it runs even if the call
        // replaces ads->success.
        auto done = std::move(ads->success);
        done();
        engine.StepFixed(40);
    }
    // Which stage groups are in colour.
    std::vector<bool> Coloured() const {
        std::vector<bool> out;
        for (const auto* part : {&view->part1, &view->part2, &view->part3}) {
            // An empty group counts as not coloured, otherwise it would pass with no image
            // checked. One grey image is enough for false, so false does not prove that the whole
            // group is grey.
            bool colour = !part->empty();
            for (const BaitView::GreyImage& g : *part) colour = colour && g.image->sprite.path() == g.colour.path();
            out.push_back(colour);
        }
        return out;
    }
    // Reads the file anew at each call, so it shows what was really written and not what is only
    // in memory.
    DataMap Saved() { return ReadFile<DataMap>(GameData::MapFileName("local", 0)); }

    BaitView* view = nullptr;
    MoneyItem* counter = nullptr;
    std::vector<std::string> tips;
};
}  // namespace

// Three advertisements a day: +10, +20, then bait without end until midnight, each stage saved and shown.
TEST_F(BaitViewTest, ThreeAdvertisementsGiveTenTwentyAndThenEndlessBaitForTheDay) {
    view->Show();
    engine.StepFixed(40);
    EXPECT_TRUE(view->content->activeSelf());
    EXPECT_FLOAT_EQ(view->fill->fillAmount, 0.0f);
    EXPECT_EQ(Coloured(), (std::vector<bool>{false, false, false}));

    Watch();
    EXPECT_EQ(data().Bait(), 10);
    EXPECT_EQ(data().BaitAds(), 1);
    EXPECT_EQ(Saved().bait, 10);
    EXPECT_FLOAT_EQ(view->fill->fillAmount, 0.25f);
    EXPECT_EQ(Coloured(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(view->watchedAds);

    Watch();
    EXPECT_EQ(data().Bait(), 30);
    EXPECT_EQ(Saved().baitAds, 2);
    EXPECT_FLOAT_EQ(view->fill->fillAmount, 0.65f);
    EXPECT_EQ(Coloured(), (std::vector<bool>{true, true, false}));

    // The third stage lowers the count from 30 to 5 and sets the advertisement count back to 0.
    // That 0 looks like an untouched day; the saved date, equal to today, is what marks the day as
    // full.
    Watch();
    EXPECT_TRUE(data().IsBaitUnlimited());
    EXPECT_EQ(data().Bait(), 5) << "refilled to the default";
    EXPECT_EQ(data().BaitAds(), 0);
    DataMap saved = Saved();
    EXPECT_EQ(saved.baitTime, data().TodayText());
    EXPECT_EQ(saved.baitAds, 0);
    EXPECT_FLOAT_EQ(view->fill->fillAmount, 1.0f);
    EXPECT_EQ(Coloured(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(view->btnConform->gameObject()->activeSelf());
    EXPECT_TRUE(view->unlimitedNote->activeSelf());
    EXPECT_EQ(counter->numLabel->text(), "Unlimited");

    // Nothing more to sell today; reopening shows the same full day and Enter closes the popup.
    view->ClickConform();
    // The click is called directly although the button is hidden, so this checks that ClickConform
    // itself refuses a fourth advertisement.
    EXPECT_EQ(ads->shown, 3);
    view->Hide();
    engine.StepFixed(30);
    view->Show();
    engine.StepFixed(40);
    EXPECT_FLOAT_EQ(view->fill->fillAmount, 1.0f);
    Input::QueueEvent({InputEventType::KeyDown, KeyCode::Return});
    engine.StepFixed();
    // Released in a later step than the press, so the popup gets a frame with the key down and the
    // key does not stay held.
    Input::QueueEvent({InputEventType::KeyUp, KeyCode::Return});
    engine.StepFixed(30);
    EXPECT_FALSE(view->content->activeSelf());
}

// A failed or cancelled advertisement grants nothing, says why, and leaves the popup as it was.
TEST_F(BaitViewTest, AFailedAdvertisementGrantsNothingAndTellsWhy) {
    // One stage already reached gives the failure something to spoil: the count must stay 1 and
    // the bar at 0.25.
    data().SetBaitAds(1);
    view->Show();
    engine.StepFixed(40);
    view->ClickConform();
    ASSERT_TRUE(ads->failed);
    ads->failed("The ad was closed early");
    engine.StepFixed(40);
    EXPECT_EQ(tips, std::vector<std::string>{"The ad was closed early"});
    EXPECT_EQ(data().Bait(), 0);
    EXPECT_EQ(data().BaitAds(), 1);
    EXPECT_FALSE(view->watchedAds);
    // SetBaitAds changed only memory, so the file may not exist yet. If it does, a 0 in it against
    // the 1 in memory shows that the failure wrote nothing.
    if (DataCenter::instance().IsFileExist(GameData::MapFileName("local", 0))) {
        EXPECT_EQ(Saved().baitAds, 0) << "nothing was saved for it";
    }
    EXPECT_FLOAT_EQ(view->fill->fillAmount, 0.25f);
    EXPECT_TRUE(view->content->activeSelf());
}

// The day after an endless day starts again at the first stage.
TEST_F(BaitViewTest, TheNextDayStartsAgainAtTheFirstStage) {
    // Marks today as endless without watching anything, which alone puts the popup at stage 3.
    data().SetBaitTime();
    ASSERT_EQ(BaitView::Stage(), 3);
    // Without this save the reload would find no endless day, and stage 0 would prove nothing
    // about the date.
    ASSERT_TRUE(data().SaveData());
    // Moved before loading, so the saved date is already yesterday's when it is read.
    SetNow(now + std::chrono::hours(24));
    LoadBoth();
    EXPECT_EQ(BaitView::Stage(), 0);
    view->Show();
    engine.StepFixed(40);
    EXPECT_TRUE(view->btnConform->gameObject()->activeSelf());
    EXPECT_EQ(Coloured(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(view->defaultButton, view->btnConform) << "Enter watches the advertisement";
}
