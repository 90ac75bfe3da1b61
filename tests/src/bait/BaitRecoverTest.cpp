#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/Bait/BaitRecover.h"
#include "src/view/ViewFixture.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
using std::chrono::seconds;

// The bait timer over a save of the first sea (default bait 5) and its badge.
class BaitRecoverTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        LoadBoth();
        badge = CreateUIObject("Badge", &canvas->transform());
        label = AddText(CreateUIObject("Count", &badge->transform()), "", 40, Color::White());
    }
    // What the game stored when it last left the sea: `count` seconds left, `ago` seconds before now.
    void Stored(int count, int ago, int forArea = 0) {
        DataCenter::instance().SetInt(BaitRecover::CountKey(forArea), count);
        DataCenter::instance().SetString(BaitRecover::TimeKey(forArea), GameConfig::TimeToString(now - seconds(ago)));
    }
    // The scene starts: the timer wakes and runs its resume and status steps.
    BaitRecover* Start() {
        timer = GameObject::Create("Hub")->AddComponent<BaitRecover>();
        timer->tRecover = label;
        engine.StepFixed();
        return timer;
    }
    int SavedBait() { return ReadFile<DataMap>(GameData::MapFileName("local", 0)).bait; }

    GameObject* badge = nullptr;
    Text* label = nullptr;
    BaitRecover* timer = nullptr;
};
}  // namespace

