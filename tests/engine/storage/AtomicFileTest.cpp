/*
 * Runs AtomicFile against real files in a temporary folder and checks what is left on disk after
 * each success or failure. A write goes by way of a .tmp file and turns the former content into
 * .bak, then .bak2 and .bak3; files set aside get a tag and a time in their name. Most contents
 * are read back with Slurp rather than AtomicFile::Read, so the checks don't lean on the code they
 * test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FullDisk.h"
#include "TempDir.h"
#include "engine/storage/AtomicFile.h"

using namespace kl;
namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives an empty string, the same as an empty file, so compare with
// text that is not empty or check existence separately.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class AtomicFileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    test::TempDataDir dir;
};
}  // namespace

TEST_F(AtomicFileTest, WritesIntoANewFolderAndKeepsThePreviousVersionAsBackup) {
    std::string folder = dir.path + "/deeper/still";
    ASSERT_TRUE(AtomicFile::Write(folder, "gamedata_local.dt", "first"));
    // The first write had nothing to replace, so there is nothing to back up.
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
    bool wrote = true;
    {
        // The limit holds for the whole process, so it is confined to this block and the result is
        // carried out in wrote; the checks run after it is lifted.
        test::FullDisk disk(8);
        ASSERT_TRUE(disk.active());
        wrote = AtomicFile::Write(dir.path, "uniondata_local.dt", std::string(4096, 'x'));
    }

    EXPECT_FALSE(wrote);
    EXPECT_EQ(Slurp(dir.File("uniondata_local.dt")), "good progress");
    EXPECT_FALSE(fs::exists(dir.File("uniondata_local.dt.tmp")));
}

TEST_F(AtomicFileTest, AWriteThatCannotStartLeavesTheOldFile) {
    ASSERT_TRUE(AtomicFile::Write(dir.path, "a.dt", "old"));
    // A folder under that name blocks the file even for root, whom missing write permission would
    // not stop.
    fs::create_directory(dir.File("a.dt.tmp"));  // the temporary file cannot be created
    EXPECT_FALSE(AtomicFile::Write(dir.path, "a.dt", "new"));
    EXPECT_EQ(Slurp(dir.File("a.dt")), "old");
}

TEST_F(AtomicFileTest, RefusesNamesThatWouldLeaveTheFolder) {
    fs::create_directory(dir.File("inner"));
    // Lies one level above the folder used below, so "../victim" would reach it if the name were
    // let through.
    std::ofstream(dir.File("victim")) << "keep";
    // Two dots are refused anywhere in a name, even in "a..b" where they lead nowhere, and so is a
    // backslash.
    for (const char* name : {"", ".", "..", "../victim", "a/b", "/etc/passwd", "x\\y", "a..b", "..hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AtomicFile::IsSafeName(name));
        EXPECT_FALSE(AtomicFile::Write(dir.File("inner"), name, "evil"));
        // Failed and not Missing: a refused name must not look like a file that simply isn't there
        // yet.
        EXPECT_EQ(AtomicFile::Read(dir.File("inner"), name).status, ReadStatus::Failed);
        EXPECT_FALSE(AtomicFile::Remove(dir.File("inner"), name));
        EXPECT_FALSE(AtomicFile::Exists(dir.File("inner"), name));
    }
    EXPECT_EQ(Slurp(dir.File("victim")), "keep");
    EXPECT_TRUE(fs::is_empty(dir.File("inner")));
    // The length is given because the string would otherwise end at the zero byte and become the
    // harmless "a".
    EXPECT_FALSE(AtomicFile::IsSafeName(std::string("a\0b", 3)));
    EXPECT_TRUE(AtomicFile::IsSafeName("gamedata_local_2.dt"));
}

TEST_F(AtomicFileTest, MovesAFileAsideUnderATaggedNameWithoutClashing) {
    std::ofstream(dir.File("gamedata_local.dt")) << "one";
    auto first = AtomicFile::MoveAside(dir.path, "gamedata_local.dt", "damaged");
    std::ofstream(dir.File("gamedata_local.dt")) << "two";
    // Usually within the same second as the first call, so the time alone cannot keep the two
    // names apart.
    auto second = AtomicFile::MoveAside(dir.path, "gamedata_local.dt", "damaged");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    std::string prefix = dir.File("gamedata_local.dt.damaged-");
    EXPECT_EQ(first->rfind(prefix, 0), 0u) << *first;
    EXPECT_EQ(first->size(), prefix.size() + 15) << *first;  // YYYYMMDD-HHMMSS
    EXPECT_EQ(Slurp(*first), "one");
    EXPECT_EQ(Slurp(*second), "two");
    EXPECT_FALSE(fs::exists(dir.File("gamedata_local.dt")));
    // The file has already been moved, so there is nothing left to set aside.
    EXPECT_FALSE(AtomicFile::MoveAside(dir.path, "gamedata_local.dt", "damaged"));
}

TEST_F(AtomicFileTest, KeepsTheLastThreeDistinctVersionsAsBackups) {
    // Five versions fill one current file and three backups; v1 drops out.
    for (const char* v : {"v1", "v2", "v3", "v4", "v5"}) ASSERT_TRUE(AtomicFile::Write(dir.path, "a.dt", v));
    EXPECT_EQ(Slurp(dir.File("a.dt")), "v5");
    EXPECT_EQ(Slurp(dir.File("a.dt.bak")), "v4");  // the newest backup keeps its old name
    EXPECT_EQ(Slurp(dir.File("a.dt.bak2")), "v3");
    EXPECT_EQ(Slurp(dir.File("a.dt.bak3")), "v2");
    EXPECT_FALSE(fs::exists(dir.File("a.dt.bak4")));

    // Saving the same text again keeps the older generations instead of filling them with copies.
    ASSERT_TRUE(AtomicFile::Write(dir.path, "a.dt", "v5"));
    ASSERT_TRUE(AtomicFile::Write(dir.path, "a.dt", "v5"));
    // Only this save shifts the backups. Had the two repeated saves done so as well, .bak2 and
    // .bak3 would hold v5 too.
    ASSERT_TRUE(AtomicFile::Write(dir.path, "a.dt", "v6"));
    EXPECT_EQ(Slurp(dir.File("a.dt.bak")), "v5");
    EXPECT_EQ(Slurp(dir.File("a.dt.bak2")), "v4");
    EXPECT_EQ(Slurp(dir.File("a.dt.bak3")), "v3");

    // A restore puts a record back without touching any backup.
    ASSERT_TRUE(AtomicFile::Replace(dir.path, "a.dt", "v4"));
    EXPECT_EQ(Slurp(dir.File("a.dt")), "v4");
    EXPECT_EQ(Slurp(dir.File("a.dt.bak")), "v5");
    EXPECT_EQ(Slurp(dir.File("a.dt.bak3")), "v3");
    EXPECT_FALSE(fs::exists(dir.File("a.dt.tmp")));
    EXPECT_FALSE(fs::exists(dir.File("a.dt.bak.tmp")));
}

TEST_F(AtomicFileTest, MovesAsideWhateverIsInTheWayAndKeepsCopiesInPlace) {
    fs::create_directories(dir.File("folder.dt/inside"));
    ASSERT_EQ(::mkfifo(dir.File("fifo.dt").c_str(), 0600), 0);
    // A link to itself cannot be resolved, so a check that follows links would not see that the
    // name is taken.
    fs::create_symlink("loop.dt", dir.File("loop.dt"));
    for (const char* name : {"folder.dt", "fifo.dt", "loop.dt"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(AtomicFile::Occupied(dir.path, name));
        auto kept = AtomicFile::MoveAside(dir.path, name, "damaged");
        ASSERT_TRUE(kept);
        EXPECT_FALSE(AtomicFile::Occupied(dir.path, name));
        // symlink_status looks at the link itself; fs::exists would follow the loop and report an
        // error.
        EXPECT_TRUE(fs::symlink_status(*kept).type() != fs::file_type::not_found);
        // The way is clear: the next write lands.
        ASSERT_TRUE(AtomicFile::Write(dir.path, name, "saved"));
        EXPECT_EQ(Slurp(dir.File(name)), "saved");
    }
    // The folder was moved with its contents. AsideNames gives bare names, hence the join with the
    // folder.
    EXPECT_TRUE(fs::exists(dir.File(AtomicFile::AsideNames(dir.path, "folder.dt", "damaged").at(0)) + "/inside"));

    std::ofstream(dir.File("b.dt")) << "damaged";
    // Copies and leaves the original where it is, so the second call finds the same file again and
    // needs another name.
    auto first = AtomicFile::KeepAside(dir.path, "b.dt", "damaged");
    auto second = AtomicFile::KeepAside(dir.path, "b.dt", "damaged");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Slurp(dir.File("b.dt")), "damaged");
    EXPECT_EQ(Slurp(*first), "damaged");
    fs::create_directory(dir.File("c.dt"));
    EXPECT_FALSE(AtomicFile::KeepAside(dir.path, "c.dt", "damaged"));  // only a regular file is copied
    auto names = AtomicFile::AsideNames(dir.path, "b.dt", "damaged");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(dir.File(names[0]), *second);  // newest first
    EXPECT_EQ(dir.File(names[1]), *first);
}
