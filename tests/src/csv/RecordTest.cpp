/*
 * Tests what single records and the time helpers work out by themselves, with no tables loaded:
 * gear progress, setting a field by name, the festival end, time texts and cloning. Expected times
 * are built in local time by one helper. Where code reads the current time, the test creates an
 * engine and sets its wall clock, so the result does not depend on the day it runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/core/Engine.h"
#include "src/csv/IConfig.h"
#include "src/csv/IHookMatConfig.h"
#include "src/csv/IKnifeConfig.h"
#include "src/csv/IRodConfig.h"
#include "src/csv/ISinkerConfig.h"
#include "src/csv/MissionConfig.h"
#include "src/game/GameConfig.h"

using namespace kelpline;

namespace {

using Clock = std::chrono::system_clock;

Clock::time_point LocalTime(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // Lets `mktime` find out whether daylight saving applies on that date; a fixed 0 would put
    // summer times off by an hour in zones that have it.
    tm.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&tm));
}

// Knives repeat 1 to 5 by level alone, so level 7 gives 2. Rods and sinkers subtract five levels
// for each id above 1: level 6 with id 2 gives 1, but level 7 with id 1 gives 7. That last case is
// the one that tells the two rules apart.
TEST(GearProgress, KnivesAndHooksCountInFivesRodsSinkersAndLightsFromTheirId) {
    struct Case {
        int level, id, groupOfFive, fromId;
    };
    for (const Case& c : {Case{1, 1, 1, 1}, Case{4, 1, 4, 4}, Case{5, 1, 5, 5}, Case{6, 2, 1, 1}, Case{10, 2, 5, 5},
                          Case{7, 1, 2, 7}}) {
        IKnifeConfig knife;
        knife.level = c.level;
        knife.id = c.id;
        IRodConfig rod;
        rod.level = c.level;
        rod.id = c.id;
        ISinkerConfig sinker;
        sinker.level = c.level;
        sinker.id = c.id;
        EXPECT_EQ(knife.Progress(), c.groupOfFive) << "level " << c.level;
        EXPECT_EQ(rod.Progress(), c.fromId) << "level " << c.level << " id " << c.id;
        EXPECT_EQ(sinker.Progress(), c.fromId);
    }
    EXPECT_EQ(IHookMatConfig{}.Progress(), -1);
}

TEST(SettingsRecord, SetsFieldsByExactNameAndRefusesWhatDoesNotConvert) {
    using R = IConfig::SetResult;
    struct Case {
        const char* name;
        const char* value;
        R result;
    };
    // One record takes all cases in order, so the checks after the loop also show that a refused
    // value leaves the field alone: `defBait` stays 8 after "3.5", and `activityLongLin` stays
    // true after "1".
    IConfig cfg;
    for (const Case& c :
         {Case{"defBait", " 8 ", R::Set}, Case{"maxLight", "1,250.5", R::Set}, Case{"activityLongLin", "true", R::Set},
          Case{"activityDuanWuDate", "2030-01-01", R::Set}, Case{"DefBait", "3", R::UnknownField},
          Case{"defBait ", "3", R::UnknownField}, Case{"defBait", "3.5", R::BadValue},
          Case{"minLight", "fast", R::BadValue}, Case{"activityLongLin", "1", R::BadValue}})
        EXPECT_EQ(cfg.SetField(c.name, c.value), c.result) << c.name << " = " << c.value;
    EXPECT_EQ(cfg.defBait, 8);
    EXPECT_EQ(cfg.maxLight, 1250.5f);
    EXPECT_TRUE(cfg.activityLongLin);
    EXPECT_EQ(cfg.minLight, 0.0f);
}

// The end is the midnight that begins the date, and the comparison is strict: at 00:00:00 the
// festival still runs, one second later it is over.
TEST(SettingsRecord, TheFestivalEndsAtLocalMidnightOfItsDateOrAtOnceWhenTheDateIsBad) {
    IConfig cfg;
    cfg.activityDuanWuDate = "2026-06-20";
    EXPECT_FALSE(cfg.IsDuanWuEndAt(LocalTime(2026, 6, 19, 23, 59, 59)));
    EXPECT_FALSE(cfg.IsDuanWuEndAt(LocalTime(2026, 6, 20, 0, 0, 0)));
    EXPECT_TRUE(cfg.IsDuanWuEndAt(LocalTime(2026, 6, 20, 0, 0, 1)));
    for (const char* bad : {"", "2026-6-20", "2026/06/20", "2026-02-30", "2026-06-20 00:00:00"}) {
        cfg.activityDuanWuDate = bad;
        // The year 2000 lies before every date in the list, so "ended" can only come from the text
        // being refused.
        EXPECT_TRUE(cfg.IsDuanWuEndAt(LocalTime(2000, 1, 1, 0, 0, 0))) << bad;
    }
}

TEST(SettingsRecord, TheFestivalEndReadsTheWallClock) {
    // The record is not handed the engine; it reads the wall clock of the one that exists, so this
    // must be alive during the calls.
    kl::Engine engine;
    IConfig cfg;
    cfg.activityDuanWuDate = "2026-06-20";
    engine.wallClock().SetNow(LocalTime(2026, 6, 19, 12, 0, 0));
    EXPECT_FALSE(cfg.IsDuanWuEnd());
    engine.wallClock().SetNow(LocalTime(2026, 6, 21, 12, 0, 0));
    EXPECT_TRUE(cfg.IsDuanWuEnd());
}

TEST(GameConfigTime, TextFormRoundTripsInLocalTime) {
    auto t = LocalTime(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(GameConfig::TimeToString(t), "2024-02-29 07:05:09");
    EXPECT_EQ(GameConfig::StringToTime("2024-02-29 07:05:09"), t);
    // Parts of a second are cut off, not rounded: 999 ms more still prints 09.
    EXPECT_EQ(GameConfig::TimeToString(t + std::chrono::milliseconds(999)), "2024-02-29 07:05:09");
}

// Both functions refuse the same texts, among them a day that does not exist, hour 24 and a
// trailing space. `TryParseTime` reports it, while `StringToTime` hides it behind the current
// time, so its callers cannot tell a bad text from now.
TEST(GameConfigTime, TextThatIsNotExactlyTheFormatGivesTheWallClocksNow) {
    kl::Engine engine;
    const auto now = LocalTime(2031, 7, 4, 9, 30, 0);
    engine.wallClock().SetNow(now);
    for (const char* bad : {"", "2024-02-30 07:05:09", "2024-2-29 07:05:09", "2024-02-29T07:05:09",
                            "2024-02-29 24:00:00", "2024-02-29 07:05", "2024-02-29 07:05:09 "}) {
        GameConfig::Time parsed;
        EXPECT_FALSE(GameConfig::TryParseTime(bad, parsed)) << bad;
        EXPECT_EQ(GameConfig::StringToTime(bad), now) << bad;
    }
}

TEST(MissionRecord, CloneCopiesEveryField) {
    // The three numbers differ, so a clone that mixes up two of these fields fails.
    MissionConfig m;
    m.id = 3;
    m.need = 12;
    m.missionType = MissionType::FeedComplete;
    m.activityPoint = 25;
    MissionConfig c = m.Clone();
    EXPECT_EQ(c.id, 3);
    EXPECT_EQ(c.need, 12);
    EXPECT_EQ(c.missionType, MissionType::FeedComplete);
    EXPECT_EQ(c.activityPoint, 25);
}

}  // namespace
