#pragma once
// A component that plays one clip at a time, looping or once, at its own volume (0..1), plus overlapping
// one-shots through the device's effect group. A source on the music output plays on the single music channel
// (the newest music source takes it over); other sources hold a source channel while they play.
//
// Without an audio device a source keeps its state as if it played: isPlaying() is true while a looping clip runs
// and for the clip's length otherwise, so game logic behaves the same with and without sound.
// The source stops when disabled or destroyed.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace kl {

class AudioClip;

enum class AudioOutput { Source, Music };

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Applies at once, also to a clip already playing. Clamped to 0..1.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    AudioOutput output() const { return output_; }
    void SetOutput(AudioOutput output);

    // Starts the clip from its beginning (also when it was already playing). False with `error` filled when the
    // clip cannot be played; nothing happens without a clip.
    bool Play(std::string* error = nullptr);
    void Stop();
    bool isPlaying() const;
    // Plays `clip` once on top of everything, at volume() × volumeScale.
    bool PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f, std::string* error = nullptr);

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    AudioOutput output_ = AudioOutput::Source;
    int channel_ = -1;
    bool playing_ = false;  // Play was called and Stop was not
    std::chrono::steady_clock::time_point startedAt_;
};

}  // namespace kl
