/*
 * Replaces the log sink on construction with one that stores the lines, and puts the former sink
 * back on destruction. Lines caught here are not passed on to the former sink, and nested captures
 * must end in reverse order. Tests read `lines` directly or search it with `At` and `Has`.
 */
#pragma once
// Collects log lines while in scope.
#include <string>
#include <vector>

#include "engine/core/Log.h"

struct LogCapture {
    struct Line {
        kl::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
    kl::Log::Sink previous;

    LogCapture() {
        // The sink keeps `this`, so the object must stay at its address while installed.
        previous = kl::Log::SetSink([this](kl::LogLevel level, std::string_view text) {
            // Copies the text, since the view need not stay valid after the call.
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { kl::Log::SetSink(previous); }

    std::vector<std::string> At(kl::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.level == level) out.push_back(l.text);
        return out;
    }
    bool Has(kl::LogLevel level, const std::string& part) const {
        for (const auto& l : lines)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Whether a line of any level holds `part`.
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
};
