#pragma once
// The platform log: one line per call to stderr, at information, warning or error level.
// Tests can capture lines with Log::SetSink.
#include <functional>
#include <string>
#include <string_view>

namespace kl {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);
    // Lines below this level are dropped (default Info).
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    // Replaces the stderr writer; pass nullptr to restore it. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Parses "info", "warning", "error", "none"; false when unknown.
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

}  // namespace kl
