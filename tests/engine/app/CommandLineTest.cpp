/*
 * Feeds argument lists to ParseCommandLine and checks the options or the error that comes back.
 * One test passes a full valid set, the other one bad list per case. The argument lists leave out
 * the program name.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using namespace kl;

TEST(CommandLineTest, AcceptsEveryOption) {
    auto r = ParseCommandLine({"--headless", "--frames", "120", "--fixed-step", "--data-dir", "/tmp/x",
                               "--size=720x1280", "--seed", "7", "--log-level", "warning", "--screenshot", "a.png",
                               "--record", "r.json", "--developer"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.developer);
    EXPECT_FALSE(ParseCommandLine({}).options.developer) << "players never see the developer tools";
    EXPECT_EQ(*r.options.frames, 120);
    EXPECT_EQ(*r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.height, 1280);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.logLevel, LogLevel::Warning);
}

TEST(CommandLineTest, RejectsMalformedInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // Each case pairs arguments with a piece of the expected error, so a refusal for the wrong
    // reason fails too. "10x10" has the right form and is still refused, and "--data-dir" must not
    // swallow the option after it as its folder.
    const Case cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--frames"}, "needs"},
        {{"--frames", "-3"}, "whole number"},
        {{"--frames", "ten"}, "whole number"},
        {{"--size", "100"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "WIDTHxHEIGHT"},
        {{"--log-level", "loud"}, "info, warning"},
        {{"--headless=yes"}, "takes no value"},
        {{"--developer=1"}, "takes no value"},
        {{"--data-dir", "--headless"}, "needs a folder"},
        {{"--replay", "a", "--input-script", "b"}, "cannot be used together"},
    };
    for (const auto& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}
