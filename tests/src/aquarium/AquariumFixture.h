#pragma once
// The real game launched to the deck of the first sea (GameLaunchTest) with its clock held, and the way into the
// aquarium from there. Helpers give saved eggs and fish, read the saved account record back from its file, and
// press keys and buttons as a player does.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "src/data/GameData.h"
#include "src/game/AquariumLogic.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/manager/ResourceManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/playthrough/GameLaunchTest.h"

namespace kelpline::test {

class AquariumFixture : public GameLaunchTest<::testing::Test> {
protected:
    using Clock = std::chrono::system_clock;

    void SetUp() override {
        GameLaunchTest::SetUp();
        GameConfig::offlineChecked = true;  // tests of the return popup open it themselves
        logs = kl::Log::SetSink([this](kl::LogLevel, std::string_view line) { lines.emplace_back(line); });
        AdsBridge::editorMode = true;  // every advertisement is watched to the end
    }
    void TearDown() override {
        AdsBridge::editorMode = false;
        kl::Log::SetSink(logs);
        InstallResourceText();
        GameConfig::offlineChecked = false;
        GameLaunchTest::TearDown();
    }

    static constexpr const char* kHeader =
        "id,name,rarity,time,minGen,maxGen,egg,price,weightNormal,weightHigher,size,sizeUI\r\n";
    // Rows of the aquarium table in place of the shipped one (set before Start), without the header.
    std::optional<std::string> species;
    // Whether a log line holding `text` was written.
    bool Logged(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // Launches and holds the clock at a fixed local noon.
    void Start() {
        Launch(engine);
        if (species) {
            // The game reads its tables through the resource loader; the aquarium table is taken from the test.
            ConfigInit::Instance().SetTextSource([this](const std::string& path) -> std::optional<std::string> {
                if (path == "csv/def/AquariumFishConfig") return kHeader + *species;
                return ResourceManager::Single().LoadTextAsset(path);
            });
            bool loaded = false;
            engine.StartRoutine(nullptr, ConfigInit::Instance().LoadConfig(0, [&] { loaded = true; }));
            for (int i = 0; i < 300 && !loaded; ++i) engine.StepFixed();
            ASSERT_TRUE(loaded);
        }
        now = *engine.wallClock().FromLocal({2027, 3, 14, 12, 0, 0});
        engine.wallClock().SetNow(now);
        engine.StepFixed();
    }
    // The text form of now moved by `seconds`.
    std::string Ago(int64_t seconds) const { return GameConfig::TimeToString(now - std::chrono::seconds(seconds)); }
    void Advance(int64_t seconds) {
        now += std::chrono::seconds(seconds);
        engine.wallClock().SetNow(now);
    }
    // From the deck into the aquarium, settled. The aquarium reads the account record from its file, so what a test
    // set up in memory is saved first, as the game saves every change.
    // `settle` frames run after the frame the aquarium was built in.
    void Enter(int settle = 30) {
        ASSERT_TRUE(data().SaveUnion());
        int before = AreaManager::single().entries;
        AreaManager::single().GoAquarium();
        for (int i = 0; i < 600 && AreaManager::single().entries == before; ++i) engine.StepFixed();
        ASSERT_GT(AreaManager::single().entries, before) << "the aquarium was not entered";
        engine.StepFixed(settle);
        ASSERT_NE(AquariumLogic::Instance(), nullptr);
    }
    void StepSeconds(float s) { engine.StepFixed(static_cast<int>(s * 60.0f + 0.5f)); }
    void TapKey(kl::KeyCode key) {
        kl::Input::QueueEvent({kl::InputEventType::KeyDown, key});
        engine.StepFixed();
        kl::Input::QueueEvent({kl::InputEventType::KeyUp, key});
        engine.StepFixed(2);
    }
    static GameData& data() { return GameData::single(); }
    // The account record as the next launch reads it.
    DataUnion ReloadedUnion() {
        DataUnion kept = data().dataUnion;
        data().dataUnion = DataUnion{};
        data().LoadDataUnion("");
        DataUnion saved = data().dataUnion;
        data().dataUnion = kept;
        return saved;
    }
    AquariumData Reloaded() { return ReloadedUnion().aquariumData; }

    std::vector<std::string> lines;
    kl::Log::Sink logs;
    kl::Engine engine;
    Clock::time_point now;
};

}  // namespace kelpline::test
