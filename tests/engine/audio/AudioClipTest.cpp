/*
 * Builds small WAV fixtures in code and checks what AudioClip makes of them: a name, a length and
 * a format from good bytes, or nothing plus one error line from bad ones. Clips come in by file
 * path or straight from memory, and no audio device is opened on the way.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioTestUtil.h"

namespace kl {
namespace {
using test::LogCatcher;
using test::TempDir;
using test::WavBytes;
using test::WriteFile;

TEST(AudioClipTest, LoadsAWavByItsStemAndMeasuresItWithoutADevice) {
    ASSERT_FALSE(AudioDevice::IsOpen());
    TempDir dir("clip");
    // 0.25 s at 22050 Hz is cut to 5512 whole samples, about 0.24998 s, so the length is compared
    // with a tolerance.
    auto path = WriteFile(dir.path / "sound" / "FishHit.wav", WavBytes(test::Tone(440, 0.25f, 0.8f, 22050), 22050));
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "FishHit");
    EXPECT_NEAR(clip->length(), 0.25, 1e-3);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
}

TEST(AudioClipTest, UnreadableFilesGiveNothingAndOneErrorLine) {
    TempDir dir("clip");
    // WavBytes writes a 44-byte header, so a cut at 30 ends the file inside the format chunk.
    std::vector<uint8_t> truncated = WavBytes(test::Tone(440, 0.1f));
    truncated.resize(30);  // the header promises data that is not there
    struct Case {
        const char* label;
        std::string path;
    };
    Case cases[] = {
        {"missing", (dir.path / "Nope.wav").string()},
        {"truncated", WriteFile(dir.path / "Cut.wav", truncated)},
        {"empty", WriteFile(dir.path / "Empty.ogg", {})},
        {"wav that is text",
         WriteFile(dir.path / "Notes.wav", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'})},
        {"ogg that is a wav", WriteFile(dir.path / "Renamed.OGG", WavBytes(test::Tone(440, 0.1f)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new catcher for each case keeps the line count to that one load.
        LogCatcher log;
        EXPECT_FALSE(AudioClip::Load(c.path));
        // ASSERT rather than EXPECT, since the next checks index lines[0].
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, LogLevel::Error);
        EXPECT_NE(log.lines[0].second.find(c.path), std::string::npos);
    }
}

TEST(AudioClipTest, AClipFromMemoryKeepsItsGivenName) {
    auto clip = AudioClip::FromMemory("Bell", WavBytes(test::Tone(880, 0.5f)));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Bell");
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);
}

}  // namespace
}  // namespace kl
