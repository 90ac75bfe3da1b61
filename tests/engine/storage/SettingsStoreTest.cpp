/*
 * Drives the shared SettingsStore through save and reload in a temporary data folder, where Reload
 * stands in for a new launch. Values live in settings.json; several tests overwrite it or its
 * backup behind the store's back and expect an older backup to serve and the bad file to stay
 * under a .damaged- name. StorageDirs decides the folder from process-wide state, which its own
 * test changes through the environment and partly puts back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"

using namespace kl;
namespace fs = std::filesystem;

namespace {
class SettingsStoreTest : public ::testing::Test {
protected:
    test::TempDataDir dir;
    // One store for the whole process; the tests are kept apart by the folder. dir is declared
    // first so that it is built before the store is fetched.
    SettingsStore& store = SettingsStore::Shared();
};
}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveARestartOnlyAfterSave) {
    store.SetInt("AreaIndex", 2);
    store.SetFloat("MusicVolume", 0.3f);
    store.SetString("LanguageName", "中文");
    store.SetInt("tutorial_map", -7);
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 1);

    store.Reload();  // as at the next launch
    EXPECT_EQ(store.GetInt("AreaIndex", 0), 2);
    // Compared exactly, so the saved text must give back the very same float.
    EXPECT_EQ(store.GetFloat("MusicVolume", 1.0f), 0.3f);
    EXPECT_EQ(store.GetString("LanguageName", ""), "中文");
    EXPECT_EQ(store.GetInt("tutorial_map", 0), -7);
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_TRUE(fs::exists(dir.File("settings.json")));  // directly in the data folder
}

TEST_F(SettingsStoreTest, GettersAnswerTheirDefaultForAbsentKeysAndOtherTypes) {
    store.SetInt("n", 5);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    // Types are not converted: a stored 1.5 is no int, and below a stored int 5 is no float, so
    // both getters answer the default.
    EXPECT_EQ(store.GetInt("f", 9), 9);
    EXPECT_EQ(store.GetInt("s", 9), 9);
    EXPECT_EQ(store.GetFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    // A float that happens to be whole stays a float across a save.
    store.SetFloat("whole", 1.0f);
    ASSERT_TRUE(store.Save());
    store.Reload();
    EXPECT_EQ(store.GetFloat("whole", 0.0f), 1.0f);
    EXPECT_EQ(store.GetInt("whole", -1), -1);
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeletedAfterSave) {
    store.SetInt("HelpTip", 1);
    store.SetInt("keep", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(store.HasKey("HelpTip"));
    store.DeleteKey("HelpTip");
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasKey("HelpTip"));
    // Deleting changes only the values in memory; without this save the key would be back after
    // Reload.
    ASSERT_TRUE(store.Save());
    store.Reload();
    EXPECT_FALSE(store.HasKey("HelpTip"));
    EXPECT_TRUE(store.HasKey("keep"));
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndTheBackupRestored) {
    store.SetInt("AreaIndex", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("AreaIndex", 3);
    ASSERT_TRUE(store.Save());  // settings.json.bak now holds AreaIndex 1
    // Written past the store and cut off before the closing brace, as an interrupted write would
    // leave it.
    std::ofstream(dir.File("settings.json"), std::ios::trunc) << "{\"AreaIndex\": 3,";

    store.Reload();
    // The backup is one save behind, so the 3 is lost and the 1 comes back.
    EXPECT_EQ(store.GetInt("AreaIndex", -1), 1);
    int damaged = 0;
    for (const auto& e : fs::directory_iterator(dir.path)) {
        if (e.path().filename().string().rfind("settings.json.damaged-", 0) == 0) ++damaged;
    }
    EXPECT_EQ(damaged, 1);
}

TEST_F(SettingsStoreTest, SetDataDirMovesTheStore) {
    store.SetInt("where", 1);
    ASSERT_TRUE(store.Save());
    test::TempDataDir other;  // switches the folders
    // The store follows the switch by itself, without a call to Reload, and the value saved in the
    // first folder is not carried over.
    EXPECT_FALSE(store.HasKey("where"));
    store.SetInt("where", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(other.File("settings.json")));
}

TEST(StorageDirsTest, FollowsTheXdgFoldersThenHomeUnderTheGamesFolderName) {
    // An explicit data folder overrides the XDG variables, so it has to be cleared before they can
    // be tested.
    StorageDirs::SetDataDir({});
    const std::string before = StorageDirs::FolderName();
    StorageDirs::SetFolderName("reefgame");
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(StorageDirs::ConfigDir(), "/xdg/config/reefgame");
    EXPECT_EQ(StorageDirs::DataDir(), "/xdg/data/reefgame");
    unsetenv("XDG_CONFIG_HOME");
    // A relative path is treated as if the variable were unset, so the folder falls back to
    // .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(StorageDirs::ConfigDir(), "/home/player/.config/reefgame");
    EXPECT_EQ(StorageDirs::DataDir(), "/home/player/.local/share/reefgame");
    // A name that is empty, a dot entry or contains a slash is ignored and the former name stays.
    for (const char* bad : {"", ".", "..", "a/b", "/abs"}) {
        StorageDirs::SetFolderName(bad);
        EXPECT_EQ(StorageDirs::FolderName(), "reefgame") << bad;
    }
    // The trailing slash is dropped, and the game's folder name is not appended to an explicit
    // folder.
    StorageDirs::SetDataDir("/tmp/run1/");
    EXPECT_EQ(StorageDirs::ConfigDir(), "/tmp/run1");
    EXPECT_EQ(StorageDirs::DataDir(), "/tmp/run1");
    StorageDirs::SetDataDir({});
    // The folder name is shared by the process, so later tests need the former one back.
    StorageDirs::SetFolderName(before);
}

namespace {
// Counts only what came from settings.json itself; a name starting with settings.json.bak does not
// match the prefix.
int DamagedCopies(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().rfind("settings.json.damaged-", 0) == 0) ++n;
    }
    return n;
}
}  // namespace

TEST_F(SettingsStoreTest, TextThatIsNotUtf8IsRefusedAndSavingGoesOn) {
    store.SetString("LanguageName", "English");
    // Each is invalid in its own way: a byte UTF-8 never uses, a sequence cut short, an overlong
    // form, a surrogate, and a value above U+10FFFF.
    const std::string bad[] = {"\xff", "caf\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    for (const std::string& s : bad) {
        SCOPED_TRACE(testing::PrintToString(s));
        store.SetString("LanguageName", s);
        store.SetInt(s, 1);
        // A refused value leaves the former one in place rather than clearing it.
        EXPECT_EQ(store.GetString("LanguageName"), "English");
        EXPECT_FALSE(store.HasKey(s));
    }
    // One to four bytes per character: the space, é, the Chinese characters and the fish.
    store.SetString("name", "渔夫 é 🐟");  // real UTF-8 of every length
    ASSERT_TRUE(store.Save());
    store.Reload();
    EXPECT_EQ(store.GetString("LanguageName"), "English");
    EXPECT_EQ(store.GetString("name"), "渔夫 é 🐟");
}

TEST_F(SettingsStoreTest, AHostileFileIsKeptAsideAndAnOlderBackupServes) {
    store.SetInt("AreaIndex", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("AreaIndex", 2);
    ASSERT_TRUE(store.Save());
    store.SetInt("AreaIndex", 3);
    ASSERT_TRUE(store.Save());  // backups: AreaIndex 2, then 1
    // With the newest backup unreadable too, the store has to go on to .bak2, which holds 1.
    std::ofstream(dir.File("settings.json.bak"), std::ios::trunc) << "{";

    const int levels = 87000;  // a stack-eating nest, made here rather than checked in
    const std::string deep = R"({"AreaIndex":3,"x":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
    std::ofstream(dir.File("settings.json"), std::ios::trunc) << deep;
    // A parser that recursed once per bracket could run out of stack here, so the nesting has to
    // be refused before that.
    store.Reload();
    EXPECT_EQ(store.GetInt("AreaIndex", -1), 1);
    EXPECT_EQ(DamagedCopies(dir.path), 1);

    // A FIFO in its place is set aside without waiting for a writer; a folder likewise.
    fs::remove(dir.File("settings.json"));
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so a store
    // that just opened the path would hang here.
    ASSERT_EQ(::mkfifo(dir.File("settings.json").c_str(), 0600), 0);
    store.Reload();
    EXPECT_EQ(store.GetInt("AreaIndex", -1), 1);
    fs::create_directory(dir.File("settings.json"));
    store.Reload();
    EXPECT_EQ(store.GetInt("AreaIndex", -1), 1);
    // The deeply nested file, the FIFO and the folder, each kept under its own name.
    EXPECT_EQ(DamagedCopies(dir.path), 3);
    store.SetInt("AreaIndex", 4);
    // With the folder out of the way, saving can create a regular settings.json again.
    ASSERT_TRUE(store.Save());
    store.Reload();
    EXPECT_EQ(store.GetInt("AreaIndex", -1), 4);
}
