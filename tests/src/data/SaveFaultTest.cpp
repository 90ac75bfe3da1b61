// Fault injection: the save code is stopped dead (the process exits on the spot, as under kill -9) just before
// each step of a save and of a restore (every create, write, fsync, link, rename, unlink), in a child process;
// the next launch, in this process, must find the last or the previous progress, and any damaged file intact.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "SaveFixture.h"

using namespace kelpline;
using namespace kl;
using namespace kl::test;
namespace fs = std::filesystem;

namespace {
constexpr const char* kMap = "gamedata_local.dt";

int gStopAt = 0, gSteps = 0;

void StopAtStep(std::string_view, const std::string&) {
    if (++gSteps == gStopAt) ::_exit(0);
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class SaveFaultTest : public SaveFixture {
protected:
    // Runs work in a child that dies just before its k-th step. True when the work finished first: k is past the
    // last step.
    static bool RunKilledAt(int k, const std::function<void()>& work) {
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid == 0) {
            gSteps = 0;
            gStopAt = k;
            AtomicFile::SetStepHook(StopAtStep);
            work();
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 3;
    }
    // Puts the folder back to the snapshot taken by Snapshot().
    void Snapshot() {
        snapshot = dir.path + "-snapshot";
        fs::remove_all(snapshot);
        fs::copy(dir.path, snapshot, fs::copy_options::recursive);
    }
    void Restore() {
        for (const auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
        fs::copy(snapshot, dir.path, fs::copy_options::recursive);
    }
    void TearDown() override {
        fs::remove_all(snapshot);
        SaveFixture::TearDown();
    }
    // The next launch, as a fresh start-up of the save code sees it.
    void NextLaunch() {
        data().ResetSession();
        LoadBoth();
    }
    std::string snapshot;
};
}  // namespace

TEST_F(SaveFaultTest, AKillAtAnyStepOfASaveKeepsTheLastOrThePreviousProgress) {
    WriteFile(kMap, R"({"money":1})");
    WriteFile(kMap, R"({"money":2})");
    WriteFile(kMap, R"({"money":3})");
    WriteFile(kMap, R"({"money":4})");  // all three backup generations are in use
    Snapshot();
    int k = 1;
    for (;; ++k) {
        SCOPED_TRACE("killed before step " + std::to_string(k));
        Restore();
        bool finished = RunKilledAt(k, [this] {
            LoadBoth();
            data().AddMoney(1);
            data().SaveData();
        });
        NextLaunch();
        EXPECT_TRUE(data().Money() == 4 || data().Money() == 5) << data().Money();
        EXPECT_FALSE(data().TakeDamagedFileNotice()) << "a kill during a save must not look like damage";
        if (finished) break;
    }
    EXPECT_GE(k, 8) << "the save should have steps to be killed at";
    std::printf("save: killed before each of its %d steps\n", k - 1);
}

TEST_F(SaveFaultTest, AKillAtAnyStepOfARestoreKeepsTheBackupAndTheDamagedFile) {
    for (bool mainMissing : {false, true}) {
        SCOPED_TRACE(mainMissing ? "the file is missing" : "the file is damaged");
        for (const auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
        WriteFile(kMap, R"({"money":1})");
        WriteFile(kMap, R"({"money":2})");  // the newest backup holds 1
        if (mainMissing) {
            fs::remove(dir.File(kMap));
        } else {
            std::ofstream(dir.File(kMap), std::ios::trunc) << "damaged";
        }
        Snapshot();
        int k = 1;
        for (;; ++k) {
            SCOPED_TRACE("killed before step " + std::to_string(k));
            Restore();
            // The launch that restores, then the first save of the session.
            bool finished = RunKilledAt(k, [this] {
                LoadBoth();
                data().AddMoney(1);
                data().SaveData();
            });
            NextLaunch();
            EXPECT_TRUE(data().Money() == 1 || data().Money() == 2) << data().Money();
            if (auto notice = data().TakeDamagedFileNotice()) {
                EXPECT_NE(notice->textKey, DamagedFileNotice::kResetKey);
            }
            if (!mainMissing) {
                bool kept = false;
                for (const auto& e : fs::directory_iterator(dir.path)) kept = kept || Slurp(e.path()) == "damaged";
                EXPECT_TRUE(kept) << "the damaged file was lost";
            }
            if (finished) break;
        }
        EXPECT_GE(k, 6);
        std::printf("%s restore and first save: killed before each of its %d steps\n",
                    mainMissing ? "missing-file" : "damaged-file", k - 1);
    }
}
