// The equipment shop over a small sea: what the panel shows for each wallet and level, what an upgrade costs and
// saves, the advertisement upgrade, the locked tabs and the sinker switch, a gap in a gear table, the keyboard.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/csv/ConfigText.h"
#include "src/csv/IShopViewData.h"
#include "src/shop/ShopFixture.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;
using namespace kl;
using namespace kl::test;

namespace {

class ShopViewTest : public ShopFixture {};

// A parent that is switched off counts as hidden too, so a label inside a hidden panel is not
// shown even when its own flag is on.
bool Shown(GameObject* go) { return go->activeInHierarchy(); }
bool Shown(Component* c) { return c->gameObject()->activeInHierarchy(); }

}  // namespace

// The panel's price for each wallet against a price: coins alone, diamonds covering a shortfall (the coin half
// hidden when there are no coins at all), or the advertisement mark when both together fall short.
TEST_F(ShopViewTest, ThePriceShowsCoinsDiamondsForTheShortfallOrTheAdvertisementMark) {
    // The two texts are compared only when their half of the price is shown, so an empty text in a
    // row means that it is not checked.
    struct Case {
        int price, coins, diamonds;
        bool coinShown;
        const char* coinText;
        bool diamondShown;
        const char* diamondText;
        bool ad;
    };
    // With a price of 150 and 120 coins the shortfall is 30. Either 50 or 30 diamonds cover it,
    // and the panel asks for 120 coins and 30 diamonds. With 10 diamonds the total is only 130, so
    // the coin half goes back to the full 150 and the advertisement mark appears.
    const Case cases[] = {
        {300, 0, 500, false, "", true, "300", false},    // diamonds only
        {300, 500, 0, true, "300", false, "", false},    // coins only
        {300, 500, 500, true, "300", false, "", false},  // enough coins: no diamonds asked
        {150, 120, 50, true, "120", true, "30", false},  // all the coins and the rest in diamonds
        {150, 120, 30, true, "120", true, "30", false},  // exactly enough together
        {150, 120, 10, true, "150", false, "", true},    // both short: the advertisement
        {150, 0, 0, true, "150", false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("price {0}, coins {1}, diamonds {2}", c.price, c.coins, c.diamonds));
        // The price has to be set before LoadGear, which writes it into every row of the gear
        // tables. The shop is closed at this point, so the next opening draws from the new tables
        // and wallet.
        price = c.price;
        LoadGear();
        Wallet(c.coins, c.diamonds);
        Open();
        EXPECT_EQ(content->coinPriceShown(), c.coinShown);
        if (c.coinShown) {
            EXPECT_EQ(content->priceMoney->text(), c.coinText);
        }
        EXPECT_EQ(content->diamondPriceShown(), c.diamondShown);
        if (c.diamondShown) {
            EXPECT_EQ(content->priceDiamond->text(), c.diamondText);
        }
        EXPECT_EQ(Shown(content->adGo), c.ad);
        // The button stays in every case, even when the wallet falls short, because the
        // advertisement upgrade is started with it as well.
        EXPECT_TRUE(Shown(content->upgradeButton));
        Close();
    }
}

