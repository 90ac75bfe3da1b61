/*
 * Drives the on-screen counters frame by frame: a test changes the game data, steps the engine,
 * then compares the label text with the number the item stores. The two differ while a roll runs,
 * so tests look at the label part-way and at both values after the roll has ended. Make supplies a
 * bare counter with its own label, and Settle runs enough frames for a roll to finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/view/Main/MoneyItem.h"
#include "src/view/Main/MoneyItemMax.h"
#include "src/view/ViewFixture.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
class MoneyItemTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        LoadBoth();
    }
    // The object stays inactive until the type, format and label are set, so the component is
    // never active with those fields unset.
    template <class Item>
    Item* Make(GameConfig::MoneyType type, bool format = false) {
        GameObject* go = CreateUIObject("counter", &canvas->transform());
        GameObject* label = CreateUIObject("num", &go->transform());
        go->SetActive(false);
        auto* item = go->AddComponent<Item>();
        item->mType = type;
        item->useformat = format;
        item->numLabel = AddText(label, "", 40);
        go->SetActive(true);
        return item;
    }
    // Fifteen steps are a quarter second, so 40 are about two thirds of a second, longer than a
    // roll.
    void Settle() { engine.StepFixed(40); }
    static std::string Shown(const MoneyItem* item) { return item->numLabel->text(); }
};
}  // namespace

TEST_F(MoneyItemTest, CountersRollToTheNewValueAfterRefreshMoney) {
    data().AddMoney(100);
    MoneyItem* money = Make<MoneyItem>(GameConfig::MoneyType::Money);
    Settle();
    EXPECT_EQ(Shown(money), "100");
    EXPECT_EQ(money->number, 100);

    data().AddMoney(300);  // raises "refresh_money"
    EXPECT_FLOAT_EQ(money->numLabel->transform().localScale().x, 0.5f);
    engine.StepFixed(15);  // a quarter second in
    // Parsing works because this counter is unformatted; from "1.5K" stoi would read 1.
    int mid = std::stoi(Shown(money));
    EXPECT_GT(mid, 100);
    EXPECT_LT(mid, 400);
    EXPECT_EQ(money->number, 100);  // the shown value settles when the roll ends
    Settle();
    EXPECT_EQ(Shown(money), "400");
    EXPECT_EQ(money->number, 400);
    EXPECT_FLOAT_EQ(money->numLabel->transform().localScale().x, 1.0f);
}

TEST_F(MoneyItemTest, ARefreshDuringARollContinuesFromWhatIsShown) {
    MoneyItem* money = Make<MoneyItem>(GameConfig::MoneyType::Money);
    Settle();
    data().AddMoney(1000);
    engine.StepFixed(15);
    int mid = std::stoi(Shown(money));
    data().AddMoney(1000);
    engine.StepFixed();
    // The stored number is still 0 here, because it moves when a roll ends; a new roll starting
    // from it would show less than mid.
    EXPECT_GE(std::stoi(Shown(money)), mid);  // never jumps back to the old value
    Settle();
    EXPECT_EQ(Shown(money), "2000");
}

TEST_F(MoneyItemTest, BagCountersShowTheCapacityAndRollWhenOnlyItChanges) {
    MoneyItemMax* fish = Make<MoneyItemMax>(GameConfig::MoneyType::FishCount);
    MoneyItemMax* diamonds = Make<MoneyItemMax>(GameConfig::MoneyType::Diamond);
    Settle();
    EXPECT_EQ(Shown(fish), "0/10");
    EXPECT_EQ(Shown(diamonds), "0/0");
    data().AddFish(101, false);
    Settle();
    EXPECT_EQ(Shown(fish), "1/10");
    // The count stays 1 while the capacity goes from 10 to 20, so a counter that compared counts
    // alone would not roll.
    data().AddBagCapacity();
    EXPECT_FLOAT_EQ(fish->numLabel->transform().localScale().x, 0.5f);
    Settle();
    EXPECT_EQ(Shown(fish), "1/20");
    EXPECT_EQ(fish->maxCount, 20);
}

TEST_F(MoneyItemTest, FormattingUnlimitedBaitAndHiddenCounters) {
    data().AddMoney(1500);
    MoneyItem* money = Make<MoneyItem>(GameConfig::MoneyType::Money, true);
    data().SetIsBaitUnlimited(true);
    MoneyItem* bait = Make<MoneyItem>(GameConfig::MoneyType::Bait);
    Settle();
    EXPECT_EQ(Shown(money), "1.5K");
    EXPECT_EQ(Shown(bait), "Unlimited");
    data().SetIsBaitUnlimited(false);

    // Hidden mid-roll it shows the end value; hidden it does not listen; shown again it catches up.
    data().AddMoney(500);
    engine.StepFixed(10);
    money->gameObject()->SetActive(false);
    // 1500 + 500 is 2000, and a whole thousand is shown without a decimal.
    EXPECT_EQ(Shown(money), "2K");
    data().AddMoney(1000);
    engine.StepFixed(40);
    EXPECT_EQ(Shown(money), "2K");
    money->gameObject()->SetActive(true);
    Settle();
    EXPECT_EQ(Shown(money), "3K");
    EXPECT_EQ(money->number, 3000);
}
