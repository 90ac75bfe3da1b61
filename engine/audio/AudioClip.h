#pragma once
// A sound loaded from a file (WAV; OGG and the other formats SDL_mixer reads once the device is open), named by
// its file's stem: "content/audio/sound/Bell.wav" is the clip "Bell". Loading reads and checks the file at once;
// the samples are converted for the device the first time the clip plays, so clips load before the device opens,
// or with no device at all. Clips are shared: whoever plays one holds a std::shared_ptr to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace kl {

class AudioClip {
public:
    // The clip in the file at `path`, or nullptr with one log line when it is missing or not a sound.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip from the bytes of a sound file (a bundle entry, a test fixture); nullptr with a log line when invalid.
    static std::shared_ptr<AudioClip> FromMemory(std::string name, std::vector<uint8_t> bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Length in seconds (0 when the format could not be measured without the device).
    double length() const { return lengthSeconds_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // The samples converted for the open device, decoded on first use; nullptr with `error` filled when the
    // device is closed or the data does not decode. Used by the audio module only.
    Mix_Chunk* DeviceChunk(std::string* error);
    // Frees the converted samples (the device is closing); the next DeviceChunk decodes again.
    void ReleaseDeviceChunk();
    // Frees the converted samples of every live clip.
    static void ReleaseAllDeviceChunks();

private:
    AudioClip() = default;
    static std::shared_ptr<AudioClip> Make(std::string name, std::string path, std::vector<uint8_t> bytes);
    std::string name_;
    std::string path_;
    std::vector<uint8_t> bytes_;  // the file, kept until decoded when it came from a path
    Mix_Chunk* chunk_ = nullptr;
    double lengthSeconds_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace kl