// The knife costs 150: all 120 coins go, and the missing 30 come from the 50 diamonds, which
// leaves 20. Coins and levels are kept in the area record and diamonds in the account record, so
// this purchase writes each of them once.
TEST_F(ShopViewTest, DiamondsCoverTheShortfallAndTheUpgradeIsSavedInTheWriteThatSpends) {
    Wallet(120, 50);
    Open();
    content->ClickUpgdate();
    EXPECT_EQ(data().Money(), 0);
    EXPECT_EQ(data().Diamond(), 20);
    EXPECT_EQ(data().KnifeLevel(), 2);
    EXPECT_EQ(data().SelectKnifeLevel(), 2) << "the new knife is the one used at the bench";
    EXPECT_EQ(areaWrites, 1);
    EXPECT_EQ(accountWrites, 1);
    // On disk at once, before the shop closes.
    DataMap area = ReadFile<DataMap>("gamedata_local.dt");
    EXPECT_EQ(area.knifeLevel, 2);
    EXPECT_EQ(area.money, 0);
    EXPECT_EQ(ReadFile<DataUnion>("uniondata_local.dt").diamond, 20);

    // Coins alone: only the area record is written.
    Wallet(400, 20);
    // The 400 coins cover the 150 alone and 250 remain. The write counters run on from the first
    // purchase, so an account count still at 1 means that this one left the account record alone.
    Tab(Kind::Rod);
    content->ClickUpgdate();
    EXPECT_EQ(data().Money(), 250);
    EXPECT_EQ(data().Diamond(), 20);
    EXPECT_EQ(data().RodLevel(), 2);
    EXPECT_EQ(accountWrites, 1);
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").rodLevel, 2);
    // The name follows the tier and not the level: level 2 gives (2 + 4) / 5 = 1 in whole numbers,
    // hence rod_1. The fixture's rod length is the level followed by a zero, hence 20 m.
    EXPECT_EQ(content->nameLabel->text(), ConfigText::Get("rod_1"));
    EXPECT_EQ(content->attLabel->text(), Format("{0}\n20 m", ConfigText::Get("rodDesc")));
}

TEST_F(ShopViewTest, AnAdvertisementUpgradesForNothingOnlyWhenItCompletes) {
    // Together 130 against a price of 150, so neither coins nor diamonds can pay and the button
    // leads to the advertisement.
    Wallet(120, 10);
    Open();
    ASSERT_TRUE(Shown(content->adGo));
    content->ClickUpgdate();
    ASSERT_EQ(ads->shown, 1);
    // The first advertisement has neither finished nor failed yet, so this press must not start
    // another.
    content->ClickUpgdate();
    EXPECT_EQ(ads->shown, 1) << "one advertisement at a time";

    ads->failed("closed early");
    EXPECT_EQ(data().KnifeLevel(), 1);
    EXPECT_EQ(data().Money(), 120);
    EXPECT_EQ(data().Diamond(), 10);
    EXPECT_EQ(areaWrites + accountWrites, 0) << "a failed advertisement grants, spends and writes nothing";

    // The failure has ended the wait, so the same button may ask for an advertisement again.
    content->ClickUpgdate();
    ASSERT_EQ(ads->shown, 2);
    // A copy of the callback lets the test report the same completion twice, whatever happens to
    // the one held by the advertisement script.
    auto success = ads->success;
    success();
    EXPECT_EQ(data().KnifeLevel(), 2);
    EXPECT_EQ(data().Money(), 120);
    EXPECT_EQ(data().Diamond(), 10);
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").knifeLevel, 2);
    success();
    EXPECT_EQ(data().KnifeLevel(), 2) << "a second completion grants nothing more";
}

TEST_F(ShopViewTest, TheTopLevelOfEachTableHidesThePriceAndTheButtonAndShowsTheRibbon) {
    Wallet(100000, 0);
    // Deeper than the light's unlock depth of 120 m, since a locked tab would refuse the light
    // upgrade below.
    data().dataMap.maxDepth = 500;
    // Both start one level below the top of their table, 11 for the knife and 6 for the light, so
    // a single purchase reaches it.
    data().SetKnifeLevel(10);
    data().SetLightLevel(5);
    Open();
    EXPECT_FALSE(Shown(content->maxLabel));
    content->ClickUpgdate();
    ASSERT_EQ(data().KnifeLevel(), 11);
    EXPECT_TRUE(Shown(content->maxLabel));
    EXPECT_FALSE(Shown(content->upgradeButton));
    EXPECT_FALSE(Shown(content->pricePanel));
    // Taken after the last paid upgrade, so the comparison below sees only what the press at the
    // top level does.
    const int money = data().Money();
    content->ClickUpgdate();  // the tutorial presses it whatever shows
    EXPECT_EQ(data().KnifeLevel(), 11);
    EXPECT_EQ(data().Money(), money) << "nothing is charged at the top";

    // The light's top is that of its own, shorter table.
    Tab(Kind::Light);
    EXPECT_FALSE(Shown(content->maxLabel));
    content->ClickUpgdate();
    EXPECT_EQ(data().LightLevel(), 6);
    EXPECT_TRUE(Shown(content->maxLabel));
    EXPECT_FALSE(Shown(content->pricePanel));
}

