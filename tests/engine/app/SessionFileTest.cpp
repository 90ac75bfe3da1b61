/*
 * Checks the text form of a recorded session: what ToText writes, Parse must read back, and
 * damaged or out-of-range input must give an empty result instead of a partly filled session. The
 * tag in the header tells one game's files from another's, and Parse is given the tag it should
 * accept.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/SessionFile.h"

using namespace kl;

TEST(SessionFileTest, RoundTripsSeedSizeWallClockAndFrameLengths) {
    SessionFile s;
    s.tag = "reef";
    s.wallClockStart = WallClock::Reading{1'806'537'540'123'456, -7 * 3600};
    s.seed = 42;
    s.width = 720;
    s.height = 1280;
    // Holds repeated and single lengths, so runs of two, one and two frames must come back as the
    // same five values in the same order.
    s.frameUs = {16667, 16667, 16666, 33333, 33333};
    auto back = SessionFile::Parse(s.ToText(), "reef");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->wallClockStart, s.wallClockStart);
    EXPECT_EQ(back->seed, 42u);
    EXPECT_EQ(back->width, 720);
    EXPECT_EQ(back->height, 1280);
    EXPECT_EQ(back->frameUs, s.frameUs);
}

TEST(SessionFileTest, AFileFromBeforeTheWallClockLoadsWithoutOne) {
    // A frames line gives the first frame, the count and the length in microseconds, so "0 2
    // 16667" becomes two entries. The line without a # is an input event.
    auto old = SessionFile::Parse("# reef-session seed=9 size=270x480\n# frames 0 2 16667\n3 key_down A\n", "reef");
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->wallClockStart);
    EXPECT_EQ(old->frameUs.size(), 2u);
    EXPECT_EQ(old->input.entries().size(), 1u);
    EXPECT_FALSE(SessionFile::Parse("# other-session seed=9 size=270x480\n", "reef")) << "another game's file";
}

TEST(SessionFileTest, DamagedFrameLinesAreRefused) {
    const std::string header = "# game-session seed=1 size=100x100\n";
    const char* lines[] = {
        "# frames 0 -1 16667\n",                           // negative count
        "# frames 3 2 16667\n",                            // a gap before the first frame
        "# frames 0 2 -5\n",                               // a frame of negative length
        "# frames 0 999999999999999 16667\n",              // more frames than any session has
        "# frames 0 2 16667\n# frames 2 9999999 16667\n",  // the same, over two runs
        "# frames zero 2 16667\n",
        "# frames 0 1 9000000000000000000\n",     // 9e18 µs would overflow the clock
        "# frames 0 1 1000001\n",                 // longer than any recorded frame
        "# frames 0 1 99999999999999999999\n",    // beyond int64
        "# wall-clock 9000000000000000000 0\n",   // past the year 9999
        "# wall-clock 1806537540000000 90000\n",  // a UTC offset of 25 hours
        "# wall-clock now 0\n",
    };
    // The header in front is valid, so the refusal must come from the line under test.
    for (const char* frames : lines) EXPECT_FALSE(SessionFile::Parse(header + frames)) << frames;
    EXPECT_FALSE(SessionFile::Parse("# frames 0 1 16667\n")) << "no header";
}

TEST(SessionFileTest, HeadersOutsideWhatTheCommandLineAcceptsAreRefused) {
    const char* headers[] = {
        "# game-session seed=1 size=20000x20000",  // --size stops at 8192
        "# game-session seed=1 size=8193x100",     //
        "# game-session seed=1 size=10x10",        // --size starts at 64
        "# game-session seed=1 size=-100x100",     //
        "# game-session seed=-1 size=100x100",     //
        "# game-session seed=99999999999999999999 size=100x100",
        "# game-session seed=1 size=100x0",
        "# game-session seed=1",
    };
    for (const char* h : headers) EXPECT_FALSE(SessionFile::Parse(std::string(h) + "\n")) << h;
    // The accepted edge: the largest width, the smallest height and the largest 64-bit seed, 2^64
    // - 1, must pass unchanged.
    auto widest = SessionFile::Parse("# game-session seed=18446744073709551615 size=8192x64\n");
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->width, 8192);
    EXPECT_EQ(widest->seed, 18446744073709551615u);
}
