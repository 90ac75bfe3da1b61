#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameBinary.h"

namespace kl::test {
namespace {

namespace fs = std::filesystem;

// A recorded session replays to the same picture: the seed, the frame lengths and the input all come from the
// one file, whatever else the replaying command line says.
TEST(SessionRun, AReplayEndsOnTheSameFrameAsTheRecordedRun) {
    TempFolder scratch;
    {
        std::ofstream script(scratch / "taps.txt");
        script << "40 mouse_down 900 900\n42 mouse_up 900 900\n90 mouse_down 200 1300\n93 mouse_up 200 1300\n"
               << "100 key_down Space\n101 key_up Space\n";
    }
    std::vector<std::string> record = Headless(180, scratch / "first");
    record.insert(record.end(), {"--input-script", scratch / "taps.txt", "--record", scratch / "session.txt",
                                 "--screenshot", scratch / "recorded.png"});
    RunResult recorded = RunGame(record, scratch);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::string session = ReadWhole(scratch / "session.txt");
    EXPECT_NE(session.find("seed="), std::string::npos) << session;
    EXPECT_NE(session.find("mouse_down 200 1300"), std::string::npos) << session;

    RunResult replayed = RunGame({"--headless", "--size", "540x960", "--seed", "7", "--data-dir", scratch / "second",
                                  "--replay", scratch / "session.txt", "--screenshot", scratch / "replayed.png"},
                                 scratch);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const std::string a = ReadWhole(scratch / "recorded.png"), b = ReadWhole(scratch / "replayed.png");
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "the replay drew a different last frame";
    for (const char* save : {"uniondata_local.dt", "gamedata_local.dt"}) {
        EXPECT_TRUE(fs::exists(scratch.path / "first" / save)) << save;
        EXPECT_TRUE(fs::exists(scratch.path / "second" / save)) << save;
    }
}

TEST(SessionRun, ADamagedSessionFileIsRefusedBeforeAnythingRuns) {
    TempFolder scratch;
    {
        std::ofstream bad(scratch / "session.txt");
        bad << "# kelpline-session seed=banana size=1x\n";
    }
    RunResult r = RunGame({"--headless", "--data-dir", scratch / "data", "--replay", scratch / "session.txt"}, scratch);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("session.txt"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(scratch.path / "data"));
}

}  // namespace
}  // namespace kl::test
