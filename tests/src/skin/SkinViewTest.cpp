/*
 * Drives the skins popup and its rules against the account data, one tab at a time: characters,
 * boats, knives. Most tests prepare the account through data(), open the popup with view->Show(),
 * tap through Click() or the panels' own Click methods, and then read back both the widgets and
 * the account. Tests of the boats also step the clock past a slide before they tap again. Plain
 * rules, such as states, percentages and tiers, are checked by direct calls with fixed numbers.
 * The last two tests install their own language table and compare the texts before and after a
 * change of language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/localization/LanguageFile.h"
#include "src/modules/localization/LocalInit.h"
#include "src/skin/SkinFixture.h"
#include "src/view/Result/IncomeBonus.h"
#include "src/view/Skin/RoleItemUI.h"
#include "src/view/Skin/SkinKnife.h"
#include "src/view/Skin/SkinRole.h"
#include "src/view/Skin/SkinShip.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// A missing label gives a marker text, so the test fails with a readable mismatch and does not
// dereference null.
std::string Caption(const Text* t) { return t ? t->text() : std::string("<none>"); }
}  // namespace

// A new account owns and wears character 0 only, which fixes the padlocks, the selection and the
// choice between the "used" mark and the claim button.
TEST_F(SkinFixture, TheGridListsEveryRoleButTheGiftCodeOneWithPadlocksOnThoseNotOwnedAndSelectsTheWornOne) {
    view->Show();
    SkinRole* role = view->skinRole;
    ASSERT_TRUE(Shown(role));
    EXPECT_FALSE(Shown(view->skinShip));
    std::vector<int> listed;
    // The ids are compared in the order in which items yields them, so the test fixes the order as
    // well as the contents.
    for (const auto& [id, item] : role->items) listed.push_back(id);
    EXPECT_EQ(listed, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(Shown(role->items[0]->lockObj));
    EXPECT_TRUE(Shown(role->items[1]->lockObj));
    EXPECT_EQ(role->nowId, 0);
    EXPECT_TRUE(Shown(role->items[0]->selectObj));
    EXPECT_TRUE(Shown(role->usedNow));
    EXPECT_FALSE(Shown(role->btnGet));

    // Reopening rebuilds the grid instead of adding a second one.
    view->Hide();
    // Hide() closes with an animation; the half second lets it end, so that the second Show() is a
    // true reopening.
    StepSeconds(0.5f);
    view->Show();
    engine.StepFixed();
    int heads = 0;
    // The heads share their parent with skinItem, so the walk filters: a child counts only if it
    // is active and carries a RoleItemUI. Five ids are listed, so a second grid left beside the
    // first would give ten.
    for (auto& child : role->skinItem->transform().parent()->ownedChildren())
        heads += child->activeSelf() && child->GetComponent<RoleItemUI>() ? 1 : 0;
    EXPECT_EQ(heads, 5);
}

// The fallback concerns the selection only. Opening the popup must not write the account, or a
// player would lose a worn character just by looking at the screen.
TEST_F(SkinFixture, AWornIdTheGridDoesNotListSelectsTheFirstHeadAndStaysWorn) {
    for (int worn : {9, 42}) {
        data().SetRoleId(worn);
        view->Show();
        EXPECT_EQ(view->skinRole->nowId, 0) << worn;
        EXPECT_EQ(data().RoleId(), worn);
        EXPECT_TRUE(Shown(view->skinRole->btnGet)) << "head 0 is owned, not worn: it offers itself for use";
        // Closing without the animation lets the next round call Show() at once, with no frames
        // stepped between.
        view->HideWithoutAnim();
    }
}

// A depth skin counts the best depth of its own sea only.
TEST_F(SkinFixture, ADepthSkinOfAnotherSeaShowsItsLockTextUntilItsOwnSeaReachesTheDepth) {
    data().dataMap.maxDepth = 950;  // sea 0, deeper than the skin asks
    view->Show();
    // Character 3 asks for 800 m in sea 1. The account stands at 950 m in sea 0, so a rule that
    // compared only the depth would wrongly offer the claim.
    view->skinRole->ClickItem(3);
    EXPECT_TRUE(Shown(view->skinRole->tLock));
    EXPECT_EQ(Caption(view->skinRole->tLock), "Reach 800 m in Dragon Sea");
    EXPECT_FALSE(Shown(view->skinRole->btnGet));
    view->skinRole->ClickGet();  // the hidden button would claim nothing either
    EXPECT_FALSE(Has(data().Roles(), 3));
    view->HideWithoutAnim();

    // One metre short in the right sea: 799 against 800 must still be locked.
    EnterArea(1, 799);
    view->Show();
    view->skinRole->ClickItem(3);
    EXPECT_TRUE(Shown(view->skinRole->tLock));
    view->HideWithoutAnim();

    // The sea is still 1 from EnterArea, and only the depth moves, from 799 to 800. The limit is
    // inclusive, so exactly 800 m is enough. The popup is opened again so that the panel works out
    // the state from the new depth.
    data().dataMap.maxDepth = 800;
    view->Show();
    view->skinRole->ClickItem(3);
    EXPECT_FALSE(Shown(view->skinRole->tLock));
    ASSERT_TRUE(Shown(view->skinRole->btnGet));
    EXPECT_EQ(Caption(view->skinRole->getLable), "Claim");
}

// Checks the rules as plain functions of their arguments, without the popup or the fixture.
TEST(SkinRulesTest, StatesFollowOwnershipUnlockTypeSeaAndDepth) {
    using S = SkinRules::State;
    // The record below asks for 800 m in sea 1. Worn wins over owned, and owned wins over the
    // unlock type. For a skin not owned, type 2 compares sea and depth: (1, 800) is claimable, (1,
    // 799) and (0, 5000) are locked. Type 3 gives Advert and type 4 Locked even at (1, 800), while
    // types 1 and 7 are claimable at depth 0.
    struct Case {
        int unlockType;
        bool owned, worn;
        int area, depth;
        S expected;
    } cases[] = {
        {2, true, true, 0, 0, S::Worn},          {2, true, false, 0, 0, S::Owned},
        {2, false, false, 1, 800, S::Claimable}, {2, false, false, 1, 799, S::Locked},
        {2, false, false, 0, 5000, S::Locked},   {3, false, false, 1, 800, S::Advert},
        {4, false, false, 1, 800, S::Locked},    {1, false, false, 0, 0, S::Claimable},
        {7, false, false, 0, 0, S::Claimable},
    };
    for (const Case& c : cases) {
        // Only the unlock type varies between the cases; the depth of 800, the sea 1 and the texts
        // stay fixed, so each result follows from the row alone.
        SkinRules::Record r{5, c.unlockType, 800, 1, 0.1f, "Reach {0} m", "到达{0}米"};
        EXPECT_EQ(SkinRules::StateOf(r, c.owned, c.worn, c.area, c.depth), c.expected)
            << "type " << c.unlockType << " area " << c.area << " depth " << c.depth;
    }
    // The depth of 800 replaces {0} in the text, and the second argument of LockText picks the
    // Chinese text over the English one.
    SkinRules::Record depth{5, 2, 800, 1, 0, "Reach {0} m", "到达{0}米"};
    EXPECT_EQ(SkinRules::LockText(depth, false), "Reach 800 m");
    EXPECT_EQ(SkinRules::LockText(depth, true), "到达800米");
}

// One button serves two steps. Its meaning follows the state of the selected skin, so the same tap
// first claims and then wears.
TEST_F(SkinFixture, ClaimingDoesNotWearAndTheSecondTapWearsAndFiresTheChangeEvent) {
    view->Show();
    SkinRole* role = view->skinRole;
    role->ClickItem(1);
    ASSERT_TRUE(Shown(role->btnGet));
    EXPECT_EQ(Caption(role->getLable), "Claim");

    // The claim adds the id and saves, but leaves RoleId at 0 and sends no event. The button stays
    // visible with a new caption, and the padlock goes without a rebuild by the test.
    role->btnGet->Click();
    EXPECT_TRUE(Has(data().Roles(), 1));
    EXPECT_TRUE(Has(SavedAccount().roles, 1)) << "the claim is in the account file at once";
    EXPECT_EQ(data().RoleId(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tips, (std::vector<std::string>{"Claimed!"}));
    EXPECT_EQ(Caption(role->getLable), "Use");
    EXPECT_TRUE(Shown(role->btnGet));
    EXPECT_FALSE(Shown(role->items[1]->lockObj));

    // The skin is now owned, so this tap wears it: the id is saved, one event carries it, and the
    // button gives way to the "used" mark.
    role->btnGet->Click();
    EXPECT_EQ(data().RoleId(), 1);
    EXPECT_EQ(SavedAccount().roleId, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"change_role:1"}));
    EXPECT_FALSE(Shown(role->btnGet));
    EXPECT_TRUE(Shown(role->usedNow));
}

// Follows a bonus from the record's fraction to the text on the panel, then to the whole percent
// in the account and to the income paid.
TEST_F(SkinFixture, ABonusOfFifteenHundredthsShowsItsIncomeLineAndSetsTheAreaBonus) {
    // Both skins are put into the account as already owned, so a single ClickGet() wears them;
    // otherwise the first call would only claim.
    data().Roles().push_back(1);
    data().Ships().push_back(1);
    view->Show();
    view->skinRole->ClickItem(1);
    EXPECT_EQ(Caption(view->skinRole->tBuff), "Income +15%");
    view->skinRole->ClickGet();
    EXPECT_EQ(data().Buff().roleBf, 15);

    view->OnClickTable(1);
    StepSeconds(0.6f);  // the first boat slides in
    view->skinShip->ClickRight();
    EXPECT_EQ(view->skinShip->nowShip, 1);
    EXPECT_EQ(Caption(view->skinShip->tBuff), "Income +15%");
    view->skinShip->ClickGet();
    EXPECT_EQ(data().ShipId(), 1);
    EXPECT_EQ(data().Buff().shipBf, 15);
    // The percentages are added before they are applied: 100 + 15 + 15 = 130. Applying them one
    // after the other would give 132.25.
    EXPECT_EQ(IncomeBonus::Apply(100), 130) << "both bonuses: 15 % + 15 %";

    // Loads boat 0 directly, without the arrow and its slide, to see that the income line of boat
    // 1 is cleared and not left over.
    view->skinShip->LoadShip(0);
    EXPECT_EQ(Caption(view->skinShip->tBuff), "") << "no income line without a bonus";
    // Guards the rounding of fractions that a float cannot hold exactly. 0.29f lies slightly below
    // 0.29, so its exact product with 100 is about 28.9999992, and cutting off the fraction would
    // give 28 where 29 is expected.
    for (auto [buff, percent] : {std::pair{0.15f, 15}, {0.29f, 29}, {0.05f, 5}, {0.1f, 10}, {0.0f, 0}})
        EXPECT_EQ(SkinRules::BuffPercent(buff), percent) << buff;
}

// The test plays the advertisement itself: it keeps hold of the failed and success callbacks and
// calls them when it wants, so the time between the tap and the result can be used for other taps.
TEST_F(SkinFixture, AnAdvertisementSkinIsGrantedOnlyWhenTheAdvertisementSucceeds) {
    view->Show();
    SkinRole* role = view->skinRole;
    role->ClickItem(2);
    ASSERT_TRUE(Shown(role->btnAds));
    role->ClickGet();  // the claim button never gives it away
    EXPECT_FALSE(Has(data().Roles(), 2));

    role->btnAds->Click();
    // The count of one also shows that the ClickGet() above did not start an advertisement of its
    // own.
    ASSERT_EQ(ads->shown, 1);
    // A failure shows its message as a tip and leaves the offer in place, so the player can try
    // again.
    ads->failed("The advertisement was closed");
    EXPECT_FALSE(Has(data().Roles(), 2));
    EXPECT_FALSE(AccountSaved()) << "nothing granted, nothing written";
    EXPECT_EQ(tips, (std::vector<std::string>{"The advertisement was closed"}));
    EXPECT_TRUE(Shown(role->btnAds));

    // The grant must use the id that was selected at the tap. By the time success() runs the
    // selection is character 0, so reading nowId then would grant the wrong skin and character 2
    // would stay locked.
    role->btnAds->Click();
    role->ClickItem(0);  // browsing on while it plays: the skin tapped is the one granted
    ads->success();
    EXPECT_TRUE(Has(data().Roles(), 2));
    EXPECT_TRUE(Has(SavedAccount().roles, 2));
    EXPECT_EQ(data().RoleId(), 0) << "granted, not worn";
    // The padlock is removed from the head of the granted skin although another head is selected.
    EXPECT_FALSE(Shown(role->items[2]->lockObj));
    role->ClickItem(2);
    EXPECT_FALSE(Shown(role->btnAds));
    EXPECT_EQ(Caption(role->getLable), "Use");
}

// Owning an id is not enough to wear it: both calls look for a record first, return false without
// one, and leave the account and the events untouched.
TEST_F(SkinFixture, ASkinIdWithoutARecordIsNeitherGrantedNorWorn) {
    data().Roles().push_back(42);  // owned by an older table
    EXPECT_FALSE(SkinRules::Wear(SkinRules::Kind::Role, 42));
    EXPECT_FALSE(SkinRules::Grant(SkinRules::Kind::Ship, 42));
    EXPECT_EQ(data().RoleId(), 0);
    EXPECT_FALSE(Has(data().Ships(), 42));
    EXPECT_TRUE(events.empty());
}

// A slide moves two boats at once, the leaving oldObj and the arriving nowObj. A second tap in
// that time would start another slide over them, so waitAnim makes the arrows do nothing until it
// ends.
TEST_F(SkinFixture, BoatArrowTapsDuringASlideAreIgnored) {
    data().SetShipId(2);
    view->Show();
    view->OnClickTable(1);
    SkinShip* ship = view->skinShip;
    EXPECT_EQ(ship->shipIds, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ship->nowIndex, 2) << "opens at the worn boat";
    // Opening the tab slides in the first boat too, so the arrows answer only after this wait.
    StepSeconds(0.6f);

    ship->btnRight->Click();
    EXPECT_EQ(ship->nowIndex, 3);
    EXPECT_TRUE(ship->waitAnim);
    EXPECT_FALSE(Shown(ship->btnRight)) << "the last boat has no right arrow";
    // Tapped twice, at the very start and again at 0.25 s, so both the beginning and the middle of
    // the slide are covered. If either tap counted, nowIndex would fall back to 2.
    ship->btnLeft->Click();
    StepSeconds(0.25f);
    ship->btnLeft->Click();
    EXPECT_EQ(ship->nowIndex, 3);
    // nowObj already refers to the arriving boat while the slide runs. The same object is checked
    // again at x = 0 after the end, which shows that it is kept and not replaced.
    GameObject* incoming = ship->nowObj.Get();
    ASSERT_NE(incoming, nullptr);
    EXPECT_NEAR(incoming->transform().localPosition().x, -500, 20) << "halfway in from the left";
    StepSeconds(0.3f);
    EXPECT_FALSE(ship->waitAnim);
    EXPECT_EQ(ship->oldObj.Get(), nullptr) << "the boat that slid out is gone";
    EXPECT_NEAR(incoming->transform().localPosition().x, 0, 0.01f);

    // With waitAnim cleared the same arrow works again, from index 3 to 2.
    ship->btnLeft->Click();
    EXPECT_EQ(ship->nowIndex, 2);
    EXPECT_EQ(ship->nowShip, 2);
}

// An unknown worn id has no place in shipIds, so the carousel falls back to index 0, where there
// is no left arrow. As with the characters, the account keeps the id.
TEST_F(SkinFixture, AWornBoatWithoutARecordOpensTheCarouselAtTheFirstBoat) {
    data().SetShipId(42);
    view->Show();
    view->OnClickTable(1);
    EXPECT_EQ(view->skinShip->nowIndex, 0);
    EXPECT_FALSE(Shown(view->skinShip->btnLeft));
    EXPECT_EQ(data().ShipId(), 42);
}

// Tier n holds levels 5n − 4 … 5n; levels share their damage in pairs, as in the shipped table.
TEST_F(SkinFixture, TheKnifeChooserShowsEachTierAtTheLevelThePlayerReached) {
    // Each tier shows the player's level held within the tier's own range. At knife level 7, tier
    // 1 (1 to 5) shows 5, tier 2 (6 to 10) shows 7 and tier 3 (11 to 15) shows 11. An unreached
    // tier thus shows its first level and a finished one its last.
    struct Case {
        int knifeLevel;
        std::vector<int> levels;
    } cases[] = {{7, {5, 7, 11}}, {8, {5, 8, 11}}, {1, {1, 6, 11}}, {15, {5, 10, 15}}};
    std::vector<IKnifeConfig> table;
    for (const auto& [level, k] : ConfigInit::Instance().KnifeConfigs()) table.push_back(k);
    for (const Case& c : cases) {
        std::vector<int> levels;
        for (const IKnifeConfig& k : SkinKnife::TierKnives(table, c.knifeLevel)) levels.push_back(k.level);
        EXPECT_EQ(levels, c.levels) << "knife level " << c.knifeLevel;
    }
}

// At level 7 the list holds levels 5, 7 and 11. Only the last lies above the player's level, so it
// is the one shown as locked.
TEST_F(SkinFixture, AtKnifeLevelSevenTheThirdTierIsLockedBlackAndNamelessAndAnEarlierOneCanBeChosen) {
    data().SetKnifeLevel(7);
    data().SetSelectKnifeLevel(7);
    view->Show();
    view->OnClickTable(2);
    SkinKnife* knife = view->skinKnife;
    ASSERT_EQ(knife->knifeList.size(), 3u);
    EXPECT_EQ(knife->nowIndex, 1);
    EXPECT_TRUE(Shown(knife->usedNow));
    EXPECT_FALSE(Shown(knife->btnUse));
    // The name label is a sibling of the picture inside the same frame, so it is found through the
    // picture's parent. The frame must have a tName child, as nothing here checks for null.
    auto name = [](UIImage* img) {
        return img->transform().parent()->Find("tName")->gameObject()->GetComponent<Text>()->text();
    };
    // The preview beside the current knife must hide a locked tier as well, before the player
    // turns to it.
    EXPECT_EQ(name(knife->KnifeRight), "???");
    EXPECT_EQ(knife->KnifeRight->color, Color::Black());

    knife->btnRight->Click();
    EXPECT_EQ(knife->nowKnife.level, 11);
    EXPECT_EQ(name(knife->knifeNow), "???");
    EXPECT_EQ(knife->knifeNow->color, Color::Black());
    EXPECT_TRUE(Shown(knife->tLock));
    EXPECT_FALSE(Shown(knife->btnUse));
    EXPECT_FALSE(Shown(knife->usedNow));
    EXPECT_FALSE(Shown(knife->btnRight));
    EXPECT_FALSE(Shown(knife->KnifeRight->transform().parent()->gameObject())) << "no frame past the end";
    // Called directly because the button is hidden: the handler has to refuse by itself and not
    // rely on the hidden button.
    knife->ClickUse();
    EXPECT_EQ(data().dataMap.selectKnifeLevel, 7) << "a locked knife cannot be chosen";

    // Two taps in a row go from index 2 to 0 with no wait between them; unlike the boats, the
    // knives have no slide that blocks the arrows.
    knife->btnLeft->Click();
    knife->btnLeft->Click();
    EXPECT_EQ(knife->nowKnife.level, 5);
    EXPECT_EQ(knife->knifeNow->color, Color::White());
    EXPECT_NE(name(knife->knifeNow), "???");
    ASSERT_TRUE(Shown(knife->btnUse));
    // What is stored is the level shown for the tier, here 5, and it reaches the save file in the
    // same call.
    knife->btnUse->Click();
    EXPECT_EQ(data().dataMap.selectKnifeLevel, 5);
    EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").selectKnifeLevel, 5);
    EXPECT_TRUE(Shown(knife->usedNow));

    // Runs the panel's setup again, as on a new opening: the stored level 5 is the entry at index
    // 0, not the knife with the highest level reached.
    knife->Init();
    EXPECT_EQ(knife->nowIndex, 0) << "the choice is found again";
}

// At knife level 9 the list holds 5, 9 and 11, so a search for the chosen level 7 finds no entry.
// The panel must then go by the tier: 7 lies in 6 to 10, which is index 1.
TEST_F(SkinFixture, AChosenKnifeLevelTheListDoesNotShowOpensOnItsTier) {
    data().SetKnifeLevel(9);
    data().SetSelectKnifeLevel(7);  // tier 2 now shows level 9
    view->Show();
    view->OnClickTable(2);
    EXPECT_EQ(view->skinKnife->nowIndex, 1);
    EXPECT_EQ(view->skinKnife->nowKnife.level, 9);
}

TEST_F(SkinFixture, TabsSwapPanelsTheOpenTabIsGoldAndEscapeCloses) {
    view->Show();
    StepSeconds(0.3f);
    EXPECT_EQ(view->nowIndex, 0);
    view->OnClickTable(2);
    EXPECT_TRUE(Shown(view->skinKnife));
    EXPECT_FALSE(Shown(view->skinRole));
    EXPECT_EQ(view->btnImage[2]->sprite.path(), "ui/skin/tab_on");
    EXPECT_EQ(view->btnImage[0]->sprite.path(), "ui/skin/tab");
    // Closed while the knives are open, so that the next opening has to go back to the first tab.
    view->Hide();
    StepSeconds(0.4f);
    view->Show();
    EXPECT_EQ(view->nowIndex, 0) << "always opens on the characters";
    StepSeconds(0.3f);
    // The key is released as well, so that it does not stay held; the wait after it covers the
    // closing animation before content is checked.
    Input::QueueEvent({InputEventType::KeyDown, KeyCode::Escape});
    engine.StepFixed();
    Input::QueueEvent({InputEventType::KeyUp, KeyCode::Escape});
    StepSeconds(0.4f);
    EXPECT_FALSE(view->content->activeSelf());
}

TEST_F(SkinFixture, TheCarouselArrowsAreReachedWithTheArrowKeysAndEnterTurnsIt) {
    view->Show();
    view->OnClickTable(1);
    StepSeconds(0.6f);
    SkinShip* ship = view->skinShip;
    // Each press is a key down and a key up in separate frames, so that repeated presses of the
    // same key count as new ones.
    auto key = [this](KeyCode k) {
        Input::QueueEvent({InputEventType::KeyDown, k});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, k});
        engine.StepFixed();
    };
    // The left arrow is hidden at the first boat, so the way down ends on the right one.
    for (int i = 0; i < 3; ++i) key(KeyCode::DownArrow);  // the ring appears on the close button, then goes down
    ASSERT_EQ(view->focusedButton(), ship->btnRight);
    key(KeyCode::Return);
    EXPECT_EQ(ship->nowIndex, 1);
    // The slide must be over before the next Return, or the tap on the arrow would be ignored.
    StepSeconds(0.6f);
    key(KeyCode::LeftArrow);
    ASSERT_EQ(view->focusedButton(), ship->btnLeft);
    key(KeyCode::Return);
    EXPECT_EQ(ship->nowIndex, 0);
}

TEST_F(SkinFixture, TheTabNamesFollowAChangeOfLanguage) {
    auto* local = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    // The device language and the table are replaced before Init(), so the test depends neither on
    // the machine's language nor on the shipped texts.
    local->deviceLanguage = [] { return SystemLanguage::English; };
    local->dataSource = [] {
        return std::optional<std::string>("key,English,ChineseSimplified\nskinroles,U2FpbG9ycw==,6KeS6Imy\n");
    };
    local->Init(nullptr);
    view->Show();
    engine.StepFixed();
    Text* tab = view->btnImage[0]->transform().Find("Label")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(tab->text(), "Sailors");
    local->language = SystemLanguage::ChineseSimplified;
    // The label is read straight after Refresh(), with no frame stepped and no reopening, so the
    // change has to reach it at once.
    local->Refresh();
    EXPECT_EQ(tab->text(), "角色");
}

// Every text of the open tab follows a change of language while the popup is open, not only the texts with a key of
// their own: the selected skin's name, income line and button, the counts, the scrapers' names and power.
TEST_F(SkinFixture, EveryTextOfTheOpenTabFollowsAChangeOfLanguage) {
    // Each row is a key with its English and its Chinese text. The two count texts carry {0} and
    // {1}, so the panel must fill in the numbers again whenever the language changes.
    const std::string file = LanguageFile({{"skin", "Skins", "皮肤"},
                                           {"skinroles", "Sailors", "角色"},
                                           {"skinships", "Boats", "船只"},
                                           {"skinknives", "Scrapers", "刮刀"},
                                           {"knifelock", "Upgrade your scraper", "升级刮刀"},
                                           {"role_1", "Sunhat Angler", "草帽钓手"},
                                           {"ship_2", "Red Trawler", "红色拖网船"},
                                           {"knife_1", "Shell Scraper", "贝壳刮刀"},
                                           {"knife_2", "Iron Scraper", "铁刮刀"},
                                           {"revenue", "Income", "收益"},
                                           {"conform", "Claim", "领取"},
                                           {"use", "Use", "使用"},
                                           {"inuse", "In use", "使用中"},
                                           {"knifedesc", "Scraping power", "刮鳞力度"},
                                           {"shipsowned", "Boats owned: {0}/{1}", "已拥有船只：{0}/{1}"},
                                           {"knivesearned", "Scrapers earned: {0}/{1}", "已获得刮刀：{0}/{1}"}});
    auto* local = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    local->deviceLanguage = [] { return SystemLanguage::English; };
    local->dataSource = [file] { return std::optional<std::string>(file); };
    local->Init(nullptr);
    data().SetKnifeLevel(7);
    view->Show();
    StepSeconds(0.3f);
    // Setting the language alone announces nothing; Refresh() has to follow for the open texts to
    // change.
    auto speak = [&](SystemLanguage language) {
        local->language = language;
        local->Refresh();
    };
    auto text = [](Component* c) { return Caption(c ? c->gameObject()->GetComponentInChildren<Text>(true) : nullptr); };
    auto knifeName = [](UIImage* picture) {
        Transform* name = picture->transform().parent()->Find("tName");
        return Caption(name ? name->gameObject()->GetComponent<Text>() : nullptr);
    };

    // A claimable character: its name, its income line and the claim button.
    SkinRole* role = view->skinRole;
    role->ClickItem(1);
    speak(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Caption(role->tName), "草帽钓手");
    EXPECT_EQ(Caption(role->tBuff), "收益 +15%");
    EXPECT_EQ(Caption(role->getLable), "领取");
    // The flag goes with the language just set, true for Chinese and false for English. An empty
    // list covers the labels that the checks above do not name one by one.
    EXPECT_EQ(StaleLabels(view->content, true), std::vector<std::string>{});
    role->ClickGet();  // claimed: the button reads "use" in the language in use, and back
    EXPECT_EQ(Caption(role->getLable), "使用");
    speak(SystemLanguage::English);
    EXPECT_EQ(Caption(role->getLable), "Use");
    EXPECT_EQ(Caption(role->tName), "Sunhat Angler");
    EXPECT_EQ(StaleLabels(view->content, false), std::vector<std::string>{});

    // The advertisement boat: its name, income line, advertisement button and the count of boats owned.
    view->OnClickTable(1);
    StepSeconds(0.6f);
    SkinShip* ship = view->skinShip;
    // Boat 2 is two taps away, and each tap needs its slide to finish or the second would be
    // ignored.
    ship->ClickRight();
    StepSeconds(0.6f);
    ship->ClickRight();
    StepSeconds(0.6f);
    ASSERT_EQ(ship->nowShip, 2);
    speak(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Caption(ship->tName), "红色拖网船");
    EXPECT_EQ(Caption(ship->tBuff), "收益 +3%");
    EXPECT_EQ(text(ship->btnAds), "领取");
    EXPECT_EQ(StaleLabels(view->content, true), std::vector<std::string>{});

    // The scrapers: the names beside the pictures, the power line, the use button and the count.
    view->OnClickTable(2);
    SkinKnife* knife = view->skinKnife;
    knife->ClickLeft();  // the first tier at its top level, 5, not in use
    ASSERT_TRUE(Shown(knife->btnUse));
    speak(SystemLanguage::English);
    EXPECT_EQ(knifeName(knife->knifeNow), "Shell Scraper");
    EXPECT_EQ(knifeName(knife->KnifeRight), "Iron Scraper");
    EXPECT_EQ(Caption(knife->tValue), "Scraping power +3");
    EXPECT_EQ(text(knife->btnUse), "Use");
    EXPECT_EQ(StaleLabels(view->content, false), std::vector<std::string>{});
    speak(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Caption(knife->tValue), "刮鳞力度 +3");
    EXPECT_EQ(text(knife->btnUse), "使用");
    EXPECT_EQ(StaleLabels(view->content, true), std::vector<std::string>{});

    // A closed popup hears nothing, and opens in the language in use.
    view->HideWithoutAnim();
    speak(SystemLanguage::English);
    view->Show();
    EXPECT_EQ(StaleLabels(view->content, false), std::vector<std::string>{});
}
