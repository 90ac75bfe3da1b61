/*
 * Plays one clip through a mixer channel borrowed from AudioDevice, with the instance id as owner.
 * Play gives back any old channel, then acquires one, sets the volume and starts it. The channel
 * may be taken over meanwhile, so its number counts only while Owns confirms it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace kl {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // The channel lets go of the old clip's samples before clip_ may drop the last reference to
    // them.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice::Owns(channel_, GetInstanceId())) AudioDevice::SetChannelVolume(channel_, volume_);
}

void AudioSource::SetOutput(AudioOutput output) {
    if (output == output_) return;
    Stop();
    output_ = output;
}

bool AudioSource::Play(std::string* error) {
    if (!clip_) return true;
    Stop();
    playing_ = true;
    startedAt_ = std::chrono::steady_clock::now();
    // With no device the clock stands in for the mixer: isPlaying holds for 2.5 seconds on a 2.5
    // second clip, and goes on holding for a looping one.
    if (!AudioDevice::IsOpen()) return true;
    channel_ = AudioDevice::AcquireChannel(GetInstanceId(), output_ == AudioOutput::Music);
    if (channel_ < 0) {
        playing_ = false;
        if (error) *error = "no free audio channel";
        return false;
    }
    AudioDevice::SetChannelVolume(channel_, volume_);
    if (!AudioDevice::StartChannel(channel_, *clip_, loop_, error)) {
        Stop();
        return false;
    }
    return true;
}

void AudioSource::Stop() {
    playing_ = false;
    if (channel_ >= 0) AudioDevice::ReleaseChannel(channel_, GetInstanceId());
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    if (AudioDevice::IsOpen())
        return AudioDevice::Owns(channel_, GetInstanceId()) && AudioDevice::ChannelPlaying(channel_);
    if (loop_) return true;
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - startedAt_;
    return elapsed.count() < clip_->length();
}

bool AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale, std::string* error) {
    if (!clip) return true;
    // The product is fixed when the effect starts: 0.5 scaled by 0.5 plays at 0.25.
    return AudioDevice::PlayEffect(*clip, volume_ * std::clamp(volumeScale, 0.0f, 1.0f), error);
}

}  // namespace kl
