#pragma once
// Shared helpers of the content checks: the built content folder and the tables of one sea area loaded through
// the game's own table registry, with every log line the load wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/game/ConfigInit.h"

using namespace kelpline;

namespace content {

inline std::filesystem::path ContentDir() {
    const char* dir = std::getenv("KELPLINE_CONTENT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(KELPLINE_BINARY_DIR) / "content";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct LoggedLine {
    kl::LogLevel level;
    std::string text;
};

// Loads every table of the area into ConfigInit::Instance(); the lines logged at warning level or above are kept.
inline std::vector<LoggedLine> LoadArea(int area) {
    kl::SetContentDir(ContentDir().string());
    std::vector<LoggedLine> problems;
    kl::Log::SetSink([&](kl::LogLevel level, std::string_view line) {
        if (level >= kl::LogLevel::Warning) problems.push_back({level, std::string(line)});
    });
    {
        kl::Engine engine;
        auto* host = kl::GameObject::Create("ConfigHost");
        struct Host : kl::Component {};
        auto* component = host->AddComponent<Host>();
        bool done = false;
        component->StartCoroutine(ConfigInit::Instance().LoadConfig(area, [&] { done = true; }));
        for (int frame = 0; frame < 200 && !done; ++frame) engine.StepFixed();
        if (!done) problems.push_back({kl::LogLevel::Error, "the table load never called back"});
    }
    kl::Log::SetSink(nullptr);
    return problems;
}

inline std::string Describe(const std::vector<LoggedLine>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l.text + "\n";
    return out;
}

}  // namespace content
