// The Dragon Boat festival screen: the exchange rows with their limits and plus signs, the outfit for 20 of each
// material, the boat for the full card set, the time left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Activity/DuanWu/ActivityDuanWuView.h"
#include "src/view/ViewFixture.h"

using namespace kelpline;

namespace kl::test {
namespace {

// These tests call the festival screen's click methods directly and compare three places: the
// record in memory, the widgets, and the save files read back from disk. The fixture builds the
// view on its canvas and gathers each shown tip in a list, so the last entry tells how the latest
// click ended. Test data is written straight into the record, which redraws nothing by itself, so
// a test calls Show or switches tabs before it looks at the buttons.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A local date and time.
std::chrono::system_clock::time_point Local(int y, int mo, int d, int h, int mi) {
    // FromLocal's result is dereferenced without a check, so pass only dates and times that
    // convert.
    return *WallClock::Current().FromLocal({y, mo, d, h, mi, 0});
}

class DuanWuFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        LoadBoth();
        view = ActivityDuanWuView::Create(&canvas->transform());
        view->showTip = [this](const std::string& t) { tips.push_back(t); };
        engine.StepFixed();
    }
    // Writes the three counts into the record without telling the view. Widgets keep their old
    // state until the next Show or tab switch.
    void Materials(int sz, int yz, int mi) {
        data().DuanWu().sz = sz;
        data().DuanWu().yz = yz;
        data().DuanWu().mi = mi;
    }
    static std::string Caption(Button* b) {
        return b->transform().Find("Label")->gameObject()->GetComponent<Text>()->text();
    }
    // Exactly one entry, so a reward that was added twice fails just like one that was never
    // added.
    bool Owns(const std::vector<int>& list, int id) { return std::count(list.begin(), list.end(), id) == 1; }

    ActivityDuanWuView* view = nullptr;
    std::vector<std::string> tips;
};

TEST_F(DuanWuFixture, TheOutfitTakesTwentyOfEachMaterialOnce) {
    // Two materials suffice and the third is one short, so the refusal shows that a single lacking
    // material blocks the exchange.
    Materials(20, 20, 19);
    view->Show();
    EXPECT_FALSE(view->btnGetRole->interactable);
    EXPECT_TRUE(EndsWith(view->tRoleCount->text(), "1/1")) << view->tRoleCount->text();
    // Called directly although the button is disabled, so this exercises the method's own check
    // and not the widget's.
    view->ClickGetRole();
    EXPECT_EQ(tips.back(), TextOf("insufficientmaterials"));
    EXPECT_FALSE(Owns(data().Roles(), view->roleId));
    EXPECT_EQ(data().DuanWu().sz, 20);

    data().DuanWu().mi = 20;
    // Leaving the outfit tab and coming back makes the screen work out the button state again from
    // the changed record.
    view->OnClickTable(1);
    view->OnClickTable(0);
    EXPECT_TRUE(view->btnGetRole->interactable);
    view->ClickGetRole();
    EXPECT_EQ(tips.back(), TextOf("skinobtained"));
    const ActivityDuanWu left = data().DuanWu();
    EXPECT_EQ(left.sz + left.yz + left.mi, 0);
    EXPECT_TRUE(Owns(ReadFile<DataUnion>("uniondata_local.dt").roles, view->roleId));
    // Copied out of the file's DataMap, which is a temporary and is gone after this statement. The
    // outfit is checked in the union file and the spent materials in the area file, because a
    // claim must reach both.
    const ActivityDuanWu saved = *ReadFile<DataMap>("gamedata_local.dt").duanWu;
    EXPECT_EQ(saved.sz + saved.yz + saved.mi, 0);
    EXPECT_EQ(Caption(view->btnGetRole), TextOf("duihuanroledone"));
    EXPECT_TRUE(EndsWith(view->tRoleCount->text(), "0/1")) << view->tRoleCount->text();

    // Enough for two outfits, so only the earlier claim can explain the refusal, and the 40 must
    // stay untouched.
    Materials(40, 40, 40);
    view->ClickGetRole();
    EXPECT_EQ(tips.back(), TextOf("skinalreadyclaimed"));
    EXPECT_EQ(data().DuanWu().sz, 40);
}

TEST_F(DuanWuFixture, ARowWithALimitOfThreeIsSoldOutAfterThreeExchanges) {
    view->duihuanCfg[0] = {.sz = 0, .zz = 0, .mi = 2, .add = 500, .limit = 3, .propType = GameConfig::PropType::Money};
    view->duihuanCfg[2] = {.sz = 1, .zz = 0, .mi = 0, .add = 4, .limit = 3, .propType = GameConfig::PropType::Bait};
    // 10 mi would pay for five exchanges at 2 each, so row 0 is stopped by its limit and not by
    // the cost: 10 − 3 × 2 leaves 4. The single sz pays for one exchange of row 2.
    Materials(1, 0, 10);
    const int money = data().Money(), bait = data().Bait();
    view->Show();
    for (int i = 0; i < 3; ++i) view->ClickGetDuiHuan(0);
    view->ClickGetDuiHuan(2);
    DuiHuanChild* row = view->duiHuanChild[0];
    EXPECT_EQ(row->btnLabel->text(), TextOf("duihuandone"));
    // The leading space is part of the match, so a count such as 10/3 could not pass for 0/3.
    EXPECT_TRUE(EndsWith(row->btnTip->text(), " 0/3")) << row->btnTip->text();
    EXPECT_FALSE(row->button->interactable);
    EXPECT_TRUE(EndsWith(view->duiHuanChild[2]->btnTip->text(), " 2/3"));
    EXPECT_NE(tips.back().find("4"), std::string::npos) << tips.back();

    view->ClickGetDuiHuan(0);
    EXPECT_EQ(tips.back(), TextOf("duihuanreachlimit"));
    EXPECT_EQ(data().DuanWu().mi, 4);
    EXPECT_EQ(data().Money(), money + 1500);
    EXPECT_EQ(data().Bait(), bait + 4);
    // A row nobody can afford says so and changes nothing.
    view->ClickGetDuiHuan(2);
    // Row 2 still has two exchanges left, but its sz went from 1 to 0, so the reason given must be
    // the materials and not the limit.
    EXPECT_EQ(tips.back(), TextOf("insufficientmaterials"));
    EXPECT_EQ(data().Bait(), bait + 4);

    const DataMap saved = ReadFile<DataMap>("gamedata_local.dt");
    EXPECT_EQ(saved.money, money + 1500);
    // The record counts exchanges made, while the row's label shows those left: 3 here goes with
    // 0/3 there.
    EXPECT_EQ(saved.duanWu->counts[0], 3);
    EXPECT_EQ(saved.duanWu->counts[2], 1);
    EXPECT_EQ(saved.duanWu->mi, 4);
}

