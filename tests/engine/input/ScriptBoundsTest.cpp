// Input scripts and session files come from outside (a bug report, a tool): values no recording holds are refused
// before they are converted, and files are read only when they are regular and small enough.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

namespace kl {
namespace {

namespace fs = std::filesystem;

struct LogLines {
    LogLines() {
        previous = Log::SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    ~LogLines() { Log::SetSink(previous); }
    bool Any(const std::string& needle) const {
        for (const auto& l : lines)
            if (l.find(needle) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
    Log::Sink previous;
};

struct ScratchDir {
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "script-bounds-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

TEST(InputScriptBounds, ValuesBeyondTheirRangeAreRefusedBeforeConversion) {
    const char* bad[] = {
        "1 touch_began 1e30 0 0",           // a finger id no int holds
        "1 touch_began 2147483648 0 0",     // one past the largest int
        "1 touch_began nan 0 0",            //
        "1 touch_began -0.5 0 0",           //
        "1 touch_began 3 inf 0",            // positions must be finite
        "1 mouse_down 1e39 5",              // beyond a float
        "1 mouse_move 5 -1e7",              // beyond any screen
        "1 wheel nan 0",                    //
        "9000000000000000000 key_down A",   // a frame no session reaches
        "99999999999999999999 key_down A",  // beyond int64
    };
    LogLines log;
    std::string text;
    for (const char* line : bad) text += std::string(line) + "\n";
    text += "5 touch_began 2147483647 10 20\n6 mouse_down -999999 1e6 2\n";
    InputScript script = InputScript::Parse(text, "hostile.txt");
    EXPECT_EQ(log.lines.size(), std::size(bad)) << "one line per refused event";
    ASSERT_EQ(script.entries().size(), 2u);
    EXPECT_EQ(script.entries()[0].event.fingerId, 2147483647);
    EXPECT_EQ(script.entries()[1].event.position.y, 1e6f);
    EXPECT_EQ(script.entries()[1].event.button, 2);
}

TEST(InputScriptBounds, OnlyRegularFilesWithinTheSizeBoundAreRead) {
    ScratchDir dir;
    const fs::path fifo = dir.path / "fifo", big = dir.path / "big.txt", good = dir.path / "good.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    {
        std::ofstream(big) << "0 key_down A\n";
        fs::resize_file(big, InputScript::kMaxFileBytes + 1);  // sparse: no real disk space
        std::ofstream(good) << "0 key_down A\n";
    }
    struct Case {
        fs::path path;
        const char* reason;
    };
    const Case cases[] = {
        {"/dev/zero", "character device"},  // reads without end
        {fifo, "FIFO"},                     // would block the open for ever
        {dir.path, "folder"},
        {big, "larger than"},
        {dir.path / "missing.txt", "no such file"},
    };
    for (const Case& c : cases) {
        LogLines log;
        EXPECT_FALSE(InputScript::Load(c.path)) << c.path;
        EXPECT_TRUE(log.Any(c.path.string()) && log.Any(c.reason))
            << c.path << ": " << (log.lines.empty() ? "" : log.lines[0]);
    }
    auto script = InputScript::Load(good);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->entries().size(), 1u);
}

}  // namespace
}  // namespace kl
