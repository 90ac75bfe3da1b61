/*
 * Tests the sound manager from clip lookup through playback to stored volumes, then checks the
 * looped recordings themselves. Lookups ignore case and keep music and sounds apart; playback goes
 * through two child sources that are made on first use. Settings, the data folder and the audio
 * device are process-wide, so the fixture points them at a private folder and resets them after
 * each test. Tests that count playing effects or inspect the music source with a device open it
 * first, and one test forces the opening to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"
#include "src/manager/SoundManager.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

namespace kl {
namespace {
using test::LogCatcher;
using test::ScopedEnv;
using test::TempDir;

// Keeps the errors in the order they were logged, so a test can compare the whole list at once.
std::vector<std::string> Errors(const LogCatcher& log) {
    std::vector<std::string> out;
    for (const auto& [level, line] : log.lines)
        if (level == LogLevel::Error) out.push_back(line);
    return out;
}

// A sound manager over the built catalogue, with its settings in a private folder. The audio device is the one
// the tests run with (SDL_AUDIODRIVER=dummy) unless a test says otherwise.
class SoundManagerTest : public ::testing::Test {
protected:
    TempDir data{"sound-settings"};
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        // The folder must change before the reload, or the store would read the previous folder's
        // settings.
        StorageDirs::SetDataDir(data.path.string());
        SettingsStore::Shared().Reload();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The engine goes before the device its sources play through. The reload comes after the
        // folder is reset, so this test's volumes do not reach the next one.
        engine.reset();
        AudioDevice::Close();
        StorageDirs::SetDataDir("");
        SettingsStore::Shared().Reload();
    }
    SoundManager* MakeManager() {
        auto* sm = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns a pointer.
        EXPECT_GT(sm->LoadCatalogue(), 0) << "content built into " << ContentDir();
        return sm;
    }
};

TEST_F(SoundManagerTest, EveryClipTheGamePlaysIsInTheCatalogue) {
    auto* sm = MakeManager();
    for (const char* name : {"AboveWater", "UnderWater", "Aquarium"}) EXPECT_TRUE(sm->GetMusic(name)) << name;
    for (const char* name :
         {"Bell",    "Coin",    "Crack",    "FishHit",     "HookSplashIn", "HookSplashOut", "Meat",
          "Perfect", "PopOff",  "ShopOpen", "Thunder",     "UIClick",      "Walk",          "Worldmap",
          "eggout",  "knife_1", "scrape_1", "ReelingDrop", "cutomerCome",  "customerEat",   "WalkAwaySplash"})
        EXPECT_TRUE(sm->GetSound(name)) << name;
}

TEST_F(SoundManagerTest, ClipsAreFoundWithoutRegardToCaseAndOnTheirOwnChannelOnly) {
    auto* sm = MakeManager();
    struct Case {
        const char* asked;
        const char* found;
        bool music;
    };
    // A null found marks an expected miss. "AboveWater" and "Bell" both exist, but each is asked
    // for here on the other channel.
    Case cases[] = {
        {"bell", "Bell", false},
        {"BELL", "Bell", false},
        {"Knife_1", "knife_1", false},
        {"reelingdrop", "ReelingDrop", false},
        {"abovewater", "AboveWater", true},
        {"AQUARIUM", "Aquarium", true},
        {"AboveWater", nullptr, false},
        {"Bell", nullptr, true},
        {"Nope", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const auto* item = c.music ? sm->GetMusic(c.asked) : sm->GetSound(c.asked);
        if (!c.found) {
            EXPECT_FALSE(item);
            continue;
        }
        ASSERT_TRUE(item);
        // The clip keeps its catalogue spelling, however the request was written.
        EXPECT_EQ(item->clip->name(), c.found);
    }
    // Cached under the name as asked; a miss is not cached, so a clip added later is found.
    EXPECT_TRUE(sm->cacheSoundAudio.count("bell"));
    EXPECT_FALSE(sm->cacheSoundAudio.count("Nope"));
    EXPECT_EQ(sm->GetSound("bell"), sm->GetSound("bell"));
    auto bell = sm->GetSound("Bell")->clip;
    // Lookup goes by the clip's name, "Nope", and not by the entry's name, "Late". The ratio of
    // 0.5 then shows that this entry was the one found.
    sm->sounds.push_back({"Late", {{AudioClip::FromMemory("Nope", test::WavBytes(test::Tone(440, 0.1f))), 0.5f}}});
    ASSERT_TRUE(sm->GetSound("nope"));
    EXPECT_EQ(sm->GetSound("nope")->ratio, 0.5f);
}

TEST_F(SoundManagerTest, PlayingSoundsByNameAndTheirFailures) {
    ASSERT_TRUE(AudioDevice::Open());
    auto* sm = MakeManager();
    {
        LogCatcher log;
        sm->PlaySound("");
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(sm->transform().childCount(), 0) << "an empty name returns before making the sources";
        EXPECT_EQ(AudioDevice::PlayingEffects(), 0);
    }
    {
        LogCatcher log;
        sm->PlaySound("bell");
        sm->PlaySound("COIN");
        EXPECT_TRUE(Errors(log).empty());
        EXPECT_EQ(AudioDevice::PlayingEffects(), 2) << "effects overlap on the sound channel";
    }
    {
        LogCatcher log;
        sm->PlaySound("Trumpet");
        sm->PlayMusic("Disco");
        // The typed null pointer selects the overload that takes a clip, which reports its own
        // error instead of a missing name.
        sm->PlaySound(std::shared_ptr<AudioClip>());
        EXPECT_EQ(Errors(log), (std::vector<std::string>{"没有找到音频文件：Trumpet", "没有找到音频文件：Disco",
                                                         "音频错误:no clip"}));
    }
}

TEST_F(SoundManagerTest, MusicPlaysAtRatioTimesVolumeAndAnEmptyNameStopsIt) {
    ASSERT_TRUE(AudioDevice::Open());
    auto* sm = MakeManager();
    float ratio = sm->GetMusic("UnderWater")->ratio;
    sm->PlayMusic("underwater");
    AudioSource* music = sm->musicSource.Get();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->clip()->name(), "UnderWater");
    // With no stored settings the music volume is 1, so the source's volume equals the clip's
    // ratio.
    EXPECT_FLOAT_EQ(music->volume(), ratio);

    // This writes 0.5 straight to the source. Playing again multiplies the ratio back in: a ratio
    // of 0.8 would give 0.4.
    sm->SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f) << "the ratio waits for the next PlayMusic";
    sm->PlayMusic("UnderWater");
    EXPECT_FLOAT_EQ(music->volume(), 0.5f * ratio);

    sm->PlayMusic("");
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(music->clip());
    // PlayMusic has already made the sources, so another Init must not add a second pair.
    sm->Init();
    EXPECT_EQ(sm->transform().childCount(), 2) << "Music and Sound, made once";
}

TEST_F(SoundManagerTest, SwitchesStoreTheirVolumeAndItSurvivesARestart) {
    // Member pointers let one sequence of steps run for both music and sound.
    struct Case {
        const char* key;
        void (SoundManager::*Switch)(bool);
        float (SoundManager::*Volume)() const;
    };
    Case cases[] = {{"MusicVolume", &SoundManager::SwitchMusic, &SoundManager::Musicvolume},
                    {"SoundVolume", &SoundManager::SwitchSound, &SoundManager::Soundvolume}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto* sm = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        (sm->*c.Switch)(false);
        EXPECT_EQ((sm->*c.Volume)(), 0.0f);
        // Destroyed at once, not at the end of a frame, so the first manager is gone before the
        // next one is created.
        DestroyImmediate(sm->gameObject());

        // A fresh settings store over the same folder, as after a restart.
        SettingsStore::Shared().Reload();
        // The fallback of 1 differs from the expected 0, so a key that was never saved fails the
        // check. The later read uses a fallback of 0 against 0.9 for the same reason.
        EXPECT_EQ(DataCenter::instance().GetFloat(c.key, 1.0f), 0.0f);
        auto* again = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        EXPECT_EQ((again->*c.Volume)(), 0.0f);
        EXPECT_EQ(SoundManager::Instance(), again);

        // Switching on restores the default volume, so 0.9 is set first to tell it apart from both
        // 0 and 1.
        again->defMusic = again->defSound = 0.9f;
        (again->*c.Switch)(true);
        SettingsStore::Shared().Reload();
        EXPECT_FLOAT_EQ(DataCenter::instance().GetFloat(c.key, 0.0f), 0.9f);
        DestroyImmediate(again->gameObject());
        EXPECT_EQ(SoundManager::Instance(), nullptr);
    }
}

TEST_F(SoundManagerTest, WithoutAnAudioDeviceTheGamePlaysOnSilently) {
    // Must be set before the device is opened, since SDL reads the driver name when its audio
    // starts.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    ASSERT_FALSE(AudioDevice::Open());
    auto* sm = MakeManager();
    ASSERT_TRUE(sm->GetSound("Coin"));
    // Starts after the failed opening, so only errors raised by the play calls are counted.
    LogCatcher log;
    engine->StepFixed(2);
    sm->PlayMusic("AboveWater");
    EXPECT_TRUE(sm->musicSource->isPlaying()) << "a looping clip counts as playing";
    sm->PlaySound("FishHit");
    sm->PlaySound(sm->GetSound("Coin")->clip);
    sm->SwitchSound(false);
    sm->PlaySound("Bell");
    sm->PlayMusic("");
    engine->StepFixed(2);
    EXPECT_TRUE(Errors(log).empty());
}

// The looped clips must join end to start with no click: the step from the last sample to the first, and the
// bend across it, are no larger than the clip's own 99.9th-percentile steps.
std::vector<float> ReadMonoWav(const std::string& path) {
    // A file that cannot be opened gives an empty result, as does one with no data chunk; the
    // caller's size check catches both.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out;
    // Sample data need not come first in a WAV file, so the chunks are walked from byte 12, just
    // past "RIFF", the size and "WAVE". Each has an 8-byte header: a four-letter name and a
    // little-endian length.
    for (size_t pos = 12; pos + 8 <= b.size();) {
        uint32_t size = uint8_t(b[pos + 4]) | uint8_t(b[pos + 5]) << 8 | uint8_t(b[pos + 6]) << 16 |
                        uint32_t(uint8_t(b[pos + 7])) << 24;
        if (std::string(&b[pos], 4) == "data") {
            // Bounded by the chunk and by the file, so a length larger than the file does not read
            // past the buffer.
            for (size_t i = pos + 8; i + 1 < pos + 8 + size && i + 1 < b.size(); i += 2)
                out.push_back(float(int16_t(uint8_t(b[i]) | uint8_t(b[i + 1]) << 8)) / 32767.0f);
            break;
        }
        // Chunks are padded to an even length: one of 5 bytes advances 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return out;
}

// Needs at least three samples; with fewer there is no bend to measure and the percentile would
// index an empty list.
bool JoinsSmoothly(const std::vector<float>& s) {
    size_t n = s.size();
    std::vector<float> d1, d2;
    for (size_t i = 0; i + 1 < n; ++i) d1.push_back(std::abs(s[i + 1] - s[i]));
    for (size_t i = 0; i + 2 < n; ++i) d2.push_back(std::abs(s[i + 2] - 2 * s[i + 1] + s[i]));
    // Takes its list by value, so sorting leaves the caller's order alone. For 1000 values the
    // index is 0.999 * 999, cut to 998, the second largest, so one extreme step does not set the
    // limit.
    auto q = [](std::vector<float> v) {
        std::sort(v.begin(), v.end());
        return v[size_t(0.999 * double(v.size() - 1))];
    };
    float join1 = std::abs(s[0] - s[n - 1]);
    // Two bends straddle the join: one centred on the last sample, one on the first. Either can
    // show a kink even when the two samples are close in value.
    float join2 = std::max(std::abs(s[0] - 2 * s[n - 1] + s[n - 2]), std::abs(s[1] - 2 * s[0] + s[n - 1]));
    return join1 <= q(d1) && join2 <= q(d2);
}

TEST(SoundContentTest, LoopedClipsJoinEndToStartWithoutAClick) {
    // 441.7 Hz for 0.2013 s is about 88.9 cycles, so the end does not meet the start.
    auto cut = test::Tone(441.7f, 0.2013f);  // stops mid-cycle: the check must see that
    EXPECT_FALSE(JoinsSmoothly(cut));
    for (const char* path :
         {"audio/music/AboveWater", "audio/music/UnderWater", "audio/music/Aquarium", "audio/sound/ReelingDrop"}) {
        SCOPED_TRACE(path);
        auto file = ResolveContentFile(path, {".wav"});
        ASSERT_TRUE(file) << "content built into " << ContentDir();
        auto samples = ReadMonoWav(*file);
        ASSERT_GT(samples.size(), 1000u);
        EXPECT_TRUE(JoinsSmoothly(samples));
    }
}

}  // namespace
}  // namespace kl
