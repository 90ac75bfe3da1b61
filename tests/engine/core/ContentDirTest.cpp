#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/ContentPath.h"

namespace kl {
namespace {

// The engine reads no environment variable of its own for the content folder: only the one the game names.
TEST(ContentDir, OnlyTheVariableTheGameNamesIsRead) {
    setenv("REEFGAME_CONTENT_DIR", "/srv/reef-content", 1);
    const std::string fallback = ContentDir();
    EXPECT_NE(fallback, "/srv/reef-content");
    SetContentDirVariable("REEFGAME_CONTENT_DIR");
    EXPECT_EQ(ContentDir(), "/srv/reef-content");
    SetContentDir("/explicit");
    EXPECT_EQ(ContentDir(), "/explicit") << "--content-dir wins";
    SetContentDir({});
    SetContentDirVariable({});
    EXPECT_EQ(ContentDir(), fallback);
    unsetenv("REEFGAME_CONTENT_DIR");
}

}  // namespace
}  // namespace kl
