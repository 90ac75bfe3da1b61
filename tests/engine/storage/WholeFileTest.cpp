/*
 * Checks how a whole-file read sorts a path into Ok, Missing, Unusable, TooLarge or Failed, using
 * real files, folders, pipes and symlinks. The fixture supplies a fresh folder, each test fills
 * it, then reads and compares both status and text. The last test goes through AtomicFile::Read,
 * which takes a folder and a name and reports an oversized file as Failed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/WholeFile.h"

using namespace kl;
namespace fs = std::filesystem;

namespace {
class WholeFileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so names such as "save.dt" cannot
    // carry over into the next one.
    test::TempDataDir dir;
};
}  // namespace

TEST_F(WholeFileTest, ReadsOnlyRegularFilesAndSaysWhyNot) {
    // The explicit length keeps the NUL byte; built from the literal alone, the string would stop
    // at "a".
    std::ofstream(dir.File("save.dt"), std::ios::binary) << std::string("a\0b", 3);
    fs::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);  // opened blocking, this would wait for ever
    // Each link names the other, so opening either one ends in ELOOP instead of a file.
    fs::create_symlink("loop-b", dir.File("loop-a"));
    fs::create_symlink("loop-a", dir.File("loop-b"));
    fs::create_symlink("nowhere", dir.File("dangling"));
    fs::create_symlink("save.dt", dir.File("link-to-save"));

    struct Case {
        std::string path;
        WholeFile::Status status;
        const char* reason;  // a word the error must contain
    };
    // A dangling link counts as Missing, like an absent name. A path that runs through a regular
    // file gives ENOTDIR, not ENOENT, and is Failed.
    const Case cases[] = {
        {dir.File("save.dt"), WholeFile::Status::Ok, ""},
        {dir.File("link-to-save"), WholeFile::Status::Ok, ""},
        {dir.File("absent"), WholeFile::Status::Missing, ""},
        {dir.File("dangling"), WholeFile::Status::Missing, ""},
        {dir.File("folder"), WholeFile::Status::Unusable, "folder"},
        {dir.File("fifo"), WholeFile::Status::Unusable, "FIFO"},
        {dir.File("loop-a"), WholeFile::Status::Unusable, "loop"},
        {"/dev/zero", WholeFile::Status::Unusable, "device"},
        {dir.File("save.dt/inside"), WholeFile::Status::Failed, "Could not open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WholeFile f = WholeFile::Read(c.path);
        EXPECT_EQ(f.status, c.status);
        if (c.status == WholeFile::Status::Ok) {
            EXPECT_EQ(f.text, std::string("a\0b", 3));
            EXPECT_TRUE(f.error.empty());
        } else {
            EXPECT_TRUE(f.text.empty());
            // An empty reason is found at position 0 of any error, so the Missing rows make no
            // demand on the wording.
            EXPECT_NE(f.error.find(c.reason), std::string::npos) << f.error;
            if (c.status != WholeFile::Status::Missing) {
                EXPECT_NE(f.error.find(c.path), std::string::npos) << f.error;
            }
        }
    }
}

TEST_F(WholeFileTest, TheSizeBoundHoldsAtTheLimit) {
    std::ofstream(dir.File("exact")) << std::string(100, 'x');
    // The bound is inclusive: 100 bytes pass a limit of 100 and are refused at 99.
    EXPECT_TRUE(WholeFile::Read(dir.File("exact"), 100).ok());
    WholeFile over = WholeFile::Read(dir.File("exact"), 99);
    EXPECT_EQ(over.status, WholeFile::Status::TooLarge);
    EXPECT_TRUE(over.text.empty());
    EXPECT_NE(over.error.find("larger than 99 bytes"), std::string::npos) << over.error;
    std::ofstream(dir.File("empty")).close();
    // An empty file is Ok even at a limit of 0, so empty text alone does not signal a failure; the
    // status does.
    WholeFile empty = WholeFile::Read(dir.File("empty"), 0);
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.text.empty());
}

TEST_F(WholeFileTest, AtomicFileReadTellsUnusableFromMissingAndFailed) {
    fs::create_directory(dir.File("a.dt"));
    ASSERT_EQ(::mkfifo(dir.File("b.dt").c_str(), 0600), 0);
    EXPECT_EQ(AtomicFile::Read(dir.path, "a.dt").status, ReadStatus::Unusable);
    EXPECT_EQ(AtomicFile::Read(dir.path, "b.dt").status, ReadStatus::Unusable);
    EXPECT_EQ(AtomicFile::Read(dir.path, "c.dt").status, ReadStatus::Missing);
    // A file past the bound reads as failed, not as a truncated record.
    std::ofstream(dir.File("big.dt")).close();
    // truncate stretches the empty file to one byte past the bound, so the test needs no buffer of
    // that size.
    ASSERT_EQ(::truncate(dir.File("big.dt").c_str(), static_cast<off_t>(AtomicFile::kMaxReadBytes) + 1), 0);
    FileRead big = AtomicFile::Read(dir.path, "big.dt");
    EXPECT_EQ(big.status, ReadStatus::Failed);
    EXPECT_TRUE(big.text.empty());
}