TEST_F(DuanWuFixture, PlusSignsStandOnlyBetweenTwoCostsThatShow) {
    struct Case {
        int sz, zz, mi;
        bool first, second;
    };
    DuiHuanChild* row = view->duiHuanChild[0];
    // The first sign needs sz and zz; the second needs mi and at least one cost before it. So
    // 3/0/3 skips the middle cost and joins its two ends with the second sign alone.
    for (const Case& c : {Case{0, 0, 5, false, false}, Case{3, 0, 3, false, true}, Case{3, 3, 0, true, false},
                          Case{0, 3, 3, false, true}, Case{1, 1, 1, true, true}}) {
        SCOPED_TRACE(Format("{0}/{1}/{2}", c.sz, c.zz, c.mi));
        // The row is refreshed by hand and the view is never shown, which is why the checks read
        // each object's own active flag.
        row->Refresh({.sz = c.sz, .zz = c.zz, .mi = c.mi, .add = 1, .limit = 1}, nullptr);
        EXPECT_EQ(row->part1->activeSelf(), c.sz > 0);
        EXPECT_EQ(row->part2->activeSelf(), c.zz > 0);
        EXPECT_EQ(row->part3->activeSelf(), c.mi > 0);
        EXPECT_EQ(row->addIcon1->activeSelf(), c.first);
        EXPECT_EQ(row->addIcon2->activeSelf(), c.second);
    }
}

TEST_F(DuanWuFixture, TheBoatNeedsEveryCardAndComesOnce) {
    // Card 2 is the only one missing. The pictures are indexed by card number, so picture 2 is
    // grey and picture 3 is not.
    data().DuanWu().zika = {0, 1, 3};
    view->Show();
    view->OnClickTable(1);
    EXPECT_FALSE(view->btnGetShip->interactable);
    view->ClickGetShip();
    EXPECT_EQ(tips.back(), TextOf("cardsincomplete"));
    EXPECT_NE(view->jiziImage[2]->color, Color::White()) << "a missing card is grey";
    EXPECT_EQ(view->jiziImage[3]->color, Color::White());

    // Appended last, giving 0, 1, 3, 2: a full set counts in whatever order the cards were found.
    data().DuanWu().zika.push_back(2);
    view->OnClickTable(0);
    view->OnClickTable(1);
    EXPECT_TRUE(view->btnGetShip->interactable);
    view->ClickGetShip();
    EXPECT_TRUE(Owns(ReadFile<DataUnion>("uniondata_local.dt").ships, view->shipID));
    EXPECT_EQ(Caption(view->btnGetShip), TextOf("conformed"));
    view->ClickGetShip();
    EXPECT_EQ(tips.back(), TextOf("skinalreadyclaimed"));
    EXPECT_TRUE(Owns(data().Ships(), view->shipID));
}

TEST_F(DuanWuFixture, TheTimeLeftCountsWholeDaysAndHoursToMidnightOfTheDate) {
    struct Case {
        std::chrono::system_clock::time_point now;
        int days, hours;
    };
    // From 18:30 on the 18th to midnight at the start of the 20th is 29 h 30 min, so 1 day 5 hours
    // with the half hour dropped. One minute before the end gives 0 and 0, and a time past the end
    // stays at 0 instead of going negative.
    for (const Case& c : {Case{Local(2027, 6, 18, 18, 30), 1, 5}, Case{Local(2027, 6, 19, 23, 59), 0, 0},
                          Case{Local(2027, 6, 21, 9, 0), 0, 0}, Case{Local(2027, 5, 20, 0, 0), 31, 0}}) {
        const std::string text = ActivityDuanWuView::TimeOutText("2027-06-20", c.now);
        EXPECT_TRUE(EndsWith(text, Format("\n{0} d {1} h", c.days, c.hours))) << text;
    }
    // A date that can't be read gives an empty text.
    EXPECT_EQ(ActivityDuanWuView::TimeOutText("20 June", Local(2027, 6, 18, 0, 0)), "");

    // The same first case again, this time through the screen: the end date comes from the config
    // table and the time from the fixture's clock, and both must be in place before Show.
    tables["csv/0/Config_0"] = "name,value\r\nactivityDuanWuDate,2027-06-20\r\n";
    LoadTables(0);
    SetNow(Local(2027, 6, 18, 18, 30));
    view->Show();
    EXPECT_TRUE(EndsWith(view->tTimeOut->text(), "\n1 d 5 h")) << view->tTimeOut->text();
}

}  // namespace
}  // namespace kl::test
