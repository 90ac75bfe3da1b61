/*
 * Drops lines below a process-wide level and passes the rest to the sink if one is set, otherwise
 * to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace kl {
namespace {
LogLevel gLevel = LogLevel::Info;
Log::Sink gSink;
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "";
    }
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    // The second test matters when the threshold itself is None: a line sent at None would pass
    // the first one, as 3 < 3 is false.
    if (level < gLevel || level == LogLevel::None) return;
    if (gSink) {
        gSink(level, line);
        return;
    }
    // A string_view need not end in a zero byte, so the length is given as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::SetLevel(LogLevel level) { gLevel = level; }
LogLevel Log::GetLevel() { return gLevel; }
Log::Sink Log::SetSink(Sink sink) {
    // The old sink is handed back so a test can put it back when done.
    Sink old = std::move(gSink);
    gSink = std::move(sink);
    return old;
}

// Matching is exact, so "Info" is unknown; out is left untouched on failure.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    if (text == "info")
        out = LogLevel::Info;
    else if (text == "warning")
        out = LogLevel::Warning;
    else if (text == "error")
        out = LogLevel::Error;
    else if (text == "none")
        out = LogLevel::None;
    else
        return false;
    return true;
}

}  // namespace kl
