#pragma once
// The date and time of day, read once per frame at the start of Engine::Step, so every rule that looks at dates
// (daily and weekly resets, festival ends, timers that run while the game is closed, resets at a time of day)
// sees the same instant all frame and a recorded session can be replayed on another day. Game code reads it
// through WallClock::Current(); nothing that decides game rules reads the system clock itself.
//
// Two ways to run:
//   - live (the default): every frame reads a source, normally the system clock plus an optional shift, and
//     converts to local time with the system's time-zone rules;
//   - following the frames (fixed-step runs, recordings and replays): the start reading plus the engine's
//     unscaled time, converted with the start's fixed UTC offset, so the same frames give the same dates.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace kl {

// A calendar date and time of day in the clock's zone.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday
    // year × 10000 + month × 100 + day, the form daily comparisons use.
    int DayNumber() const { return year * 10000 + month * 100 + day; }
    bool operator==(const LocalDateTime&) const = default;
};

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // One reading: microseconds since 1970-01-01 UTC, and the local zone's offset east of UTC at that instant.
    struct Reading {
        int64_t utcUs = 0;
        int32_t utcOffsetSeconds = 0;
        bool operator==(const Reading&) const = default;
    };
    using Source = std::function<Reading()>;

    // The system clock, moved by shiftUs (testing dates), with the local offset of that instant.
    static Reading SystemReading(int64_t shiftUs = 0);

    // The clock of the current engine; with no engine, one that reads the system clock at every call.
    static WallClock& Current();

    WallClock();

    // This frame's instant (between frames and before the first one, the last reading).
    TimePoint Now() const;
    int64_t NowUs() const { return reading_.utcUs; }
    int64_t NowSeconds() const;  // whole seconds since 1970 UTC, rounded down
    LocalDateTime Local() const { return ToLocal(Now()); }
    const Reading& reading() const { return reading_; }
    // The first reading of this run, or of the last FollowFrames: what a recording stores.
    const Reading& start() const { return start_; }
    bool followsFrames() const { return followFrames_; }

    // Local time in this clock's zone: the system's rules while live, the fixed offset while following frames.
    LocalDateTime ToLocal(TimePoint t) const;
    // The instant of a local date and time; nullopt when the fields are out of range (month 13, day 32, hour 24).
    // An hour skipped by a daylight-saving change gives the instant the system picks for it.
    std::optional<TimePoint> FromLocal(const LocalDateTime& local) const;

    // Live: reads the source now and at every frame. An empty source is the system clock (with the shift).
    void SetSource(Source source);
    // Moves the system clock source by shiftUs (seconds × 1e6), from the next reading.
    void SetShift(int64_t shiftUs);
    int64_t shift() const { return shiftUs_; }
    // Holds the clock at t, local time by the system's rules, until another setting (tests).
    void SetNow(TimePoint t);
    // From now on the clock is start plus the engine's unscaled time since this call, at start's fixed offset.
    void FollowFrames(Reading start, int64_t unscaledTimeUsNow);

    // Takes this frame's reading; the engine calls it at the start of every frame.
    void Sample(int64_t unscaledTimeUs);

private:
    Reading Read() const;

    Source source_;
    int64_t shiftUs_ = 0;
    bool followFrames_ = false;
    int64_t followBaseUs_ = 0;  // unscaled engine time when FollowFrames was called
    Reading start_{};
    Reading reading_{};
};

}  // namespace kl
