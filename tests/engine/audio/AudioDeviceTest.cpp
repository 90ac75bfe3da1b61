/*
 * Drives AudioDevice and AudioSource through SDL's substitute drivers, so playback can be checked
 * without hardware. The first tests look at state alone: which calls succeed, what counts as
 * playing and who holds a channel. The MixedOutputTest cases go further and measure the peak of
 * the samples the mixer wrote to disk. The device is reached through static calls and shared by
 * the whole process, so each test that opens it relies on DeviceGuard to close it again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace kl {
namespace {
using test::LogCatcher;
using test::ScopedEnv;
using test::TempDir;
using test::WavBytes;

// At 441 Hz and 44100 samples a second one period is 100 samples, so sample 25 falls on the crest
// and the clip's peak is `amp` itself. The level checks below build on that.
std::shared_ptr<AudioClip> ToneClip(float seconds, float amp = 0.8f) {
    return AudioClip::FromMemory("Tone", WavBytes(test::Tone(441, seconds, amp)));
}

// Puts the static device state back even when an ASSERT leaves the test early. Declared before the
// Engine, it is destroyed after it, so the sources go before the device closes.
struct DeviceGuard {
    ~DeviceGuard() {
        AudioDevice::Close();
        AudioDevice::SetMuted(false);
    }
};

TEST(AudioDeviceTest, WithoutADeviceEverythingPlaysSilentlyAfterOneLogLine) {
    // SDL finds no driver by this name, which makes Open fail on machines with sound too. The
    // variable has to be set before Open.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    DeviceGuard guard;
    Engine engine;
    LogCatcher log;
    EXPECT_FALSE(AudioDevice::Open());
    // The same count is checked at the end of the test, so none of the silent calls in between may
    // log a line of its own.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(AudioDevice::IsOpen());

    auto loop = ToneClip(0.2f);
    auto blip = ToneClip(0.02f);
    auto* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(loop);
    source->SetLoop(true);
    std::string error;
    EXPECT_TRUE(source->Play(&error));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->PlayOneShot(blip, 1.0f, &error));
    EXPECT_TRUE(AudioDevice::PlayEffect(*blip, 0.5f, &error));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // A clip played once counts as playing for its length, as it would with sound.
    source->SetLoop(false);
    // The blip lasts 20 ms and the sleep below is 60 ms, so the clip has run out by the second
    // check although no mixer consumed it.
    source->SetClip(blip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(error.empty());
}

TEST(AudioDeviceTest, EffectsOverlapAndSourcesHoldTheirOwnChannels) {
    DeviceGuard guard;
    Engine engine;
    AudioDeviceSpec spec;
    // Two source channels for three sources, so the third Play has to fail.
    spec.sourceChannels = 2;
    ASSERT_TRUE(AudioDevice::Open(spec)) << "the tests run with SDL_AUDIODRIVER=dummy";
    // Long enough that the two effects are still sounding when they are counted again further
    // down.
    auto clip = ToneClip(2.0f);
    EXPECT_TRUE(AudioDevice::PlayEffect(*clip, 1.0f));
    EXPECT_TRUE(AudioDevice::PlayEffect(*clip, 1.0f));
    EXPECT_EQ(AudioDevice::PlayingEffects(), 2);

    std::vector<AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(GameObject::Create("S")->AddComponent<AudioSource>());
        sources.back()->SetClip(clip);
        sources.back()->SetLoop(true);
    }
    EXPECT_TRUE(sources[0]->Play());
    EXPECT_TRUE(sources[1]->Play());
    std::string error;
    EXPECT_FALSE(sources[2]->Play(&error)) << "only two source channels";
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(sources[2]->isPlaying());
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_EQ(AudioDevice::PlayingEffects(), 2) << "sources never take effect channels";

    // Channels change hands in turn: source 0 gives its channel to source 2, then the destroyed
    // source 1 leaves one for source 0. DestroyImmediate is used because no frame is stepped here
    // that would carry out a deferred Destroy.
    sources[0]->Stop();
    EXPECT_TRUE(sources[2]->Play()) << "a stopped source frees its channel";
    DestroyImmediate(sources[1]->gameObject());
    EXPECT_TRUE(sources[0]->Play()) << "a destroyed source frees its channel";
}

TEST(AudioDeviceTest, TheNewestMusicSourceTakesTheMusicChannelOver) {
    DeviceGuard guard;
    Engine engine;
    ASSERT_TRUE(AudioDevice::Open());
    auto clip = ToneClip(1.0f);
    AudioSource* a = GameObject::Create("A")->AddComponent<AudioSource>();
    AudioSource* b = GameObject::Create("B")->AddComponent<AudioSource>();
    // Both sources loop, so `a` can stop playing only because `b` took the channel, not because
    // its clip ended.
    for (auto* s : {a, b}) {
        s->SetOutput(AudioOutput::Music);
        s->SetClip(clip);
        s->SetLoop(true);
    }
    a->Play();
    b->Play();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    a->Stop();  // the former owner stopping must not silence the new one
    EXPECT_TRUE(b->isPlaying());
}

TEST(AudioDeviceTest, ClipsPlayAgainAfterTheDeviceReopens) {
    DeviceGuard guard;
    Engine engine;
    ASSERT_TRUE(AudioDevice::Open());
    auto clip = ToneClip(1.0f);
    EXPECT_TRUE(AudioDevice::PlayEffect(*clip, 1.0f));
    // The clip was already played on the first device and is kept across the reopening. The count
    // of 1 at the end shows that the effect from before the Close is no longer included.
    AudioDevice::Close();
    ASSERT_TRUE(AudioDevice::Open());
    std::string error;
    EXPECT_TRUE(AudioDevice::PlayEffect(*clip, 1.0f, &error)) << error;
    EXPECT_EQ(AudioDevice::PlayingEffects(), 1);
}

// The disk driver writes the mixed output to a file (signed 16-bit stereo), so levels can be checked.
class MixedOutputTest : public ::testing::Test {
protected:
    TempDir dir{"mix"};
    std::string file = (dir.path / "out.raw").string();

    // Peak (0..1) of the mixed output while `play` sounds, over at least `frames` output frames.
    float MixPeak(const std::function<void()>& play, size_t frames = 44100) {
        // SDL reads these variables when the device opens, so they are set before Open. Standing
        // outside the inner block, they also stay in force until the device has closed.
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv out("SDL_DISKAUDIOFILE", file);
        // A delay of 1 ms per buffer lets the disk driver write faster than real time, which keeps
        // the tests short.
        ScopedEnv delay("SDL_DISKAUDIODELAY", "1");
        {
            // The guard lives in an inner block so that the device is closed, and the file
            // finished, before the file is read below.
            DeviceGuard guard;
            Engine engine;
            // -1 lies outside the 0..1 range of a peak, so callers can tell a missing driver from
            // silence and skip.
            if (!AudioDevice::Open()) return -1.0f;
            play();
            // Bounds the wait: if the file stops growing, the loop gives up after 10 s instead of
            // hanging.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            std::error_code ec;
            // A stereo frame of 16-bit samples takes 4 bytes, so the default 44100 frames are
            // 176400 bytes.
            while (std::filesystem::file_size(file, ec) < frames * 4 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(file, std::ios::binary);
        std::vector<int16_t> pcm(frames * 2);
        in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(pcm.size() * 2));
        // The file may hold less than was asked for; gcount gives the bytes that arrived, two per
        // sample.
        pcm.resize(size_t(in.gcount()) / 2);
        int peak = 0;
        // As an int, -32768 can become 32768, which int16_t could not hold. Dividing by 32767
        // matches the scale WavBytes writes with.
        for (int16_t v : pcm) peak = std::max(peak, std::abs(int(v)));
        return float(peak) / 32767.0f;
    }
};

TEST_F(MixedOutputTest, SourceVolumeScalesTheOutputAndTheGlobalMuteSilencesIt) {
    auto clip = ToneClip(0.5f, 0.8f);
    // Returns a callback for MixPeak to run once the device is open. `volume` and `muted` are
    // captured by value because these parameters are gone by the time it runs; `clip` belongs to
    // the test body and may stay a reference.
    auto loopAt = [&](float volume, bool muted) {
        return [&, volume, muted] {
            // Set before Play, so that no audible sample gets into the file and the muted peak can
            // be compared with exactly 0.
            AudioDevice::SetMuted(muted);
            auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
            s->SetClip(clip);
            s->SetLoop(true);
            s->SetVolume(volume);
            s->Play();
        };
    };
    float full = MixPeak(loopAt(1.0f, false));
    if (full < 0) GTEST_SKIP() << "no disk audio driver";
    float half = MixPeak(loopAt(0.5f, false));
    float muted = MixPeak(loopAt(1.0f, true));
    EXPECT_NEAR(full, 0.8f, 0.05f);
    // Half the volume on a 0.8 tone gives 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(half, 0.4f, 0.05f);
    EXPECT_EQ(muted, 0.0f);
}

TEST_F(MixedOutputTest, AOneShotPlaysAtTheSourceVolumeTimesItsScale) {
    auto clip = ToneClip(0.5f, 0.8f);
    float peak = MixPeak([&] {
        auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
        s->SetVolume(0.5f);
        s->PlayOneShot(clip, 0.5f);
    });
    if (peak < 0) GTEST_SKIP() << "no disk audio driver";
    // Tone, source volume and one-shot scale multiply: 0.8 * 0.5 * 0.5 = 0.2. The clip ends after
    // half a second, but the peak over the whole recording keeps its level.
    EXPECT_NEAR(peak, 0.2f, 0.03f);
}

}  // namespace
}  // namespace kl

namespace kl {
namespace {

TEST_F(MixedOutputTest, SourcesStartedWhileThePauseHoldsWaitForTheResumeAndEffectsAreDropped) {
    auto clip = ToneClip(0.5f, 0.8f);
    struct Case {
        const char* label;
        bool resume;
        bool heard;
    };
    // The pause comes first: the mixer runs on its own thread, so output between a start and a pause is a race.
    const Case cases[] = {
        {"started while paused", false, false},
        {"started while paused, then resumed", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Filled in inside the callback, because the source lives in the Engine that MixPeak
        // destroys before it returns.
        bool stillPlaying = false;
        float peak = MixPeak([&] {
            AudioDevice::SetPaused(true);
            auto* s = GameObject::Create("S")->AddComponent<AudioSource>();
            s->SetClip(clip);
            s->SetLoop(true);
            s->Play();
            // Were this effect kept until the resume, it would mix with the loop of the same clip
            // and could lift the peak above the 0.8 expected below.
            s->PlayOneShot(clip, 1.0f);
            stillPlaying = s->isPlaying();
            if (c.resume) AudioDevice::SetPaused(false);
        });
        // DeviceGuard resets the mute but not the pause, so the pause is lifted here, ahead of the
        // skip, or it would carry over into what runs next.
        AudioDevice::SetPaused(false);
        if (peak < 0) GTEST_SKIP() << "no disk audio driver";
        EXPECT_TRUE(stillPlaying);
        if (c.heard)
            EXPECT_NEAR(peak, 0.8f, 0.05f);  // the looping source only: the effect was dropped
        else
            EXPECT_EQ(peak, 0.0f);
    }
}

}  // namespace
}  // namespace kl