TEST_F(ShopViewTest, PipsShowTheLevelsPlaceInItsTierAndTheHookMaterialHasNone) {
    struct Case {
        Kind kind;
        int level, filled;
    };
    // A tier spans five levels, so the filled count is (level - 1) % 5 + 1. Level 5 fills all five
    // pips, level 6 starts again at one, level 10 fills five and level 11 one.
    const Case cases[] = {{Kind::Knife, 1, 1},  {Kind::Knife, 5, 5}, {Kind::Knife, 10, 5},
                          {Kind::Knife, 11, 1}, {Kind::Rod, 4, 4},   {Kind::Rod, 6, 1}};
    data().dataMap.maxDepth = 500;
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("kind {0} level {1}", static_cast<int>(c.kind), c.level));
        data().SetKnifeLevel(c.level);
        // Both kinds get the level, but only the tab of the case is checked. Knife levels 10 and
        // 11 put the rod beyond its six rows, so the detour below then crosses a tab that has no
        // record.
        data().SetRodLevel(c.level);
        Tab(c.kind);
        // Going to another tab and back makes a real change of tab even when the case's tab was
        // already open, so the pips are drawn for the new level.
        Tab(c.kind == Kind::Knife ? Kind::Rod : Kind::Knife);
        Tab(c.kind);
        EXPECT_TRUE(content->progressShown());
        EXPECT_EQ(Filled(), c.filled);
    }
    Tab(Kind::HookMaterial);
    EXPECT_FALSE(content->progressShown());
}

TEST_F(ShopViewTest, TheSinkerTabIsLockedBelowItsDepthAndItsSwitchIsStillShown) {
    // A stored 0 means off. The button on show stands for the present state, so btnOff is the
    // visible one, and clicking it turns the sinker on.
    DataCenter::instance().SetInt(ShopController::keySinkerOnOff, 0);
    // One metre short of the sinker's 100 m, and short of the light's 120 m as well, so both tabs
    // carry a lock. The rod has no unlock depth.
    data().dataMap.maxDepth = 99;
    Wallet(1000, 0);
    Open();
    EXPECT_TRUE(Shown(view->tabLocks[static_cast<int>(Kind::Sinker)]));
    EXPECT_TRUE(Shown(view->tabLocks[static_cast<int>(Kind::Light)]));
    EXPECT_FALSE(Shown(view->tabLocks[static_cast<int>(Kind::Rod)]));
    Tab(Kind::Sinker);
    EXPECT_TRUE(Shown(content->locked));
    EXPECT_FALSE(Shown(content->unlocked));
    EXPECT_EQ(content->lockLabel->text(), "Unlocks at 100 m");
    EXPECT_FALSE(Shown(content->btnOn));
    EXPECT_TRUE(Shown(content->btnOff));
    // The 1000 coins would easily pay the 150, so only the lock can be what stops the sale.
    content->ClickUpgdate();
    EXPECT_EQ(data().SinkerLevel(), 1) << "a locked tab sells nothing";
    EXPECT_EQ(data().Money(), 1000);

    // The switch turns the sinker on for the next trip; the other tabs have no switch.
    content->btnOff->Click();
    // The fallback of -1 matches neither state, so this passes only if the click really stored a
    // 1.
    EXPECT_EQ(DataCenter::instance().GetInt(ShopController::keySinkerOnOff, -1), 1);
    EXPECT_TRUE(Shown(content->btnOn));
    EXPECT_FALSE(Shown(content->btnOff));
    Tab(Kind::Light);
    EXPECT_EQ(content->lockLabel->text(), "Unlocks at 120 m");
    EXPECT_FALSE(Shown(content->btnOn) || Shown(content->btnOff));
    Tab(Kind::Hook);
    EXPECT_FALSE(Shown(content->locked));
    EXPECT_FALSE(Shown(content->btnOn) || Shown(content->btnOff));
    Close();

    // At the depth the tab opens.
    data().dataMap.maxDepth = 100;
    // The limit is inclusive: a best depth of exactly 100 opens the sinker, while the light still
    // waits for 120.
    Open();
    Tab(Kind::Sinker);
    EXPECT_FALSE(Shown(content->locked));
    EXPECT_FALSE(Shown(view->tabLocks[static_cast<int>(Kind::Sinker)]));
    EXPECT_TRUE(Shown(view->tabLocks[static_cast<int>(Kind::Light)]));
    content->ClickUpgdate();
    EXPECT_EQ(data().SinkerLevel(), 2);
}

