/*
 * Loads sound files into clips and decodes them for the mixer on demand. Load and FromMemory both
 * end in Make, which checks the bytes and registers the clip in a process-wide list. DeviceChunk
 * builds the mixer's copy and caches it until it is released. The list lets the device free these
 * copies in one call before it closes, while the clips live on with their bytes or path to decode
 * from again.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace kl {
namespace {
// Holds bare pointers and owns nothing: Make adds a finished clip and the destructor takes it out.
std::vector<AudioClip*>& LiveClips() {
    static std::vector<AudioClip*> clips;
    return clips;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Bytes 4 to 7 hold the RIFF size, which is not compared.
bool LooksLikeWav(const std::vector<uint8_t>& b) {
    return b.size() >= 12 && std::equal(b.begin(), b.begin() + 4, "RIFF") &&
           std::equal(b.begin() + 8, b.begin() + 12, "WAVE");
}

bool HasExtension(const std::string& path, std::string_view ext) {
    std::string e = std::filesystem::path(path).extension().string();
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e == ext;
}

// Without a device only WAV can be decoded, so a file is at least checked against the signature its name
// promises: a damaged sound is reported when it loads, not when a player first opens the sound settings.
bool SignatureMismatch(const std::string& path, const std::vector<uint8_t>& b) {
    if (HasExtension(path, ".wav")) return !LooksLikeWav(b);
    if (HasExtension(path, ".ogg")) return b.size() < 4 || !std::equal(b.begin(), b.begin() + 4, "OggS");
    return false;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        Log::Error("Audio clip not found: " + path);
        return nullptr;
    }
    return Make(std::filesystem::path(path).stem().string(), path, std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::string name, std::vector<uint8_t> bytes) {
    return Make(std::move(name), {}, std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, std::string path, std::vector<uint8_t> bytes) {
    const std::string& label = path.empty() ? name : path;
    if (bytes.empty()) {
        Log::Error("Audio clip is empty: " + label);
        return nullptr;
    }
    if (!path.empty() && SignatureMismatch(path, bytes)) {
        Log::Error("Audio clip is not a readable " + std::filesystem::path(path).extension().string().substr(1) +
                   " file: " + label);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    if (LooksLikeWav(bytes)) {
        // SDL parses WAV without an audio device, so a damaged file is caught at load time.
        SDL_AudioSpec spec;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        // The reader works on bytes without copying them, so the vector must stay put until
        // loading ends; the 1 in the next call closes the reader, on failure too.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
            Log::Error("Audio clip is not a readable WAV: " + label + " (" + SDL_GetError() + ")");
            return nullptr;
        }
        // 16-bit stereo has 16 / 8 * 2 = 4 bytes a frame, so 176400 bytes at 44100 Hz last 1.0
        // second.
        int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        clip->frequency_ = spec.freq;
        clip->channels_ = spec.channels;
        clip->lengthSeconds_ = frameBytes > 0 && spec.freq > 0 ? double(len) / frameBytes / spec.freq : 0.0;
        SDL_FreeWAV(buf);
    } else if (AudioDevice::IsOpen()) {
        std::string error;
        // DeviceChunk decodes from bytes_, so they move in before the call.
        clip->bytes_ = std::move(bytes);
        if (!clip->DeviceChunk(&error)) {
            Log::Error("Audio clip does not decode: " + label + " (" + error + ")");
            return nullptr;
        }
    }
    // Still to be moved for a WAV or when no device was open; the decoding branch has moved them
    // already.
    if (clip->bytes_.empty()) clip->bytes_ = std::move(bytes);
    clip->path_ = std::move(path);
    LiveClips().push_back(clip.get());
    return clip;
}

AudioClip::~AudioClip() {
    ReleaseDeviceChunk();
    auto& live = LiveClips();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Mix_Chunk* AudioClip::DeviceChunk(std::string* error) {
    if (chunk_) return chunk_;
    if (!AudioDevice::IsOpen()) {
        if (error) *error = "no audio device";
        return nullptr;
    }
    // A clip from a path can have given up its bytes after an earlier decode, so they are read
    // again; one from memory keeps its bytes, its only source.
    if (bytes_.empty() && !path_.empty() && !ReadFile(path_, bytes_)) {
        if (error) *error = "cannot read " + path_;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    chunk_ = Mix_LoadWAV_RW(rw, 1);
    if (!chunk_) {
        if (error) *error = Mix_GetError();
        return nullptr;
    }
    // Zero means the clip has not been measured yet. The chunk is already in the device's format,
    // so its length must be divided by the device's frame size and rate; a measured WAV keeps the
    // values of its file.
    if (frequency_ == 0) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        frequency_ = freq;
        channels_ = channels;
        if (frameBytes > 0 && freq > 0) lengthSeconds_ = double(chunk_->alen) / frameBytes / freq;
    }
    // A clip loaded from a file can read it again; keeping both copies would double the memory of every clip.
    if (!path_.empty()) std::vector<uint8_t>().swap(bytes_);
    return chunk_;
}

void AudioClip::ReleaseDeviceChunk() {
    if (!chunk_) return;
    // Close calls this while the device still counts as open; with no open device the pointer is
    // only dropped.
    if (AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

void AudioClip::ReleaseAllDeviceChunks() {
    for (AudioClip* clip : LiveClips()) clip->ReleaseDeviceChunk();
}

}  // namespace kl
