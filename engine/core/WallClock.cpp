/*
 * Keeps one reading of the date and time and converts between instants and calendar fields. While
 * live, the reading comes from the source or the shifted system clock, and conversions use the C
 * library's time-zone rules. While following frames, both are arithmetic on start_, the frame base
 * and a fixed offset. SetSource and FollowFrames each choose the mode and replace start_, so the
 * later call wins; Sample then refreshes the reading in whichever mode is set.
 */
#include "engine/core/WallClock.h"

#include <ctime>

#include "engine/core/Engine.h"

namespace kl {
namespace {

using namespace std::chrono;

bool ValidFields(const LocalDateTime& l) {
    if (l.hour < 0 || l.hour > 23 || l.minute < 0 || l.minute > 59 || l.second < 0 || l.second > 59) return false;
    // Range checks come first because month and day are cast to unsigned below; ok() then catches
    // dates the ranges let through, such as 30 February.
    if (l.year < 1 || l.year > 9999 || l.month < 1 || l.month > 12 || l.day < 1) return false;
    return year_month_day{year{l.year}, month{static_cast<unsigned>(l.month)}, day{static_cast<unsigned>(l.day)}}.ok();
}

// Seconds since 1970 of a date and time taken as UTC.
int64_t CivilSeconds(const LocalDateTime& l) {
    // Expects fields that passed ValidFields. 1970-01-02 01:00:00 is day 1, so 86400 + 3600 =
    // 90000.
    sys_days d{year{l.year} / month{static_cast<unsigned>(l.month)} / day{static_cast<unsigned>(l.day)}};
    return static_cast<int64_t>(d.time_since_epoch().count()) * 86400 + l.hour * 3600 + l.minute * 60 + l.second;
}

LocalDateTime FromCivilSeconds(int64_t s) {
    // Rounds the day down, not towards zero, so inDay stays within 0..86399 before 1970 too: s =
    // -1 gives day -1 and inDay 86399, which is 1969-12-31 23:59:59.
    sys_days d{days{s >= 0 ? s / 86400 : -((-s + 86399) / 86400)}};
    int64_t inDay = s - static_cast<int64_t>(d.time_since_epoch().count()) * 86400;
    year_month_day ymd{d};
    LocalDateTime l;
    l.year = static_cast<int>(ymd.year());
    l.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    l.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    l.hour = static_cast<int>(inDay / 3600);
    l.minute = static_cast<int>(inDay / 60 % 60);
    l.second = static_cast<int>(inDay % 60);
    l.weekday = static_cast<int>(weekday{d}.c_encoding());
    return l;
}

// Plain division would round -1 µs to second 0; this gives -1, as for any instant within the
// second before 1970.
int64_t FloorSeconds(int64_t us) { return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000); }

}  // namespace

WallClock::Reading WallClock::SystemReading(int64_t shiftUs) {
    Reading r;
    r.utcUs = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() + shiftUs;
    std::time_t t = static_cast<std::time_t>(FloorSeconds(r.utcUs));
    std::tm tm{};
    // If the conversion fails the offset stays 0, so the reading counts as UTC.
    if (localtime_r(&t, &tm)) r.utcOffsetSeconds = static_cast<int32_t>(tm.tm_gmtoff);
    return r;
}

WallClock& WallClock::Current() {
    if (Engine* engine = Engine::TryCurrent()) return engine->wallClock();
    static WallClock fallback;
    // No engine samples this instance, so it is refreshed at each call; the argument matters only
    // while following frames.
    fallback.Sample(0);
    return fallback;
}

WallClock::WallClock() {
    reading_ = Read();
    start_ = reading_;
}

WallClock::TimePoint WallClock::Now() const {
    return TimePoint{duration_cast<system_clock::duration>(microseconds{reading_.utcUs})};
}

int64_t WallClock::NowSeconds() const { return FloorSeconds(reading_.utcUs); }

// The shift applies to the system clock alone; a custom source is returned as it is.
WallClock::Reading WallClock::Read() const { return source_ ? source_() : SystemReading(shiftUs_); }

LocalDateTime WallClock::ToLocal(TimePoint t) const {
    int64_t s = FloorSeconds(duration_cast<microseconds>(t.time_since_epoch()).count());
    // Adds the offset and splits the sum as if it were UTC: second 0 at offset 3600 reads 01:00.
    if (followFrames_) return FromCivilSeconds(s + start_.utcOffsetSeconds);
    std::time_t tt = static_cast<std::time_t>(s);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return FromCivilSeconds(s);
    LocalDateTime l;
    l.year = tm.tm_year + 1900;
    l.month = tm.tm_mon + 1;
    l.day = tm.tm_mday;
    l.hour = tm.tm_hour;
    l.minute = tm.tm_min;
    l.second = tm.tm_sec;
    l.weekday = tm.tm_wday;
    return l;
}

std::optional<WallClock::TimePoint> WallClock::FromLocal(const LocalDateTime& local) const {
    if (!ValidFields(local)) return std::nullopt;
    int64_t s;
    if (followFrames_) {
        s = CivilSeconds(local) - start_.utcOffsetSeconds;
    } else {
        std::tm tm{};
        tm.tm_year = local.year - 1900;
        tm.tm_mon = local.month - 1;
        tm.tm_mday = local.day;
        tm.tm_hour = local.hour;
        tm.tm_min = local.minute;
        tm.tm_sec = local.second;
        // A negative value makes mktime work out whether daylight-saving time applies at that
        // date.
        tm.tm_isdst = -1;
        std::time_t t = std::mktime(&tm);
        if (t == static_cast<std::time_t>(-1)) return std::nullopt;
        s = static_cast<int64_t>(t);
    }
    return TimePoint{duration_cast<system_clock::duration>(seconds{s})};
}

void WallClock::SetSource(Source source) {
    source_ = std::move(source);
    followFrames_ = false;
    // Reads at once, after the mode is cleared, so Now() is right before the next Sample.
    reading_ = Read();
    start_ = reading_;
}

void WallClock::SetShift(int64_t shiftUs) { shiftUs_ = shiftUs; }

void WallClock::SetNow(TimePoint t) {
    Reading r;
    r.utcUs = duration_cast<microseconds>(t.time_since_epoch()).count();
    std::time_t tt = static_cast<std::time_t>(FloorSeconds(r.utcUs));
    std::tm tm{};
    if (localtime_r(&tt, &tm)) r.utcOffsetSeconds = static_cast<int32_t>(tm.tm_gmtoff);
    // The lambda holds its own copy of the reading, so each Sample returns the same instant; going
    // through SetSource also ends frame following.
    SetSource([r] { return r; });
}

void WallClock::FollowFrames(Reading start, int64_t unscaledTimeUsNow) {
    followFrames_ = true;
    followBaseUs_ = unscaledTimeUsNow;
    start_ = start;
    reading_ = start;
}

void WallClock::Sample(int64_t unscaledTimeUs) {
    if (followFrames_) {
        // With a base of 2000000 and a time of 5000000 the clock stands 3 seconds after start.
        reading_ = {start_.utcUs + (unscaledTimeUs - followBaseUs_), start_.utcOffsetSeconds};
    } else {
        reading_ = Read();
    }
}

}  // namespace kl
