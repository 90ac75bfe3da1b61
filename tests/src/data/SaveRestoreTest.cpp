// Start-up restores of missing, damaged and hostile save files, and saves that cannot be written.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "FolderLock.h"
#include "SaveFixture.h"
#include "engine/storage/FullDisk.h"
#include "src/modules/encryption/Encryption.h"

using namespace kelpline;
using namespace kl;
using namespace kl::test;
namespace fs = std::filesystem;

namespace {
constexpr const char* kMap = "gamedata_local.dt";
constexpr const char* kUnion = "uniondata_local.dt";
// The progress of the report: 12000 coins, four fish in the bag, best depth 5 m.
constexpr const char* kProgress =
    R"({"money":12000,"maxDepth":5,"unscaledFishes":[{"id":101,"value":0},{"id":102,"value":0},)"
    R"({"id":101,"value":0},{"id":102,"value":0}]})";

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string Encrypted(const std::string& json) { return Encryption::AESEncryption(json, "Kelpline@26"); }

class SaveRestoreTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        GameData::Hooks& hooks = data().hooks();
        hooks.saveFailed = [this](const std::string& folder) { failedFolders.push_back(folder); };
    }
    // The file as written by two saves of the same record: the file and its newest backup hold it.
    void WriteWithBackup(const std::string& name, const std::string& json) {
        WriteFile(name, json);
        WriteFile(name, json);
    }
    void Put(const std::string& name, const std::string& raw) {
        std::ofstream(dir.File(name), std::ios::trunc | std::ios::binary) << raw;
    }
    void ExpectProgress() {
        EXPECT_EQ(data().Money(), 12000);
        EXPECT_EQ(data().FishCount(), 4);
        EXPECT_EQ(data().MaxDepth(), 5);
    }
    std::vector<std::string> failedFolders;
};
}  // namespace

TEST_F(SaveRestoreTest, AMissingFileBesideAGoodBackupIsARestoreNotAFirstLaunch) {
    WriteWithBackup(kMap, kProgress);
    WriteWithBackup(kUnion, R"({"diamond":30})");
    fs::remove(dir.File(kMap));
    fs::remove(dir.File(kUnion));

    LoadBoth();
    ExpectProgress();
    EXPECT_EQ(data().Diamond(), 30);
    auto notice = data().TakeDamagedFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->textKey, DamagedFileNotice::kRestoredKey);
    EXPECT_TRUE(notice->keptPaths.empty());           // nothing was damaged, so nothing is said to be kept
    EXPECT_EQ(ReadFile<DataMap>(kMap).money, 12000);  // back in place before anything else happens

    // The rest of the session saves as usual; no generation loses the progress.
    for (int i = 0; i < 4; ++i) {
        data().AddMoney(1);
        ASSERT_TRUE(data().SaveData());
    }
    for (int g = 1; g <= AtomicFile::kBackupCount; ++g) {
        std::string bak = AtomicFile::BackupName(kMap, g);
        if (fs::exists(dir.File(bak))) {
            EXPECT_GE(ReadFile<DataMap>(bak).money, 12000) << bak;
        }
    }
}

TEST_F(SaveRestoreTest, ACopyKeptAsideIsRestoredWhenTheFileAndItsBackupsAreGone) {
    Put(std::string(kMap) + ".damaged-20261229-101010", Encrypted(R"({"money":12000,"maxDepth":5})"));
    LoadBoth();
    EXPECT_EQ(data().Money(), 12000);
    EXPECT_EQ(ReadFile<DataMap>(kMap).money, 12000);
    auto notice = data().TakeDamagedFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->textKey, DamagedFileNotice::kRestoredKey);

    // A kept copy that cannot be read either: the record starts over, but the player is told.
    fs::remove(dir.File(kUnion));
    Put(std::string(kUnion) + ".damaged-20261229-101010", "garbage");
    data().LoadDataUnion("");
    notice = data().TakeDamagedFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->textKey, DamagedFileNotice::kResetKey);
}

