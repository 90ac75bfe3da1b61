/*
 * The constructor gives the registry a text source that notes the frame and path of each read and
 * returns the fixture file. `Load` then starts the load as a coroutine and steps the engine until
 * the callback is counted. The registry is a singleton, so the destructor must take the source out
 * again.
 */
#pragma once
// Loads the tables of tests/src/csv/fixtures through the registry inside a headless engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/game/ConfigInit.h"

using namespace kelpline;

inline std::string FixtureDir() { return std::string(KELPLINE_SOURCE_DIR) + "/tests/src/csv/fixtures"; }

// Read as binary so that line ends reach the parser unchanged; a file that cannot be opened gives
// no value, unlike an empty one.
inline std::optional<std::string> ReadFixture(const std::string& path) {
    std::ifstream in(FixtureDir() + "/" + path + ".csv", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TableFixture : public ::testing::Test {
protected:
    struct Read {
        int64_t frame;
        std::string path;
    };

    // Declared before `host`, because members are initialised in this order and the game object
    // needs a running engine.
    kl::Engine engine;
    kl::Component* host = kl::GameObject::Create("loader")->AddComponent<kl::Component>();
    ConfigInit& tables = ConfigInit::Instance();
    std::vector<Read> reads;
    int callbacks = 0;

    TableFixture() {
        tables.SetTextSource([this](const std::string& path) {
            reads.push_back({kl::Time::frameCount(), path});
            return ReadFixture(path);
        });
    }
    ~TableFixture() override {
        // The source captures `this` and would dangle after the test.
        tables.SetTextSource(nullptr);
        tables.SetAreaListener(nullptr);
    }

    void StartLoad(int area) {
        host->StartCoroutine(tables.LoadConfig(area, [this] { ++callbacks; }));
    }
    // Runs frames until the load's callback (at most two seconds of frames).
    void Load(int area) {
        // Counting from here lets one test load several times.
        int before = callbacks;
        StartLoad(area);
        for (int i = 0; i < 120 && callbacks == before; ++i) engine.StepFixed();
        ASSERT_EQ(callbacks, before + 1) << "the load never reached its callback";
    }
};
