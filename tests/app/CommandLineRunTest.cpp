/*
 * Starts the game binary with different command lines and judges it from outside, by exit status,
 * the two output streams and what it leaves on disk. Each test works in its own scratch folder, so
 * a file found there comes from that test's runs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameBinary.h"

namespace kl::test {
namespace {

TEST(CommandLineRun, HelpAndVersionAnswerOnStandardOutputAndSucceed) {
    TempFolder scratch;
    RunResult help = RunGame({"--help"}, scratch);
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--data-dir", "--headless", "--frames", "--record", "--replay", "--input-script"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option << " is missing from the usage";

    RunResult version = RunGame({"--version"}, scratch);
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("Kelpline"), std::string::npos) << version.out;
    // The version request must not fall through to printing the help text.
    EXPECT_EQ(version.out.find("Usage"), std::string::npos);
}

TEST(CommandLineRun, BadInputPrintsTheProblemAndTheUsageExitsWithTwoAndTouchesNoData) {
    TempFolder scratch;
    const std::string data = scratch / "data";
    struct Case {
        std::vector<std::string> args;
        std::string named;  // the problem report names this
    };
    // The record and screenshot cases name output files in a folder that does not exist, so a path
    // that cannot be written must be refused at the start, not when the file is due.
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames"}, "--frames"},
        {{"--size", "12x12"}, "12x12"},
        {{"--log-level", "loud"}, "loud"},
        {{"--replay", scratch / "no-such-session.txt"}, "no-such-session.txt"},
        {{"--input-script", scratch / "no-such-script.txt"}, "no-such-script.txt"},
        {{"--record", scratch / "no-such-folder/session.txt"}, "no-such-folder/session.txt"},
        {{"--screenshot", scratch / "no-such-folder/last.png"}, "no-such-folder/last.png"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--headless", "--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args.front());
        RunResult r = RunGame(args, scratch);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        // The test never creates this folder, so its mere existence proves a write. The cases
        // share it, so one offender makes the later ones fail too.
        EXPECT_FALSE(std::filesystem::exists(data)) << "a refused start wrote into the data folder";
    }
    // The loop checks only that the problem is named; the usage text is checked once, on a single
    // bad option.
    RunResult bad = RunGame({"--frobnicate"}, scratch);
    EXPECT_NE(bad.err.find("Usage"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace kl::test
