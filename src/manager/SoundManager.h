#pragma once
// The game's music and sound player, a scene component: one looping music channel and one sound-effect channel,
// a catalogue of named clips with their own volume factors (ratio), and two stored volumes, the float settings
// "MusicVolume" and "SoundVolume" (0..1). Clips are played by their asset name compared without regard to case;
// lookups are cached under the name exactly as requested. No sound failure reaches the caller: a missing clip logs
// "没有找到音频文件：" + name, a failed effect "音频错误({0}):{1}". With no audio device everything runs silently.
//
// The object that wakes it becomes Instance(); it reads the stored volumes then and makes its two child sources
// ("Music", "Sound") when it starts or on the first play.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kelpline {

class SoundManager : public kl::Component {
public:
    struct AudioItem {
        std::shared_ptr<kl::AudioClip> clip;  // its name() is the name it is played by
        float ratio = 1.0f;                   // the clip's own volume factor
    };
    struct AudioGroup {
        std::string name;  // a label only
        std::vector<AudioItem> clips;
    };

    static SoundManager* Instance() { return instance_; }

    float defMusic = 1.0f;  // the volumes the on-switches restore
    float defSound = 1.0f;
    kl::Handle<kl::AudioSource> musicSource;
    kl::Handle<kl::AudioSource> soundSource;
    float musicvolume = 1.0f;
    float soundvolume = 1.0f;
    std::vector<AudioGroup> musics;
    std::vector<AudioGroup> sounds;
    std::unordered_map<std::string, AudioItem> cacheMusicAudio;
    std::unordered_map<std::string, AudioItem> cacheSoundAudio;

    // Fills musics and sounds from the catalogue text at `resourcePath` (JSON: "musics" and "sounds", lists of
    // {"name", "clips": [{"clip": resource path, "ratio"}]}), replacing what was there and forgetting cached
    // lookups. Clips that are missing are logged and left out. Returns the number of clips loaded.
    int LoadCatalogue(std::string_view resourcePath = "sound/catalogue");

    void PlayMusic(std::string_view name);
    void PlaySound(std::string_view name);
    void PlaySound(const std::shared_ptr<kl::AudioClip>& clip);
    // The catalogue item, or nullptr; the pointer stays valid until the catalogue is reloaded.
    const AudioItem* GetMusic(std::string_view name);
    const AudioItem* GetSound(std::string_view name);

    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    void SwitchMusic(bool on);
    void SwitchSound(bool on);
    float Musicvolume() const { return musicvolume; }
    float Soundvolume() const { return soundvolume; }

    // Makes the two sources if they do not exist yet; every play and volume operation calls it first.
    void Init();

    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    static const AudioItem* Find(std::vector<AudioGroup>& groups, std::unordered_map<std::string, AudioItem>& cache,
                                 std::string_view name);
    kl::AudioSource* MakeSource(const char* childName, float volume, bool loop, kl::AudioOutput output);
    static inline SoundManager* instance_ = nullptr;
};

}  // namespace kelpline