// Time away is credited from the stored countdown when the scene starts; the default caps it.
TEST_F(BaitRecoverTest, TimeAwayIsCreditedFromTheStoredCountdownAndCappedAtTheDefault) {
    struct Case {
        const char* what;
        int bait, stored, away;
        int wantBait, wantCount;
    } cases[] = {
        {"two hours with 3 missing: 4 would be due, the default caps it", 2, 1800, 7200, 5, 1800},
        {"100 s left, 500 s away: the bait came after 100 s, the next is 1400 s off", 2, 100, 500, 3, 1400},
        {"an hour and a bit: two baits, and 100 s into the third", 1, 1800, 3700, 3, 1700},
        {"not yet due: the countdown goes on", 2, 900, 300, 2, 600},
        {"a quick reload keeps the countdown", 2, 700, 2, 2, 700},
        {"a clock set back takes nothing and gives nothing", 2, 700, -3600, 2, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().SetBait(c.bait);
        Stored(c.stored, c.away);
        Start();
        EXPECT_EQ(data().Bait(), c.wantBait);
        EXPECT_EQ(timer->timeCount, c.wantCount);
        EXPECT_EQ(badge->activeSelf(), c.wantBait < 5);
        if (c.wantBait != c.bait) {
            EXPECT_EQ(SavedBait(), c.wantBait) << "credited bait is saved at once";
        }
        Destroy(timer->gameObject());
        engine.StepFixed();
    }
}

TEST_F(BaitRecoverTest, AMissingOrUnreadableStoredTimeStartsTheCountdownAfresh) {
    data().SetBait(1);
    Start();
    EXPECT_EQ(timer->timeCount, BaitRecover::baitRecoverTime);
    EXPECT_EQ(data().Bait(), 1);
    Destroy(timer->gameObject());
    engine.StepFixed();

    DataCenter::instance().SetInt(BaitRecover::CountKey(0), 50);
    DataCenter::instance().SetString(BaitRecover::TimeKey(0), "yesterday at noon");
    Start();
    EXPECT_EQ(timer->timeCount, BaitRecover::baitRecoverTime);
    EXPECT_EQ(data().Bait(), 1);
}

// Each sea keeps its own pair of keys: the bay's countdown is not the dragon sea's.
TEST_F(BaitRecoverTest, EachSeaKeepsItsOwnCountdownKeys) {
    EXPECT_EQ(BaitRecover::CountKey(0), "baitNowCountKey_0");
    EXPECT_EQ(BaitRecover::TimeKey(2), "baitRecoverTime_2");
    data().SetBait(2);
    Stored(300, 100, 1);
    Start();
    EXPECT_EQ(timer->timeCount, BaitRecover::baitRecoverTime) << "area 1's countdown is not the bay's";
    // The status step stores the bay's pair: the countdown and this moment.
    EXPECT_EQ(DataCenter::instance().GetInt(BaitRecover::CountKey(0)), BaitRecover::baitRecoverTime);
    EXPECT_EQ(DataCenter::instance().GetString(BaitRecover::TimeKey(0)), GameConfig::TimeToString(now));
    EXPECT_EQ(DataCenter::instance().GetInt(BaitRecover::CountKey(1)), 300);
}

// The countdown ticks once a second of game time; at zero a bait arrives, is saved, and the badge hides at the
// default. The store step after the bait keeps a full countdown, so a kill right then cannot credit it twice.
TEST_F(BaitRecoverTest, TheLastSecondsOfTheCountdownBringABaitAndHideTheBadgeAtTheDefault) {
    data().SetBait(3);
    Stored(3, 0);
    Start();
    ASSERT_EQ(timer->timeCount, 3);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(label->text(), "00:03");
    engine.StepFixed(60);
    EXPECT_EQ(label->text(), "00:02");
    engine.StepFixed(120);
    EXPECT_EQ(data().Bait(), 4);
    EXPECT_EQ(SavedBait(), 4);
    EXPECT_EQ(timer->timeCount, BaitRecover::baitRecoverTime);
    EXPECT_EQ(label->text(), "30:00");
    EXPECT_EQ(DataCenter::instance().GetInt(BaitRecover::CountKey(0)), BaitRecover::baitRecoverTime);
    EXPECT_TRUE(badge->activeSelf()) << "still one short of the default";

    timer->timeCount = 1;
    engine.StepFixed(60);
    EXPECT_EQ(data().Bait(), 5);
    EXPECT_FALSE(timer->needRecover);
    EXPECT_FALSE(badge->activeSelf());
    engine.StepFixed(120);
    EXPECT_EQ(data().Bait(), 5) << "no bait past the default";
}

// Spending bait starts the countdown and stores it; a day of unlimited bait hides the badge. Leaving the scene
// stores where the countdown stood.
TEST_F(BaitRecoverTest, SpendingBaitStartsTheCountdownAndLeavingTheSceneStoresIt) {
    Start();
    EXPECT_FALSE(badge->activeSelf());
    data().ReduceBait(1);
    EXPECT_TRUE(timer->needRecover);
    EXPECT_TRUE(badge->activeSelf());
    engine.StepFixed(60 * 10);
    EXPECT_EQ(timer->timeCount, 1790);
    EXPECT_EQ(label->text(), "29:50");

    data().SetIsBaitUnlimited(true);
    data().ReduceBait(1);
    EXPECT_FALSE(badge->activeSelf());
    data().SetIsBaitUnlimited(false);
    data().SetBait(data().Bait());

    SetNow(now + seconds(5));
    Destroy(timer->gameObject());
    engine.StepFixed();
    EXPECT_EQ(DataCenter::instance().GetInt(BaitRecover::CountKey(0)), 1790);
    EXPECT_EQ(DataCenter::instance().GetString(BaitRecover::TimeKey(0)), GameConfig::TimeToString(now));
}

// The badge speaks the player's language, and follows a switch at once.
TEST_F(BaitRecoverTest, TheCountdownIsWrittenInThePlayersLanguage) {
    auto* texts = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    texts->deviceLanguage = [] { return SystemLanguage::English; };
    texts->dataSource = [] {
        return std::optional<std::string>(
            "key,English,ChineseSimplified\n"
            "baitcountdown,ezA6MDB9OnsxOjAwfQ==,ezA6MDB95YiGezE6MDB956eS\n");
    };
    texts->Init({});
    data().SetBait(1);
    Stored(65, 0);
    Start();
    EXPECT_EQ(label->text(), "01:05");
    texts->language = SystemLanguage::ChineseSimplified;
    texts->Refresh();
    EXPECT_EQ(label->text(), "01分05秒");
    EXPECT_EQ(BaitRecover::CountdownText(-400), "00分00秒");
}
