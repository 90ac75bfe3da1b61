/*
 * Puts good and broken save files into a temporary folder, loads both records and checks three
 * things: the values in memory, the files left on disk and the notice for the player. A broken
 * file is set aside under a ".damaged-" name, and its backup is used if that one can be read;
 * otherwise the record starts from defaults. The order matters: the good files are written first,
 * then the main file is overwritten with raw text, and only then does the load run.
 */
#include <filesystem>
#include <fstream>

#include "SaveFixture.h"
#include "src/modules/encryption/Encryption.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;
namespace fs = std::filesystem;

namespace {
// Reads the raw bytes without decrypting, so a kept file can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Finds the copies set aside for one file by the start of their name. The copies of "x.dt.bak" do
// not begin with "x.dt.damaged-", so a main file and its backup are counted separately.
std::vector<std::string> DamagedCopies(const std::string& dir, const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string f = e.path().filename().string();
        if (f.rfind(name + ".damaged-", 0) == 0) out.push_back(e.path().string());
    }
    return out;
}

struct Damage {
    const char* what;
    std::string content;
};

// The contents fail at different steps of reading: the Base64 text, the cipher length, the key,
// the JSON syntax and the JSON type. The ten characters of the cut one hold at most 7 bytes, less
// than one 16-byte AES block.
std::vector<Damage> Damages() {
    return {
        {"not Base64", "this is not base64!"},
        {"cut short", Encryption::AESEncryption(R"({"money":5})", "Kelpline@26").substr(0, 10)},
        {"another key", Encryption::AESEncryption(R"({"money":5})", "SomeOtherKey")},
        {"not JSON", Encryption::AESEncryption(R"({"money":5,)", "Kelpline@26")},
        {"JSON but no record", Encryption::AESEncryption("[1,2,3]", "Kelpline@26")},
        // A file cut to nothing beside a good backup is a lost write, not a fresh start: the backup must survive
        // the next save. (Without a backup an empty file is simply no record.)
        {"empty", ""},
    };
}

class DamagedSaveTest : public SaveFixture {};
}  // namespace

TEST_F(DamagedSaveTest, TheBackupIsUsedAndTheDamagedFileKept) {
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.what);
        // The folder is emptied for each kind of damage, or copies kept in earlier rounds would
        // break the count of one.
        for (const auto& e : fs::directory_iterator(dir.path)) fs::remove(e.path());
        WriteFile("gamedata_local.dt", R"({"money":111})");
        WriteFile("gamedata_local.dt", R"({"money":222})");  // the backup holds 111
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the load reads the file.
        std::ofstream(dir.File("gamedata_local.dt"), std::ios::trunc | std::ios::binary) << d.content;

        LoadBoth();
        EXPECT_EQ(data().Money(), 111);
        auto kept = DamagedCopies(dir.path, "gamedata_local.dt");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(Slurp(kept[0]), d.content);
        // The good copy is back in place before anything else happens.
        EXPECT_EQ(ReadFile<DataMap>("gamedata_local.dt").money, 111);

        auto notice = data().TakeDamagedFileNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->textKey, DamagedFileNotice::kRestoredKey);
        EXPECT_EQ(notice->keptPaths, kept);
        EXPECT_FALSE(data().TakeDamagedFileNotice());  // shown once
    }
}

TEST_F(DamagedSaveTest, WithoutABackupTheRecordStartsOverAndTheFileIsNeverOverwritten) {
    const std::string damaged = "garbage that decrypts to nothing";
    std::ofstream(dir.File("uniondata_local.dt"), std::ios::binary) << damaged;
    LoadBoth();
    EXPECT_EQ(data().Diamond(), 0);
    EXPECT_EQ(data().Roles(), std::vector<int>{0});
    data().AddDiamond(5);
    ASSERT_TRUE(data().SaveUnion());
    // The second save shows that the kept copy also outlasts a save that finds a good file already
    // in place.
    ASSERT_TRUE(data().SaveUnion());

    auto kept = DamagedCopies(dir.path, "uniondata_local.dt");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Slurp(kept[0]), damaged);
    EXPECT_EQ(ReadFile<DataUnion>("uniondata_local.dt").diamond, 5);
    auto notice = data().TakeDamagedFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->textKey, DamagedFileNotice::kResetKey);
    EXPECT_EQ(notice->keptPaths, kept);
}

// With both files unreadable nothing can be restored, so the money is 0 rather than 1 or 2. Each
// file is kept under its own name, and a single notice lists both paths.
TEST_F(DamagedSaveTest, ADamagedBackupIsKeptAsWell) {
    WriteFile("gamedata_local.dt", R"({"money":1})");
    WriteFile("gamedata_local.dt", R"({"money":2})");
    std::ofstream(dir.File("gamedata_local.dt"), std::ios::trunc) << "broken main";
    std::ofstream(dir.File("gamedata_local.dt.bak"), std::ios::trunc) << "broken backup";
    LoadBoth();
    EXPECT_EQ(data().Money(), 0);
    EXPECT_EQ(DamagedCopies(dir.path, "gamedata_local.dt").size(), 1u);
    EXPECT_EQ(DamagedCopies(dir.path, "gamedata_local.dt.bak").size(), 1u);
    auto notice = data().TakeDamagedFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->textKey, DamagedFileNotice::kResetKey);
    EXPECT_EQ(notice->keptPaths.size(), 2u);
}

// With no backup beside it, an empty file is a first launch: defaults such as 5 bait, no notice
// and no kept copy.
TEST_F(DamagedSaveTest, AnEmptyFileCountsAsNoRecord) {
    std::ofstream(dir.File("gamedata_local.dt")).close();
    LoadBoth();
    EXPECT_EQ(data().Bait(), 5);
    EXPECT_FALSE(data().TakeDamagedFileNotice());
    EXPECT_TRUE(DamagedCopies(dir.path, "gamedata_local.dt").empty());
}
