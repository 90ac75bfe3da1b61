#pragma once
// The sound card, shared by every clip and source (the only place that talks to SDL_mixer). Open it once at
// start-up; when no device can be opened the game runs silently: one log line, and every play call afterwards
// succeeds without sound. Volumes are 0..1 and are multiplied by nothing else except the global mute.
//
// Mixer channels: channel 0 is the music channel (one looping track at a time), the next `sourceChannels` belong
// to AudioSource components while they play, and the rest form the effect group where one-shot sounds overlap
// (when all are busy the oldest effect is cut).
#include <cstdint>
#include <string>

namespace kl {

class AudioClip;

struct AudioDeviceSpec {
    int frequency = 44100;    // Hz
    int channels = 2;         // output speakers
    int bufferFrames = 1024;  // per mixing callback; about 23 ms at 44.1 kHz
    int mixChannels = 32;     // total mixer channels, music and sources included
    int sourceChannels = 8;   // channels reserved for AudioSource components
};

class AudioDevice {
public:
    // Opens the default output. False (and one log line) when there is none; the game then stays silent.
    static bool Open(const AudioDeviceSpec& spec = {});
    // Stops everything and closes the device; clips stay valid and decode again after the next Open.
    static void Close();
    static bool IsOpen();

    // The global mute: silences music, sources and effects without changing their volumes.
    static void SetMuted(bool muted);
    static bool IsMuted();
    // Holds every sound where it is (the window went to the background) and lets it go on from there. Sources
    // started while paused start on the resume; effects played while paused are dropped. Held and waiting
    // channels count as playing. Kept across Close and Open.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Plays `clip` once in the effect group at `volume`. False with `error` filled when the clip cannot be
    // decoded; true (and nothing heard) when there is no device.
    static bool PlayEffect(AudioClip& clip, float volume, std::string* error = nullptr);
    static void StopEffects();
    // Effects currently sounding (0 without a device).
    static int PlayingEffects();

    // Channel bookkeeping for AudioSource: -1 when there is no device or no free channel. The music channel is
    // taken over by its newest owner.
    static int AcquireChannel(uint64_t owner, bool music);
    static void ReleaseChannel(int channel, uint64_t owner);
    static bool Owns(int channel, uint64_t owner);
    static void SetChannelVolume(int channel, float volume);
    static bool StartChannel(int channel, AudioClip& clip, bool loop, std::string* error);
    static bool ChannelPlaying(int channel);
    static void HaltChannel(int channel);
};

}  // namespace kl
