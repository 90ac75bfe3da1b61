// The reward exchange over a small sea: codes typed with blanks or in another case, skins granted once, coins
// paid once into each sea, the keyboard, and a code table with bad lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/result/PopupFixture.h"
#include "src/view/Exchange/ExchangeView.h"

using namespace kelpline;
using namespace kl;
using namespace kl::test;

namespace {

// Reward type 0 pays the amount in coins, 1 grants the character with the given id and 2 the boat.
// GhostBoat is well formed, but its boat 77 is not among the lines added to the boat table here.
const char* kCodes =
    "code,rewardType,rewardId,amount,name\r\n"
    "KelpFriend,1,9,0,Code Breaker\r\n"
    "RedTrawler,2,2,0,Red Trawler\r\n"
    "CoinChest,0,0,5000,5000 coins\r\n"
    "GhostBoat,2,77,0,no such boat\r\n";

// Runs the popup against tables held in memory, with its tips collected in a list, so a test can
// compare both their wording and their number.
class ExchangeViewTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        tables["csv/def/ExchangeConfig"] = kCodes;
        tables["csv/def/RoleConfig"] += "9,4,0,0,0.05,a,b\r\n";
        tables["csv/def/ShipConfig"] += "2,3,0,0,0.03,a,b\r\n";
        // Loaded only after all three tables are changed, so that the codes and the skins they
        // name are read together.
        LoadTables(0);
        view = ExchangeView::Create(&canvas->transform());
        view->showTip = [this](const std::string& t) { tips.push_back(t); };
    }
    // Opens the popup, types `typed` into the field and presses the redeem button.
    void Redeem(const std::string& typed) {
        view->Show("");
        StepSeconds(0.3f);
        view->inputField->SetText(typed);
        view->btnExchange->Click();
    }
    bool Open() const { return view->content->activeSelf(); }
    // Owned characters and boats are in one file for the account, while coins and redeemed coin
    // codes are in a file for each sea. This is why a skin is granted once overall and a coin code
    // once per sea.
    std::string UnionFile() const { return GameData::UnionFileName("local"); }
    std::string MapFile(int a) const { return GameData::MapFileName("local", a); }

    ExchangeView* view = nullptr;
    std::vector<std::string> tips;
};

}  // namespace

// Spaces, tabs and line ends are dropped anywhere in the typed text, even between letters. Other
// characters and the case of letters still count, so "Kelp-Friend" is refused where "Kelp Friend"
// is accepted.
TEST_F(ExchangeViewTest, BlanksAreIgnoredAndTheCaseIsKept) {
    struct Case {
        const char* typed;
        bool grants;
    } cases[] = {
        {"KelpFriend", true},
        {"  Kelp Friend ", true},
        {"\tKelpFriend\n", true},
        {"K e l p F r i e n d", true},
        {"kelpfriend", false},
        {"KELPFRIEND", false},
        {"", false},
        {"   ", false},
        {"KelpFriend!", false},
        {"Kelp-Friend", false},
    };
    for (const Case& c : cases) {
        // Without this the second accepted spelling would find character 9 already owned and show
        // no result. It also removes the character owned from the start, so a grant leaves exactly
        // {9}.
        data().Roles().clear();
        tips.clear();
        Redeem(c.typed);
        EXPECT_EQ(view->showingResult(), c.grants) << '"' << c.typed << '"';
        EXPECT_EQ(data().Roles() == std::vector<int>{9}, c.grants) << '"' << c.typed << '"';
        if (!c.grants) {
            EXPECT_EQ(tips, std::vector<std::string>{"That code is not valid"}) << '"' << c.typed << '"';
            EXPECT_TRUE(Open()) << "the entry stays open";
            EXPECT_TRUE(view->inputPanel->activeSelf());
        }
        // A refused code leaves the popup open and a granted one leaves the result showing, so it
        // is closed here at once to give the next case a new entry.
        view->HideWithoutAnim();
    }
}

