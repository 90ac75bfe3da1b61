/*
 * Checks the engine's wall clock, which gives UTC in microseconds and local date fields through an
 * offset in seconds. Its time comes from one of three places: a start reading advanced by the
 * frame clock, a source function read once a frame, or the system clock with an added shift. Most
 * tests start one minute before a month ends, so that small steps cross a date boundary.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"

namespace kl {
namespace {

using namespace std::chrono;

constexpr int64_t kUsPerHour = 3'600'000'000;
// 2027-03-31 23:59:00 UTC.
constexpr int64_t kLateMarch = 1'806'537'540'000'000;

TEST(WallClock, FollowingTheFramesCrossesMidnightOnTheFrameItsTimeIsReached) {
    Engine engine;
    // Tokyo's offset: 23:59 UTC is 08:59 on the next local day.
    engine.wallClock().FollowFrames({kLateMarch, 9 * 3600}, engine.clock().unscaledTimeUs);
    // DayNumber writes the date as decimal digits: 2027, 04 and 01 give 20270401.
    EXPECT_EQ(engine.wallClock().Local().DayNumber(), 20270401);
    EXPECT_EQ(engine.wallClock().Local().hour, 8);
    EXPECT_EQ(engine.wallClock().Local().weekday, 4) << "1 April 2027 is a Thursday";

    engine.wallClock().FollowFrames({kLateMarch, 0}, engine.clock().unscaledTimeUs);
    // Sixty fixed steps make a second, so 3540 frames reach 23:59:59.
    engine.StepFixed(60 * 59);  // 59 s: still 31 March
    EXPECT_EQ(engine.wallClock().Local().DayNumber(), 20270331);
    engine.StepFixed(60);
    LocalDateTime l = engine.wallClock().Local();
    EXPECT_EQ(l.DayNumber(), 20270401);
    // Folds the time of day into seconds, which is 0 exactly at midnight: the day must turn on
    // this very frame, not a frame later.
    EXPECT_EQ(l.hour * 3600 + l.minute * 60 + l.second, 0);
    EXPECT_EQ(engine.wallClock().NowUs(), kLateMarch + 60'000'000);
    EXPECT_EQ(engine.wallClock().start().utcUs, kLateMarch) << "the start is what a recording stores";
}

TEST(WallClock, ALiveSourceIsReadOncePerFrame) {
    Engine engine;
    int64_t source = kLateMarch;
    int reads = 0;
    engine.wallClock().SetSource([&] {
        ++reads;
        return WallClock::Reading{source, 0};
    });
    EXPECT_EQ(engine.wallClock().NowUs(), kLateMarch);
    source += kUsPerHour;
    EXPECT_EQ(engine.wallClock().NowUs(), kLateMarch) << "the frame's instant holds until the next frame";
    EXPECT_EQ(WallClock::Current().NowUs(), kLateMarch);
    // Setting the source may already have read it, so only the reads made while stepping are
    // counted.
    int before = reads;
    engine.StepFixed(3);
    EXPECT_EQ(reads - before, 3);
    EXPECT_EQ(engine.wallClock().NowUs(), kLateMarch + kUsPerHour);
}

TEST(WallClock, TheShiftMovesTheSystemClock) {
    Engine engine;
    constexpr int64_t kDay = 24 * kUsPerHour;
    engine.wallClock().SetShift(400 * kDay);
    // An empty source stands for the system clock, to which the shift is added.
    engine.wallClock().SetSource({});
    int64_t system = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // The two clock readings are taken at different moments, so up to a minute (60e6 microseconds)
    // between them is accepted, tiny beside the 400 days.
    EXPECT_NEAR(static_cast<double>(engine.wallClock().NowUs() - system), 400.0 * kDay, 60e6);
}

TEST(WallClock, LocalFieldsRoundTripAndOutOfRangeFieldsAreRefused) {
    Engine engine;
    WallClock& clock = engine.wallClock();
    clock.FollowFrames({kLateMarch, -5 * 3600}, engine.clock().unscaledTimeUs);
    // The last second of a leap day: an error in the leap rule or in the offset would move it to
    // another date.
    LocalDateTime leap{2028, 2, 29, 23, 59, 59};
    auto t = clock.FromLocal(leap);
    ASSERT_TRUE(t);
    LocalDateTime back = clock.ToLocal(*t);
    EXPECT_EQ(back.DayNumber(), 20280229);
    EXPECT_EQ(back.hour, 23);
    EXPECT_EQ(back.second, 59);
    // 23:59:59 plus five hours is 28:59:59, which wraps to 04:59:59, or 17999 seconds into the UTC
    // day.
    EXPECT_EQ(duration_cast<seconds>(t->time_since_epoch()).count() % 86400, (4 * 3600 + 3599) % 86400)
        << "five hours west of UTC, 23:59:59 local is 04:59:59 UTC";

    struct Bad {
        LocalDateTime when;
        const char* why;
    };
    // Each row breaks one field and keeps the others valid, so a row that is accepted points to
    // the missing check.
    const Bad bad[] = {
        {{2027, 2, 29, 0, 0, 0}, "no 29 February in 2027"},
        {{2027, 13, 1, 0, 0, 0}, "month 13"},
        {{2027, 4, 31, 0, 0, 0}, "31 April"},
        {{2027, 4, 1, 24, 0, 0}, "hour 24"},
        {{2027, 4, 1, 0, 60, 0}, "minute 60"},
        {{0, 1, 1, 0, 0, 0}, "year 0"},
        {{2027, 4, 1, -1, 0, 0}, "a negative hour"},
    };
    for (const Bad& b : bad) EXPECT_FALSE(clock.FromLocal(b.when)) << b.why;
}

TEST(WallClock, WithoutAnEngineTheSystemClockIsRead) {
    // No engine is created in this test, so Current has to fall back to the system clock.
    int64_t system = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(WallClock::Current().NowUs() - system), 0.0, 60e6);
}

}  // namespace
}  // namespace kl
