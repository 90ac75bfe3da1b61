#include "src/game/GameConfig.h"

#include <cstdio>
#include <ctime>

namespace kelpline {

namespace {

bool Digits(std::string_view s, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool ParseDateTime(std::string_view s, bool withTime, GameConfig::Time& out) {
    if (s.size() != (withTime ? 19u : 10u) || s[4] != '-' || s[7] != '-') return false;
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!Digits(s, 0, 4, year) || !Digits(s, 5, 2, month) || !Digits(s, 8, 2, day)) return false;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    if (withTime) {
        if (s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
        if (!Digits(s, 11, 2, hour) || !Digits(s, 14, 2, minute) || !Digits(s, 17, 2, second)) return false;
        if (hour > 23 || minute > 59 || second > 59) return false;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return false;
    out = std::chrono::system_clock::from_time_t(t);
    return true;
}

}  // namespace

std::string GameConfig::TimeToString(Time time) {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool GameConfig::TryParseTime(std::string_view text, Time& out) { return ParseDateTime(text, true, out); }

bool GameConfig::TryParseDate(std::string_view text, Time& out) { return ParseDateTime(text, false, out); }

GameConfig::Time GameConfig::StringToTime(std::string_view text) {
    Time t;
    return TryParseTime(text, t) ? t : std::chrono::system_clock::now();
}

}  // namespace kelpline
