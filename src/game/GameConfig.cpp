/*
 * Converts between the wall clock's time points and fixed-width local date text. Both parsers go
 * through one strict check of length, separators, digits and calendar ranges, and only then ask
 * the wall clock for the matching time point.
 */
#include "src/game/GameConfig.h"

#include <cstdio>

#include "engine/core/WallClock.h"

namespace kelpline {

namespace {

// The caller must have checked that s reaches at + count. Signs and spaces fail, and out may hold
// a partial number after a failure.
bool Digits(std::string_view s, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// Month must be 1 to 12, since it indexes the table. 1900 gives 28 days for February, 2000 gives
// 29.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool ParseDateTime(std::string_view s, bool withTime, GameConfig::Time& out) {
    // The exact length comes first, so every fixed index below stays inside the text.
    if (s.size() != (withTime ? 19u : 10u) || s[4] != '-' || s[7] != '-') return false;
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!Digits(s, 0, 4, year) || !Digits(s, 5, 2, month) || !Digits(s, 8, 2, day)) return false;
    // The month tests must precede DaysInMonth, which would otherwise read outside its table.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    if (withTime) {
        if (s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
        if (!Digits(s, 11, 2, hour) || !Digits(s, 14, 2, minute) || !Digits(s, 17, 2, second)) return false;
        if (hour > 23 || minute > 59 || second > 59) return false;
    }
    kl::LocalDateTime local;
    local.year = year;
    local.month = month;
    local.day = day;
    local.hour = hour;
    local.minute = minute;
    local.second = second;
    std::optional<GameConfig::Time> t = kl::WallClock::Current().FromLocal(local);
    // On every failure out keeps its old value.
    if (!t) return false;
    out = *t;
    return true;
}

}  // namespace

std::string GameConfig::TimeToString(Time time) {
    kl::LocalDateTime l = kl::WallClock::Current().ToLocal(time);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", l.year, l.month, l.day, l.hour, l.minute, l.second);
    return buf;
}

bool GameConfig::TryParseTime(std::string_view text, Time& out) { return ParseDateTime(text, true, out); }

bool GameConfig::TryParseDate(std::string_view text, Time& out) { return ParseDateTime(text, false, out); }

GameConfig::Time GameConfig::StringToTime(std::string_view text) {
    Time t;
    return TryParseTime(text, t) ? t : kl::WallClock::Current().Now();
}

}  // namespace kelpline