TEST_F(ExchangeViewTest, ABoatCodeGrantsOnceAndThenSaysItIsOwned) {
    Redeem("RedTrawler");
    ASSERT_TRUE(view->showingResult());
    EXPECT_EQ(data().Ships(), (std::vector<int>{0, 2}));
    // The test never saves by itself, so the boat can be in the file only if redeeming wrote it.
    EXPECT_EQ(ReadFile<DataUnion>(UnionFile()).ships, (std::vector<int>{0, 2})) << "saved with the grant";
    EXPECT_EQ(view->getName->text(), "ship_2");
    // The default button is the one that Enter presses, so the result can be dismissed from the
    // keyboard.
    EXPECT_EQ(view->defaultButton, view->btnSure);
    view->btnSure->Click();
    StepSeconds(0.3f);
    EXPECT_FALSE(Open());

    Redeem("RedTrawler");
    EXPECT_EQ(tips, std::vector<std::string>{"You already have this boat"});
    EXPECT_EQ(data().Ships(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(view->showingResult());
    // Gives the closing animation time to finish; the popup counts as open while its content is
    // active.
    StepSeconds(0.3f);
    EXPECT_FALSE(Open()) << "an owned skin closes the popup";
}

TEST_F(ExchangeViewTest, ACharacterCodeTwiceSaysItIsOwned) {
    Redeem("KelpFriend");
    ASSERT_TRUE(view->showingResult());
    view->HideWithoutAnim();
    Redeem("KelpFriend");
    EXPECT_EQ(tips, std::vector<std::string>{"You already have this character"});
    EXPECT_EQ(ReadFile<DataUnion>(UnionFile()).roles, (std::vector<int>{0, 9}));
}

TEST_F(ExchangeViewTest, ACoinCodePaysItsAmountOncePerSeaInTheSameWriteAsItsMark) {
    data().AddMoney(100);
    Redeem("CoinChest");
    ASSERT_TRUE(view->showingResult());
    EXPECT_EQ(data().Money(), 5100);
    EXPECT_EQ(view->getName->text(), "+5000");
    // Coins and mark are read from one file after a single redemption. If they were written apart,
    // a stop between the two writes could pay twice or mark a code that was never paid.
    DataMap saved = ReadFile<DataMap>(MapFile(0));
    EXPECT_EQ(saved.money, 5100);
    EXPECT_EQ(saved.exchangeCodes, std::vector<std::string>{"CoinChest"});

    view->HideWithoutAnim();
    // The mark holds the code without blanks, so another spelling of the same code cannot be paid
    // again.
    Redeem(" CoinChest ");
    EXPECT_EQ(data().Money(), 5100);
    EXPECT_EQ(tips, std::vector<std::string>{"This code was already redeemed in this sea"});
    // Unlike an owned skin, a spent coin code leaves the entry open for another try.
    EXPECT_TRUE(Open());

    // The next sea keeps its own coins and pays once there too.
    view->HideWithoutAnim();
    // Sea 0 is saved while it is still the current one, because loading sea 1 replaces the coins
    // and marks in memory.
    data().SaveData();
    area = 1;
    LoadTables(1);
    data().LoadDataMap("");
    ASSERT_EQ(data().Money(), 0);
    Redeem("CoinChest");
    EXPECT_EQ(data().Money(), 5000);
    // Neither 5000 nor 10100: the payment in sea 1 left the file of sea 0 as it was.
    EXPECT_EQ(ReadFile<DataMap>(MapFile(0)).money, 5100);
}

TEST_F(ExchangeViewTest, ACodeNamingAnUnknownSkinGrantsNothing) {
    Redeem("GhostBoat");
    EXPECT_FALSE(view->showingResult());
    EXPECT_EQ(data().Ships(), std::vector<int>{0});
    // The player gets the same tip as for a code that is not in the table at all.
    EXPECT_EQ(tips, std::vector<std::string>{"That code is not valid"});
}

TEST_F(ExchangeViewTest, AStringGivenToShowIsRedeemedAtOnce) {
    view->Show("RedTrawler");
    EXPECT_TRUE(view->showingResult());
    EXPECT_EQ(data().Ships(), (std::vector<int>{0, 2}));
}

// The field has the keyboard as soon as the popup opens: typed text goes in, Backspace takes the last character,
// Enter redeems and Escape closes.
TEST_F(ExchangeViewTest, TheKeyboardTypesTheCodeAndEnterRedeemsIt) {
    // Press and release get a frame each, so the popup sees a complete stroke and the same key can
    // be pressed again later.
    auto key = [this](KeyCode k) {
        Input::QueueEvent({InputEventType::KeyDown, k});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, k});
        engine.StepFixed();
    };
    auto type = [this](const std::string& text) {
        InputEvent e;
        e.type = InputEventType::Text;
        e.text = text;
        Input::QueueEvent(e);
        engine.StepFixed();
    };
    view->Show("");
    StepSeconds(0.3f);
    ASSERT_TRUE(view->inputField->isFocused());
    // The extra x gives Backspace something to delete. The blank stays visible in the field and is
    // dropped only when the code is redeemed.
    type("Red Trawlerx");
    key(KeyCode::Backspace);
    EXPECT_EQ(view->inputField->text(), "Red Trawler");
    key(KeyCode::Return);
    EXPECT_TRUE(view->showingResult());
    EXPECT_EQ(data().Ships(), (std::vector<int>{0, 2}));
    StepSeconds(0.1f);
    key(KeyCode::Return);  // OK
    StepSeconds(0.3f);
    EXPECT_FALSE(Open());

    view->Show("");
    StepSeconds(0.3f);
    type("Nope");
    key(KeyCode::Escape);
    StepSeconds(0.3f);
    EXPECT_FALSE(Open());
    EXPECT_EQ(data().Ships(), (std::vector<int>{0, 2}));
}

// "Two Words" can never match, since typed blanks are removed before the comparison. Type 7 is no
// known reward, and the last line lacks columns. Of the two lines for "Fine" the first stays,
// although its amount exceeds a 32-bit integer, and the repeat is dropped.
TEST_F(ExchangeViewTest, CodeLinesThatCouldNeverBeRedeemedAreSkipped) {
    tables["csv/def/ExchangeConfig"] =
        "code,rewardType,rewardId,amount,name\r\n"
        "Two Words,1,9,0,a space\r\n"
        "Odd,7,9,0,no such kind\r\n"
        "Fine,0,0,99999999999,too rich\r\n"
        "Fine,1,9,0,again\r\n"
        "Short,1\r\n";
    LoadTables(0);
    const auto& codes = ConfigInit::Instance().ExchangeConfigs();
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].code, "Fine");
    EXPECT_EQ(codes[0].rewardType, ExchangeView::RewardType::money);
}
