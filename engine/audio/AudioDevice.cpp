/*
 * Runs the mixer behind one shared state: open, mute and pause flags, plus tables of owners,
 * volumes and waiting starts indexed by mixer channel. Effects pick their own channel and play at
 * once, while a source acquires a channel, sets its volume, starts it and releases it later. The
 * tables are filled only between Open and Close, so the public channel calls test for an open
 * device first. Mute and pause outlive a Close and apply to what is opened next.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace kl {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kEffectTag = 1;

struct State {
    bool open = false;
    bool muted = false;
    bool paused = false;
    AudioDeviceSpec spec;
    std::vector<uint64_t> owners;  // per channel: the AudioSource holding it, 0 when free
    std::vector<float> volumes;    // per channel, before the mute
    struct Pending {
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
    };
    std::vector<Pending> pending;  // per channel: started during a pause, plays on the resume
};
State& S() {
    static State s;
    return s;
}

int ToMixVolume(float v) {
    if (!(v > 0.0f)) return 0;  // also catches NaN
    return static_cast<int>(std::lround(std::min(v, 1.0f) * MIX_MAX_VOLUME));
}

bool ValidChannel(int ch) { return S().open && ch >= 0 && ch < static_cast<int>(S().owners.size()); }

void ApplyVolume(int ch) { Mix_Volume(ch, S().muted ? 0 : ToMixVolume(S().volumes[ch])); }
}  // namespace

bool AudioDevice::Open(const AudioDeviceSpec& spec) {
    State& s = S();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device, playing silently: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudioDevice(spec.frequency, AUDIO_S16SYS, spec.channels, spec.bufferFrames, nullptr, 0) != 0) {
        Log::Warning(std::string("No audio device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.open = true;
    s.spec = spec;
    // Room for music, the sources and at least one effect: with 8 sources a request for 4 channels
    // becomes 10.
    s.spec.mixChannels = std::max(spec.mixChannels, spec.sourceChannels + 2);
    Mix_AllocateChannels(s.spec.mixChannels);
    Mix_ReserveChannels(1 + s.spec.sourceChannels);  // keep music and sources out of "any free channel"
    // With the default spec channel 0 is music, 1 to 8 are sources and 9 to 31 form this group.
    Mix_GroupChannels(1 + s.spec.sourceChannels, s.spec.mixChannels - 1, kEffectTag);
    s.owners.assign(s.spec.mixChannels, 0);
    s.pending.assign(static_cast<size_t>(s.spec.mixChannels), {});
    s.volumes.assign(s.spec.mixChannels, 1.0f);
    // Brings in a mute that was set before the device opened.
    for (int ch = 0; ch < s.spec.mixChannels; ++ch) ApplyVolume(ch);
    return true;
}

void AudioDevice::SetPaused(bool paused) {
    State& s = S();
    s.paused = paused;
    if (!s.open) return;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    // Held sounds go on first, then the waiting starts are made. The exchange empties each entry,
    // so the next resume cannot start it again.
    Mix_Resume(-1);
    for (size_t ch = 0; ch < s.pending.size(); ++ch) {
        auto p = std::exchange(s.pending[ch], {});
        if (p.chunk) Mix_PlayChannel(static_cast<int>(ch), p.chunk, p.loop ? -1 : 0);
    }
}

bool AudioDevice::IsPaused() { return S().paused; }

void AudioDevice::Close() {
    State& s = S();
    if (!s.open) return;
    // The order matters: channels stop before their chunks are freed, and chunks are freed while
    // IsOpen still holds, since ReleaseDeviceChunk frees nothing after that.
    Mix_HaltChannel(-1);
    AudioClip::ReleaseAllDeviceChunks();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.owners.clear();
    s.pending.clear();
    s.volumes.clear();
}

bool AudioDevice::IsOpen() { return S().open; }

void AudioDevice::SetMuted(bool muted) {
    State& s = S();
    s.muted = muted;
    if (!s.open) return;
    for (int ch = 0; ch < static_cast<int>(s.owners.size()); ++ch) ApplyVolume(ch);
}

bool AudioDevice::IsMuted() { return S().muted; }

bool AudioDevice::PlayEffect(AudioClip& clip, float volume, std::string* error) {
    State& s = S();
    if (!s.open) return true;
    // Decoding comes before the pause test, so a clip that does not decode is reported even during
    // a pause.
    Mix_Chunk* chunk = clip.DeviceChunk(error);
    if (!chunk) return false;
    if (s.paused) return true;  // an effect belongs to its moment: one made in the background is not heard later
    int ch = Mix_GroupAvailable(kEffectTag);
    if (ch < 0) ch = Mix_GroupOldest(kEffectTag);
    if (ch < 0) {
        if (error) *error = "no effect channel";
        return false;
    }
    // A cut effect must be silent before its channel's volume changes, or its last samples would
    // jump in level.
    Mix_HaltChannel(ch);
    // The volume goes on before the sound starts, so no samples mix at the previous effect's level.
    s.volumes[ch] = volume;
    ApplyVolume(ch);
    if (Mix_PlayChannel(ch, chunk, 0) < 0) {
        if (error) *error = Mix_GetError();
        return false;
    }
    return true;
}

void AudioDevice::StopEffects() {
    if (S().open) Mix_HaltGroup(kEffectTag);
}

int AudioDevice::PlayingEffects() {
    State& s = S();
    if (!s.open) return 0;
    int n = 0;
    for (int ch = 1 + s.spec.sourceChannels; ch < s.spec.mixChannels; ++ch) n += Mix_Playing(ch) ? 1 : 0;
    return n;
}

int AudioDevice::AcquireChannel(uint64_t owner, bool music) {
    State& s = S();
    if (!s.open) return -1;
    if (music) {
        // A new owner cuts the track and any waiting start; the same owner asking again keeps its
        // sound. The former owner can tell through Owns.
        if (s.owners[kMusicChannel] != owner) {
            Mix_HaltChannel(kMusicChannel);
            s.pending[kMusicChannel] = {};
        }
        s.owners[kMusicChannel] = owner;
        return kMusicChannel;
    }
    // A channel is free when nobody holds it or its holder's sound has ended.
    for (int pass = 0; pass < 2; ++pass) {
        for (int ch = 1; ch <= s.spec.sourceChannels; ++ch) {
            // The first pass takes an unheld channel or one the owner has; the second takes one
            // over from a holder that has fallen silent. If others hold channels 1 to 8 and only
            // the sound on 3 has ended, a newcomer gets 3.
            bool free = pass == 0 ? s.owners[ch] == 0 || s.owners[ch] == owner : !ChannelPlaying(ch);
            if (free) {
                s.owners[ch] = owner;
                return ch;
            }
        }
    }
    return -1;
}

void AudioDevice::ReleaseChannel(int channel, uint64_t owner) {
    // A source that lost its channel must not silence the one that took it over.
    if (!ValidChannel(channel) || S().owners[channel] != owner) return;
    Mix_HaltChannel(channel);
    S().pending[static_cast<size_t>(channel)] = {};
    S().owners[channel] = 0;
}

bool AudioDevice::Owns(int channel, uint64_t owner) { return ValidChannel(channel) && S().owners[channel] == owner; }

void AudioDevice::SetChannelVolume(int channel, float volume) {
    if (!ValidChannel(channel)) return;
    S().volumes[channel] = volume;
    ApplyVolume(channel);
}

bool AudioDevice::StartChannel(int channel, AudioClip& clip, bool loop, std::string* error) {
    if (!ValidChannel(channel)) return true;
    Mix_Chunk* chunk = clip.DeviceChunk(error);
    if (!chunk) return false;
    // Starting and then pausing would race the mixer thread, which could mix a moment of sound in between.
    if (S().paused) {
        // Drops the sound held there, which the resume would otherwise set going again before the
        // new one.
        Mix_HaltChannel(channel);
        S().pending[static_cast<size_t>(channel)] = {chunk, loop};
        return true;
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        if (error) *error = Mix_GetError();
        return false;
    }
    return true;
}

bool AudioDevice::ChannelPlaying(int channel) {
    // A waiting start counts, or AcquireChannel could give its channel away during a pause.
    return ValidChannel(channel) && (Mix_Playing(channel) != 0 || S().pending[static_cast<size_t>(channel)].chunk);
}

void AudioDevice::HaltChannel(int channel) {
    if (!ValidChannel(channel)) return;
    Mix_HaltChannel(channel);
    S().pending[static_cast<size_t>(channel)] = {};
}

}  // namespace kl
