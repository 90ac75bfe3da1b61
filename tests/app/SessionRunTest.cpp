/*
 * Runs the built game several times per test and compares the files it leaves behind: screenshots,
 * saves and the session file itself. A scripted run records a session, a second run replays it
 * into its own data folder, and the results must match byte for byte. Old-format and malformed
 * session files are written by hand instead. The runs share one scratch folder, so each output has
 * its own name.
 */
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
        // Each line starts with the frame it applies to. The points lie outside the 270x480
        // picture, and the session must repeat "200 1300" unchanged, so input is recorded in the
        // script's units rather than in window pixels.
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

    // The size and seed here contradict the recording on purpose, and no frame count or input
    // script is given: the pictures can match only if the session file overrides or supplies them.
    RunResult replayed = RunGame({"--headless", "--size", "540x960", "--seed", "7", "--data-dir", scratch / "second",
                                  "--replay", scratch / "session.txt", "--screenshot", scratch / "replayed.png"},
                                 scratch);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const std::string a = ReadWhole(scratch / "recorded.png"), b = ReadWhole(scratch / "replayed.png");
    // ReadWhole gives an empty string for a file it can't open, so two absent screenshots would
    // otherwise compare equal.
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "the replay drew a different last frame";
    for (const char* save : {"uniondata_local.dt", "gamedata_local.dt"}) {
        EXPECT_TRUE(fs::exists(scratch.path / "first" / save)) << save;
        EXPECT_TRUE(fs::exists(scratch.path / "second" / save)) << save;
    }
}

// The dates a session saw are part of it: replayed 400 days later (--clock-shift moves the system clock the game
// reads), it draws the same frame and writes the same saves, though the same play on that later day does not.
TEST(SessionRun, ARecordedSessionReplaysByteForByteOnALaterDate) {
    TempFolder scratch;
    {
        std::ofstream script(scratch / "taps.txt");
        script << "40 mouse_down 900 900\n42 mouse_up 900 900\n";
    }
    // 400 * 86400 = 34560000 seconds.
    const std::string later = std::to_string(400 * 86400);
    std::vector<std::string> record = Headless(150, scratch / "today");
    record.insert(record.end(), {"--seed", "11", "--input-script", scratch / "taps.txt", "--record",
                                 scratch / "session.txt", "--screenshot", scratch / "today.png"});
    ASSERT_EQ(RunGame(record, scratch).status, 0);
    const std::string session = ReadWhole(scratch / "session.txt");
    ASSERT_NE(session.find("\n# wall-clock "), std::string::npos) << session.substr(0, 200);

    RunResult replayed = RunGame({"--headless", "--data-dir", scratch / "replayed", "--clock-shift", later, "--replay",
                                  scratch / "session.txt", "--screenshot", scratch / "replayed.png"},
                                 scratch);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    // The control run: same seed, taps and frame count as the recording, but played live under the
    // shifted clock instead of replayed.
    std::vector<std::string> lateRun = Headless(150, scratch / "later");
    lateRun.insert(lateRun.end(), {"--seed", "11", "--input-script", scratch / "taps.txt", "--clock-shift", later});
    ASSERT_EQ(RunGame(lateRun, scratch).status, 0);

    const std::string png = ReadWhole(scratch / "today.png");
    ASSERT_FALSE(png.empty());
    EXPECT_TRUE(png == ReadWhole(scratch / "replayed.png")) << "the replay drew a different last frame";
    const std::string save = "gamedata_local.dt";  // holds the day's date
    const std::string recordedSave = ReadWhole((scratch.path / "today" / save).string());
    // An empty save would also let the final inequality pass without showing anything about the
    // date.
    ASSERT_FALSE(recordedSave.empty());
    EXPECT_TRUE(recordedSave == ReadWhole((scratch.path / "replayed" / save).string()))
        << "the replay saw another date";
    EXPECT_FALSE(recordedSave == ReadWhole((scratch.path / "later" / save).string()))
        << "the save does not depend on the date, so the comparison above proves nothing";
}

// Session files written before the wall clock was recorded still replay (their dates are the replay's own).
TEST(SessionRun, ASessionFileWithoutTheWallClockStillReplays) {
    TempFolder scratch;
    {
        std::ofstream old(scratch / "old.txt");
        // Only the header and the frames line come before the input; there is no "# wall-clock"
        // line.
        old << "# kelpline-session seed=3 size=270x480\n# frames 0 90 16667\n30 mouse_down 540 900\n"
            << "32 mouse_up 540 900\n";
    }
    // With no recorded picture to compare against, two replays are compared with each other.
    // Separate data folders keep the second from starting on the first one's saves.
    for (const char* run : {"a", "b"}) {
        RunResult r = RunGame({"--headless", "--data-dir", scratch / run, "--replay", scratch / "old.txt",
                               "--screenshot", scratch / (std::string(run) + ".png")},
                              scratch);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    const std::string a = ReadWhole(scratch / "a.png");
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == ReadWhole(scratch / "b.png"));
}

// The seed is not a number and the size lacks its height, so the header can't be parsed.
TEST(SessionRun, ADamagedSessionFileIsRefusedBeforeAnythingRuns) {
    TempFolder scratch;
    {
        std::ofstream bad(scratch / "session.txt");
        bad << "# kelpline-session seed=banana size=1x\n";
    }
    RunResult r = RunGame({"--headless", "--data-dir", scratch / "data", "--replay", scratch / "session.txt"}, scratch);
    // RunGame reports -1 when the process doesn't exit normally, so a 2 also rules out a crash.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("session.txt"), std::string::npos) << r.err;
    // The test never creates this folder, so finding it would mean the game had started setting up
    // its saves.
    EXPECT_FALSE(fs::exists(scratch.path / "data"));
}

}  // namespace
}  // namespace kl::test