TEST_F(ShopViewTest, ClosingWithoutAnUpgradeWritesNothingAndAfterOneWritesTheArea) {
    Wallet(1000, 0);
    Open();
    Tab(Kind::Rod);
    Tab(Kind::Hook);
    content->btnOn->Click();  // hidden off the sinker tab; pressing it anyway changes nothing
    Close();
    EXPECT_EQ(areaWrites + accountWrites, 0);
    // The fallback here is 1, so an untouched key passes along with a stored 1. Only a switch that
    // was really turned off would fail.
    EXPECT_EQ(DataCenter::instance().GetInt(ShopController::keySinkerOnOff, 1), 1);

    Open();
    EXPECT_EQ(static_cast<int>(view->controller->m_Model->CurrentTab), static_cast<int>(Kind::Hook))
        << "the tab chosen last stays chosen";
    content->ClickUpgdate();
    Close();
    // The upgrade writes the record by itself and closing may write it again, so only a lower
    // bound is checked.
    EXPECT_GE(areaWrites, 1);
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").hookLevel, 2);
    // The baseline includes the writes of the upgrade and of the closing after it, so any increase
    // comes from the later opening.
    const int writes = areaWrites;
    Open();
    Close();
    EXPECT_EQ(areaWrites, writes) << "a later opening without an upgrade writes nothing";
}

// A level missing from its table shows as unavailable and is never sold, nor is the level before it sold into it.
TEST_F(ShopViewTest, AGapInAGearTableIsShownAsUnavailableAndNeverFree) {
    // Knife level 3 is left out while levels 4 to 11 stay, so the missing row is a gap and not the
    // end of the table.
    LoadGear(3);
    Wallet(1000, 1000);
    data().SetKnifeLevel(2);
    Open();
    // Level 2 has its own row and price, so the button is offered. The purchase is refused because
    // level 3, which it would lead to, has no row.
    EXPECT_TRUE(Shown(content->upgradeButton));
    content->ClickUpgdate();
    EXPECT_EQ(data().KnifeLevel(), 2) << "the next level has no record";
    EXPECT_EQ(data().Money(), 1000);

    data().SetKnifeLevel(3);
    // The level was changed behind the shop's back, so it is closed and opened again to look up
    // the record for level 3.
    Close();
    Open();
    EXPECT_EQ(view->controller->m_Model->shopViewData, nullptr);
    EXPECT_TRUE(Shown(content->unavailable));
    EXPECT_FALSE(Shown(content->upgradeButton));
    EXPECT_FALSE(Shown(content->pricePanel));
    // A gap must not pass for the top level: the ribbon stays hidden along with the price and the
    // button.
    EXPECT_FALSE(Shown(content->maxLabel));
    content->ClickUpgdate();
    EXPECT_EQ(data().KnifeLevel(), 3);
    EXPECT_EQ(data().Money(), 1000);
    EXPECT_EQ(data().Diamond(), 1000);
    // The missing record closes the advertisement way too, so the level cannot be gained without
    // paying either.
    EXPECT_EQ(ads->shown, 0);
    EXPECT_EQ(areaWrites + accountWrites, 0);
    Tab(Kind::Rod);
    EXPECT_FALSE(Shown(content->unavailable)) << "the other kinds sell as usual";
    EXPECT_TRUE(Shown(content->upgradeButton));
}

