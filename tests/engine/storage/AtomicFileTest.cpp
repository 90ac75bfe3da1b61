#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "engine/storage/AtomicFile.h"

using namespace kl;
namespace fs = std::filesystem;

namespace {
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class AtomicFileTest : public ::testing::Test {
protected:
    test::TempDataDir dir;
};
}  // namespace

TEST_F(AtomicFileTest, WritesIntoANewFolderAndKeepsThePreviousVersionAsBackup) {
    std::string folder = dir.path + "/deeper/still";
    ASSERT_TRUE(AtomicFile::Write(folder, "gamedata_local.dt", "first"));
    EXPECT_FALSE(fs::exists(folder + "/gamedata_local.dt.bak"));
    ASSERT_TRUE(AtomicFile::Write(folder, "gamedata_local.dt", "second"));
    ASSERT_TRUE(AtomicFile::Write(folder, "gamedata_local.dt", "third"));

    FileRead r = AtomicFile::Read(folder, "gamedata_local.dt");
    EXPECT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.text, "third");
    EXPECT_EQ(Slurp(folder + "/gamedata_local.dt.bak"), "second");
    EXPECT_FALSE(fs::exists(folder + "/gamedata_local.dt.tmp"));
    EXPECT_EQ(AtomicFile::Read(folder, "absent.dt").status, ReadStatus::Missing);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
    ASSERT_TRUE(AtomicFile::Write(dir.path, "uniondata_local.dt", "good progress"));

    // The disk "fills up" half-way: the kernel refuses to grow any file past 8 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    bool wrote = AtomicFile::Write(dir.path, "uniondata_local.dt", std::string(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(wrote);
    EXPECT_EQ(Slurp(dir.File("uniondata_local.dt")), "good progress");
    EXPECT_FALSE(fs::exists(dir.File("uniondata_local.dt.tmp")));
}

TEST_F(AtomicFileTest, AWriteThatCannotStartLeavesTheOldFile) {
    ASSERT_TRUE(AtomicFile::Write(dir.path, "a.dt", "old"));
    fs::create_directory(dir.File("a.dt.tmp"));  // the temporary file cannot be created
    EXPECT_FALSE(AtomicFile::Write(dir.path, "a.dt", "new"));
    EXPECT_EQ(Slurp(dir.File("a.dt")), "old");
}

TEST_F(AtomicFileTest, RefusesNamesThatWouldLeaveTheFolder) {
    fs::create_directory(dir.File("inner"));
    std::ofstream(dir.File("victim")) << "keep";
    for (const char* name : {"", ".", "..", "../victim", "a/b", "/etc/passwd", "x\\y", "a..b", "..hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AtomicFile::IsSafeName(name));
        EXPECT_FALSE(AtomicFile::Write(dir.File("inner"), name, "evil"));
        EXPECT_EQ(AtomicFile::Read(dir.File("inner"), name).status, ReadStatus::Failed);
        EXPECT_FALSE(AtomicFile::Remove(dir.File("inner"), name));
        EXPECT_FALSE(AtomicFile::Exists(dir.File("inner"), name));
    }
    EXPECT_EQ(Slurp(dir.File("victim")), "keep");
    EXPECT_TRUE(fs::is_empty(dir.File("inner")));
    EXPECT_FALSE(AtomicFile::IsSafeName(std::string("a\0b", 3)));
    EXPECT_TRUE(AtomicFile::IsSafeName("gamedata_local_2.dt"));
}

TEST_F(AtomicFileTest, MovesAFileAsideUnderATaggedNameWithoutClashing) {
    std::ofstream(dir.File("gamedata_local.dt")) << "one";
    auto first = AtomicFile::MoveAside(dir.path, "gamedata_local.dt", "damaged");
    std::ofstream(dir.File("gamedata_local.dt")) << "two";
    auto second = AtomicFile::MoveAside(dir.path, "gamedata_local.dt", "damaged");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    std::string prefix = dir.File("gamedata_local.dt.damaged-");
    EXPECT_EQ(first->rfind(prefix, 0), 0u) << *first;
    EXPECT_EQ(first->size(), prefix.size() + 15) << *first;  // YYYYMMDD-HHMMSS
    EXPECT_EQ(Slurp(*first), "one");
    EXPECT_EQ(Slurp(*second), "two");
    EXPECT_FALSE(fs::exists(dir.File("gamedata_local.dt")));
    EXPECT_FALSE(AtomicFile::MoveAside(dir.path, "gamedata_local.dt", "damaged"));
}
