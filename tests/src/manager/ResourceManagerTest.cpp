/*
 * Runs the resource loader against a temporary content folder, adding, changing and deleting files
 * between calls to tell cached answers from fresh reads. A hit is kept until Dispose, while a miss
 * is logged and looked up again on the next call. The loader is one shared instance, so the
 * fixture disposes it before and after each test to keep assets from crossing over. Object
 * templates come from registration instead of files, and the config tables can be routed through
 * the same text cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioTestUtil.h"
#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/game/ConfigInit.h"
#include "src/manager/ResourceManager.h"

using namespace kelpline;

namespace {
using kl::test::LogCatcher;
using kl::test::TempDir;

// Counts error lines that equal the whole message for this path, so misses of other paths and
// other errors do not disturb the count.
int Misses(const LogCatcher& log, const std::string& path) {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [&](const auto& l) {
        return l.first == kl::LogLevel::Error && l.second == "没有找到资源：" + path;
    }));
}

// Binary mode keeps "\n" as one byte on every platform, which the exact text comparisons rely on.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A private content folder, so files can appear while the test runs.
class ResourceManagerTest : public ::testing::Test {
protected:
    TempDir content{"resource-content"};
    std::string previousDir;
    ResourceManager& rm = ResourceManager::Single();

    void SetUp() override {
        // Saved before the switch, since TearDown has to put the shared content path back for
        // later tests.
        previousDir = kl::ContentDir();
        kl::SetContentDir(content.path.string());
        rm.Dispose();
    }
    void TearDown() override {
        rm.Dispose();
        kl::SetContentDir(previousDir);
    }
};

TEST_F(ResourceManagerTest, MissIsLoggedEveryCallAndTheFileIsFoundOnceItExists) {
    LogCatcher log;
    EXPECT_FALSE(rm.LoadSprite("Image/prop/shell"));
    EXPECT_FALSE(rm.LoadSprite("Image/prop/shell"));
    EXPECT_EQ(Misses(log, "Image/prop/shell"), 2);

    // The request names no extension; the loader finds the .svg by itself.
    Write(content.path / "Image/prop/shell.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    auto sprite = rm.LoadSprite("Image/prop/shell");
    ASSERT_TRUE(sprite);
    EXPECT_NE(sprite->path().find("shell.svg"), std::string::npos);

    // Cached: the file going away does not matter until Dispose.
    std::filesystem::remove(content.path / "Image/prop/shell.svg");
    EXPECT_EQ(rm.LoadSprite("Image/prop/shell"), sprite);
    EXPECT_EQ(Misses(log, "Image/prop/shell"), 2);
    rm.Dispose();
    // With the cache emptied and the file deleted, the lookup fails again and the count goes from
    // 2 to 3.
    EXPECT_FALSE(rm.LoadSprite("Image/prop/shell"));
    EXPECT_EQ(Misses(log, "Image/prop/shell"), 3);
}

TEST_F(ResourceManagerTest, TextsAreReadOnceAndMissingTextsAreLogged) {
    LogCatcher log;
    EXPECT_FALSE(rm.LoadTextAsset("csv/def/MapConfig"));
    EXPECT_EQ(Misses(log, "csv/def/MapConfig"), 1);

    Write(content.path / "csv/def/MapConfig.csv", "id,name\n1,Bay\n");
    EXPECT_EQ(rm.LoadTextAsset("csv/def/MapConfig"), "id,name\n1,Bay\n");
    // The file on disk now differs from the cached text, so a second read would show up in the
    // next check.
    Write(content.path / "csv/def/MapConfig.csv", "changed on disk");
    EXPECT_EQ(rm.LoadTextAsset("csv/def/MapConfig"), "id,name\n1,Bay\n");
}

TEST_F(ResourceManagerTest, TexturesAndClipsMissLikeTheOtherKinds) {
    LogCatcher log;
    EXPECT_FALSE(rm.LoadTexture("Image/bg/sea"));
    EXPECT_FALSE(rm.LoadAudioClip("audio/sound/Nothing"));
    EXPECT_EQ(Misses(log, "Image/bg/sea"), 1);
    EXPECT_EQ(Misses(log, "audio/sound/Nothing"), 1);

    kl::test::WriteFile(content.path / "audio/sound/Blip.wav", kl::test::WavBytes(kl::test::Tone(440, 0.05f)));
    auto clip = rm.LoadAudioClip("audio/sound/Blip");
    ASSERT_TRUE(clip);
    // The clip is named after the last part of the path, without folder or extension.
    EXPECT_EQ(clip->name(), "Blip");
    EXPECT_EQ(rm.LoadAudioClip("audio/sound/Blip"), clip);
}

TEST_F(ResourceManagerTest, ATemplateReplacedOrWithdrawnIsLoadedAfresh) {
    kl::Engine engine;
    rm.RegisterTemplate("prefab/other/food_1", kl::Prefab{"food_1", [](kl::GameObject&) {}});
    auto first = rm.LoadObject("prefab/other/food_1");
    ASSERT_TRUE(first);
    EXPECT_EQ(rm.LoadObject("prefab/other/food_1"), first);

    // Registering under a path already loaded must also drop the cached template, or the next load
    // would return the old one.
    rm.RegisterTemplate("prefab/other/food_1", kl::Prefab{"food_1", [](kl::GameObject& root) {
                                                              kl::GameObject::Create("crumb", &root.transform());
                                                          }});
    auto second = rm.LoadObject("prefab/other/food_1");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    kl::GameObject* made = kl::Instantiate(*second);
    // The first template builds no children and the second builds one, so a single child proves
    // the new build function ran.
    EXPECT_EQ(made->transform().childCount(), 1);

    LogCatcher log;
    rm.UnregisterTemplate("prefab/other/food_1");
    EXPECT_FALSE(rm.LoadObject("prefab/other/food_1"));
    EXPECT_EQ(Misses(log, "prefab/other/food_1"), 1);
}

TEST_F(ResourceManagerTest, TablesReadThroughTheLoaderOnceInstalled) {
    auto& config = ConfigInit::Instance();
    // Asking the config for the path keeps the test file where LoadAssets will look for it.
    const std::string path = config.TablePath("Probe");
    Write(content.path / (path + ".csv"), "a,b\n");
    InstallResourceText();
    EXPECT_EQ(config.LoadAssets("Probe"), "a,b\n");
    // The text now comes from the loader's cache, not the file.
    Write(content.path / (path + ".csv"), "changed");
    EXPECT_EQ(config.LoadAssets("Probe"), "a,b\n");
    // The config is a shared instance too; removing the source stops later tests from reading
    // tables through this loader.
    config.SetTextSource(nullptr);
}

}  // namespace