TEST_F(SaveRestoreTest, ARecordThatReadsOnlyWithRepairsIsDamagedAndACleanBackupWins) {
    const char* repaired[] = {
        R"({"money":"12345","bait":7})",
        R"({"money":1e300,"bait":7})",
        R"({"money":{},"bait":7})",
        R"({"money":4294967296,"bait":7})",
        R"({"unscaledFishes":[{"id":101,"value":0},{"id":"x","value":0}],"bait":7})",
    };
    for (const char* json : repaired) {
        SCOPED_TRACE(json);
        for (const auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
        data().ResetSession();
        WriteWithBackup(kMap, kProgress);
        Put(kMap, Encrypted(json));

        LoadBoth();
        ExpectProgress();
        auto kept = KeptCopies(kMap);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(Slurp(dir.File(kept[0])), Encrypted(json));
        auto notice = data().TakeDamagedFileNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->textKey, DamagedFileNotice::kRestoredKey);
        EXPECT_EQ(notice->keptPaths, std::vector<std::string>{dir.File(kept[0])});
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(data().SaveData());
        EXPECT_EQ(ReadFile<DataMap>(AtomicFile::BackupName(kMap)).money, 12000);

        // With no backup at all, what could be read is kept, the rest starts over, and the player is told.
        for (const auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
        data().ResetSession();
        Put(kMap, Encrypted(json));
        LoadBoth();
        EXPECT_EQ(data().Bait(), 7);
        notice = data().TakeDamagedFileNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->textKey, DamagedFileNotice::kRepairedKey);
        EXPECT_EQ(KeptCopies(kMap).size(), 1u);
        LoadBoth();  // the repaired record was written back whole: the next launch is quiet
        EXPECT_EQ(data().Bait(), 7);
        EXPECT_FALSE(data().TakeDamagedFileNotice());
    }
}

TEST_F(SaveRestoreTest, TheNewestBackupThatReadsCleanlyIsUsedAndDamagedOnesAreKeptAside) {
    WriteFile(kMap, R"({"money":1})");
    WriteFile(kMap, R"({"money":2})");
    WriteFile(kMap, R"({"money":3})");
    WriteFile(kMap, R"({"money":4})");  // backups: 3, 2, 1
    Put(kMap, "broken");
    Put(AtomicFile::BackupName(kMap, 1), "also broken");
    Put(AtomicFile::BackupName(kMap, 2), Encrypted(R"({"money":"2"})"));  // reads only with a repair

    LoadBoth();
    EXPECT_EQ(data().Money(), 1);
    EXPECT_EQ(KeptCopies(kMap).size(), 1u);
    EXPECT_EQ(KeptCopies(AtomicFile::BackupName(kMap, 1)).size(), 1u);
    EXPECT_EQ(KeptCopies(AtomicFile::BackupName(kMap, 2)).size(), 1u);
    auto notice = data().TakeDamagedFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->textKey, DamagedFileNotice::kRestoredKey);
    EXPECT_EQ(notice->keptPaths.size(), 3u);
}

TEST_F(SaveRestoreTest, ADeeplyNestedFileIsDamagedNotACrash) {
    const int levels = 87000;  // made here, not checked in
    const std::string nest = std::string(levels, '[') + std::string(levels, ']');
    WriteWithBackup(kUnion, R"({"diamond":30})");
    WriteWithBackup(kMap, kProgress);
    Put(kUnion, Encrypted(R"({"diamond":99,"x":)" + nest + "}"));
    Put(kMap, Encrypted(R"({"money":99,"x":{"y":)" + nest + "}}"));

    LoadBoth();
    EXPECT_EQ(data().Diamond(), 30);
    ExpectProgress();
    EXPECT_EQ(KeptCopies(kUnion).size(), 1u);
    EXPECT_EQ(KeptCopies(kMap).size(), 1u);
}

