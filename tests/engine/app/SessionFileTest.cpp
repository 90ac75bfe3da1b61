#include <gtest/gtest.h>

#include <string>

#include "engine/app/SessionFile.h"

using namespace kl;

TEST(SessionFileTest, RoundTripsSeedSizeAndFrameLengths) {
    SessionFile s;
    s.seed = 42;
    s.width = 720;
    s.height = 1280;
    s.frameUs = {16667, 16667, 16666, 33333, 33333};
    auto back = SessionFile::Parse(s.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seed, 42u);
    EXPECT_EQ(back->width, 720);
    EXPECT_EQ(back->height, 1280);
    EXPECT_EQ(back->frameUs, s.frameUs);
}

TEST(SessionFileTest, DamagedFrameLinesAreRefused) {
    const std::string header = "# kelpline-session seed=1 size=10x10\n";
    const char* lines[] = {
        "# frames 0 -1 16667\n",                           // negative count
        "# frames 3 2 16667\n",                            // a gap before the first frame
        "# frames 0 2 -5\n",                               // a frame of negative length
        "# frames 0 999999999999999 16667\n",              // more frames than any session has
        "# frames 0 2 16667\n# frames 2 9999999 16667\n",  // the same, over two runs
        "# frames zero 2 16667\n",
    };
    for (const char* frames : lines) EXPECT_FALSE(SessionFile::Parse(header + frames)) << frames;
    EXPECT_FALSE(SessionFile::Parse("# frames 0 1 16667\n")) << "no header";
}