// Enter presses the upgrade button, the arrows reach the tabs, Escape closes.
TEST_F(ShopViewTest, TheKeyboardReachesTheTabsUpgradesAndCloses) {
    Wallet(1000, 0);
    Open();
    // No arrow has been pressed yet: Enter reaches the upgrade button without the focus ring being
    // shown first.
    Tap(KeyCode::Return);
    EXPECT_EQ(data().KnifeLevel(), 2);
    auto onATab = [this] {
        return std::find(view->tabButtons.begin(), view->tabButtons.end(), view->focusedButton()) !=
               view->tabButtons.end();
    };
    Tap(KeyCode::UpArrow);  // the ring shows on the upgrade button
    EXPECT_EQ(view->focusedButton(), content->upgradeButton);
    Tap(KeyCode::UpArrow);
    ASSERT_TRUE(onATab()) << "the tab bar is above the panel";
    // There are six kinds of gear, so five steps to the left reach the first tab from any starting
    // tab. Spare presses must leave the focus there and not wrap round to the other end.
    for (int i = 0; i < 5; ++i) Tap(KeyCode::LeftArrow);
    ASSERT_EQ(view->focusedButton(), view->tabButtons[0]);
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    ASSERT_EQ(view->focusedButton(), view->tabButtons[2]);
    // Moving the ring only changes the focus. The tab is chosen by Enter, and index 2 is the hook
    // in the order of the kinds.
    Tap(KeyCode::Return);
    EXPECT_EQ(static_cast<int>(view->controller->m_Model->CurrentTab), static_cast<int>(Kind::Hook));
    // tabSprites[1] is the look of the chosen tab and tabSprites[0] that of the others, so the
    // knife's tab must have gone back to the plain one.
    EXPECT_EQ(view->tabIcons[2]->sprite.path(), view->tabSprites[1].path());
    EXPECT_EQ(view->tabIcons[0]->sprite.path(), view->tabSprites[0].path());
    Tap(KeyCode::Escape);
    engine.StepFixed(20);
    EXPECT_FALSE(view->content->activeSelf());
}

TEST_F(ShopViewTest, TheKnifeOfTier120StandsOnItsOwnDisplayInsteadOfItsPicture) {
    // Two rows with tiers 120 and 121 show that the tier id picks the display, since level 1
    // normally belongs to tier 1. LoadTables is called directly because LoadGear would write its
    // own knife table over this one.
    tables["csv/0/KnifeConfig_0"] = "level,id,speed,damage,price\r\n1,120,2500,1,10\r\n2,121,2500,2,10\r\n";
    LoadTables(0);
    Open();
    EXPECT_TRUE(Shown(content->knifeIcon_40m));
    EXPECT_FALSE(Shown(content->icon));
    Tab(Kind::Rod);
    EXPECT_FALSE(Shown(content->knifeIcon_40m));
    EXPECT_TRUE(Shown(content->icon));
    // Set while the rod tab is open, so returning to the knife tab draws it for tier 121, which
    // uses the ordinary picture.
    data().SetKnifeLevel(2);
    Tab(Kind::Knife);
    EXPECT_FALSE(Shown(content->knifeIcon_40m));
    EXPECT_TRUE(Shown(content->icon));
}