TEST_F(SaveRestoreTest, SomethingThatIsNoFileInPlaceOfASaveIsMovedAsideAndSavingWorks) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }},
        {"link loop", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }},
    };
    for (const Case& c : cases) {
        for (bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withBackup ? " beside a backup" : " alone"));
            for (const auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
            data().ResetSession();
            if (withBackup) {
                WriteWithBackup(kMap, kProgress);
                fs::remove(dir.File(kMap));
            }
            c.make(dir.File(kMap));

            LoadBoth();  // returns: a FIFO opened blocking would wait here for ever
            EXPECT_EQ(data().Money(), withBackup ? 12000 : 0);
            auto notice = data().TakeDamagedFileNotice();
            ASSERT_TRUE(notice);
            EXPECT_EQ(notice->textKey, withBackup ? DamagedFileNotice::kRestoredKey : DamagedFileNotice::kResetKey);
            // Said as it happened: not "a damaged file was kept", but what stood there and where it went.
            EXPECT_TRUE(notice->keptPaths.empty());
            EXPECT_TRUE(notice->stuckPaths.empty());
            ASSERT_EQ(notice->movedPaths.size(), 1u);
            EXPECT_EQ(notice->movedPaths[0].first, dir.File(kMap));
            EXPECT_NE(fs::symlink_status(notice->movedPaths[0].second).type(), fs::file_type::not_found);
            data().AddMoney(5);
            ASSERT_TRUE(data().SaveData());
            EXPECT_EQ(ReadFile<DataMap>(kMap).money, withBackup ? 12005 : 5);
            EXPECT_TRUE(failedFolders.empty());
        }
    }
}

TEST_F(SaveRestoreTest, ADamagedFileThatCannotBeMovedIsNeverOverwrittenAndTheNoticeSaysSo) {
    WriteWithBackup(kMap, kProgress);
    Put(kMap, "damaged beyond reading");
    FolderLock lock(dir.path);
    if (!lock.locked()) GTEST_SKIP() << "this file system cannot make a folder read-only";

    LoadBoth();
    ExpectProgress();  // read from the backup all the same
    auto notice = data().TakeDamagedFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->keptPaths.empty()) << "nothing may be said to be kept aside when it was not";
    EXPECT_EQ(notice->stuckPaths, std::vector<std::string>{dir.File(kMap)});
    EXPECT_FALSE(data().SaveData());
    EXPECT_EQ(Slurp(dir.File(kMap)), "damaged beyond reading");

    // Once the folder can be written again, the next save moves the damaged file aside and lands.
    lock.Unlock();
    data().AddMoney(1);
    ASSERT_TRUE(data().SaveData());
    EXPECT_EQ(ReadFile<DataMap>(kMap).money, 12001);
    ASSERT_EQ(KeptCopies(kMap).size(), 1u);
    EXPECT_EQ(Slurp(dir.File(KeptCopies(kMap)[0])), "damaged beyond reading");
}

TEST_F(SaveRestoreTest, ASaveThatCannotBeWrittenIsReportedOnceASessionAndTriedAgainEachTime) {
    LoadBoth();
    data().AddMoney(10);
    ASSERT_TRUE(data().SaveData());
    {
        FolderLock lock(dir.path);
        if (!lock.locked()) GTEST_SKIP() << "this file system cannot make a folder read-only";
        data().AddMoney(10);
        EXPECT_FALSE(data().SaveData());
        EXPECT_FALSE(data().SaveUnion());
        EXPECT_FALSE(data().SaveData());
        EXPECT_EQ(failedFolders, std::vector<std::string>{dir.path});
    }
    ASSERT_TRUE(data().SaveData());  // tried again, and it lands
    EXPECT_EQ(ReadFile<DataMap>(kMap).money, 20);

    // A full disk: the kernel refuses to grow a file past a few bytes. Reported again in a new session only.
    bool first = true, second = true;
    {
        FullDisk disk(8);
        ASSERT_TRUE(disk.active());
        data().AddMoney(10);
        first = data().SaveData();
        data().ResetSession();
        second = data().SaveData();
    }
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(failedFolders.size(), 2u);
    EXPECT_EQ(ReadFile<DataMap>(kMap).money, 20);
}
