// The real game killed with SIGKILL at random moments, and asked to stop with SIGHUP, SIGINT and SIGTERM: the
// progress on disk is always the last or the previous one, never less. KELPLINE_KILL_ITERATIONS and
// KELPLINE_KILL_MAX_MS set the length of the kill loop and its latest kill (tools/kill_loop runs a long one).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "app/GameBinary.h"
#include "app/GameProcess.h"
#include "engine/crypto/Aes128Ecb.h"
#include "engine/crypto/Base64.h"

namespace kl::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kKey = "Kelpline@2600000";  // the build's key, padded as the game pads it
constexpr const char* kMap = "gamedata_local.dt";
constexpr const char* kUnion = "uniondata_local.dt";

std::string Encrypt(const std::string& json) { return Base64::Encode(*Aes128Ecb::Encrypt(json, kKey)); }

// The record in a save file, or nothing when the file is missing or is no readable record.
std::optional<Json> ReadRecord(const fs::path& file) {
    std::string text = ReadWhole(file.string());
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    auto cipher = Base64::Decode(text);
    if (text.empty() || !cipher) return std::nullopt;
    auto plain = Aes128Ecb::Decrypt(*cipher, kKey);
    if (!plain) return std::nullopt;
    Json j = Json::parse(*plain, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// What the next launch starts from: the file when it reads, else the newest backup that does.
std::optional<Json> NextLaunchRecord(const fs::path& dir, const std::string& name) {
    for (const char* suffix : {"", ".bak", ".bak2", ".bak3"}) {
        if (auto j = ReadRecord(dir / (name + suffix))) return j;
    }
    return std::nullopt;
}

void WriteSave(const fs::path& dir, const std::string& name, const std::string& json) {
    fs::create_directories(dir);
    for (const char* suffix : {"", ".bak"}) std::ofstream(dir / (name + suffix), std::ios::trunc) << Encrypt(json);
}

// Walks to the rod, then casts, stops, reels in and closes the result, over and over: each trip saves the area
// record (and the account record with a new best depth) several times.
std::string TripsScript(int trips) {
    std::string s = "120 key_down A\n122 key_up A\n";
    for (int t = 0; t < trips; ++t) {
        int f = 180 + t * 300;
        for (auto [at, key] : {std::pair{0, "Space"}, {100, "Space"}, {230, "Return"}}) {
            s += std::to_string(f + at) + " key_down " + key + "\n";
            s += std::to_string(f + at + 2) + " key_up " + key + "\n";
        }
    }
    return s;
}

int FromEnvironment(const char* name, int deft) {
    const char* env = std::getenv(name);
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : deft;
}

TEST(SaveKillRun, KilledAtRandomMomentsTheGameKeepsTheLastOrPreviousProgress) {
    TempFolder scratch;
    const fs::path data = scratch.path / "data";
    WriteSave(data, kMap, R"({"money":12000,"maxDepth":5,"bait":500})");
    WriteSave(data, kUnion, R"({"diamond":30,"maps":[{"id":0,"maxDepth":5}]})");
    std::ofstream(scratch / "trips.txt") << TripsScript(40);

    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    // The launch saves at about 0.3 s, the first trip from about 2.5 s on (slower on a busy machine).
    std::uniform_int_distribution<int> killAfterMs(20, FromEnvironment("KELPLINE_KILL_MAX_MS", 3000));
    SCOPED_TRACE("seed " + std::to_string(seed));
    int money = 12000, depth = 5, damagedLaunches = 0;
    const int iterations = FromEnvironment("KELPLINE_KILL_ITERATIONS", 24);
    for (int i = 0; i < iterations; ++i) {
        SCOPED_TRACE("iteration " + std::to_string(i));
        // Every fourth launch starts on a damaged area file, so the kill may land inside the restore.
        if (i % 4 == 3) {
            std::ofstream(data / kMap, std::ios::trunc) << "damaged by the test";
            ++damagedLaunches;
            // The damage took the last version; what is left to keep is the previous one, the newest backup.
            auto left = NextLaunchRecord(data, kMap);
            ASSERT_TRUE(left);
            money = left->value("money", 0);
            depth = left->value("maxDepth", 0);
        }
        std::vector<std::string> args{
            "--headless",  "--fixed-step", "--size",      "270x480",        "--frames",
            "100000",      "--data-dir",   data.string(), "--input-script", scratch / "trips.txt",
            "--log-level", "error"};
        GameProcess game(args, scratch / "log.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
        game.Signal(SIGKILL);
        ASSERT_TRUE(game.Wait(20s));

        auto map = NextLaunchRecord(data, kMap);
        auto account = NextLaunchRecord(data, kUnion);
        ASSERT_TRUE(map && account) << "no readable area or account record left";
        EXPECT_GE(map->value("money", 0), money);
        EXPECT_GE(map->value("maxDepth", 0), depth);
        EXPECT_GE(map->value("maxDepth", 0), 5);
        EXPECT_GE(account->value("diamond", 0), 30);
        money = std::max(money, map->value("money", 0));
        depth = std::max(depth, map->value("maxDepth", 0));
        // Nothing the game writes is ever half there: the file is either whole or the damaged one we left.
        if (fs::exists(data / kMap) && ReadWhole((data / kMap).string()) != "damaged by the test") {
            EXPECT_TRUE(ReadRecord(data / kMap)) << "a half-written area file";
        }
        EXPECT_TRUE(fs::exists(data / kUnion));
    }

    // A last launch that runs to its end starts from that progress, without starting anything over.
    // (The start-up reaches the saves after about 80 frames.)
    RunResult last = RunGame({"--headless", "--fixed-step", "--size", "270x480", "--frames", "300", "--data-dir",
                              data.string(), "--log-level", "error"},
                             scratch);
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(last.ErrLinesWith("从默认数据重新开始"), 0) << last.err;
    auto map = ReadRecord(data / kMap);
    ASSERT_TRUE(map);
    EXPECT_GE(map->value("money", 0), money);
    std::printf(
        "kill loop: %d launches killed (%d on a damaged file), seed %u, coins 12000 -> %d, best depth 5 -> %d\n",
        iterations, damagedLaunches, seed, money, depth);
}

TEST(SaveKillRun, HangupInterruptAndTerminateEndTheGameWithItsShutdownSave) {
    for (int sig : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        TempFolder scratch;
        const fs::path data = scratch.path / "data";
        GameProcess game({"--headless", "--fixed-step", "--size", "270x480", "--frames", "1000000", "--data-dir",
                          data.string(), "--log-level", "info"},
                         scratch / "log.txt");
        // The first launch writes both records once the sea is entered.
        auto until = std::chrono::steady_clock::now() + 30s;
        while (!(fs::exists(data / kMap) && fs::exists(data / kUnion)) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(fs::exists(data / kMap));
        std::this_thread::sleep_for(200ms);
        game.Signal(sig);
        auto status = game.Wait(30s);
        ASSERT_TRUE(status) << "the game did not stop";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "ended by the signal instead of quitting";
        const std::string log = ReadWhole(scratch / "log.txt");
        size_t asked = log.find("Quitting on signal");
        ASSERT_NE(asked, std::string::npos) << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
        EXPECT_NE(log.find("保存海域数据", asked), std::string::npos) << "no save after the signal";
        EXPECT_NE(log.find("保存互通数据", asked), std::string::npos) << "no save after the signal";
    }
}

}  // namespace
}  // namespace kl::test
