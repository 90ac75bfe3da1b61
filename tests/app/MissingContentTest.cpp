/*
 * Runs the built game on a private copy of the content folder whose sun sprite and opening music
 * are first missing, then unreadable. Each pass checks that the run exits with 0, names both files
 * in its log, and still writes a screenshot and a save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameBinary.h"

namespace kl::test {
namespace {

namespace fs = std::filesystem;

// The game runs on a copy of its content with one sprite and the opening music taken away or damaged.
TEST(MissingContent, AMissingOrDamagedSpriteOrSoundIsLoggedWithItsPathAndTheGameGoesOn) {
    const fs::path content = fs::path(KELPLINE_BINARY_DIR) / "content";
    ASSERT_TRUE(fs::exists(content / "sprites" / "env" / "sun.svg")) << "build kelpline_content first";
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        TempFolder scratch;
        fs::copy(content, scratch.path / "content", fs::copy_options::recursive);
        const fs::path sun = scratch.path / "content" / "sprites" / "env" / "sun.svg";
        const fs::path music = scratch.path / "content" / "audio" / "music" / "AboveWater.wav";
        // Both passes delete the files; the damaged one then writes new files at the same paths,
        // so lookup succeeds and only decoding can fail.
        fs::remove(sun);
        fs::remove(music);
        if (damaged) {
            std::ofstream(sun) << "<svg this is not";
            std::ofstream(music) << "RIFF but not a sound at all";
        }
        std::vector<std::string> args = Headless(300, scratch / "data");
        args.insert(args.end(), {"--content-dir", scratch / "content", "--screenshot", scratch / "shot.png"});
        RunResult r = RunGame(args, scratch);
        EXPECT_EQ(r.status, 0) << r.err;
        // One line over 300 frames: a load retried and logged again would fail here.
        EXPECT_EQ(r.ErrLinesWith("sprites/env/sun"), 1) << r.err;
        EXPECT_GE(r.ErrLinesWith("AboveWater"), 1) << r.err;
        EXPECT_GT(fs::file_size(scratch / "shot.png"), 0u);
        EXPECT_TRUE(fs::exists(scratch.path / "data" / "uniondata_local.dt"));
    }
}

}  // namespace
}  // namespace kl::test
