/*
 * Turns a JSON catalogue into two lists of clips and plays them through two audio sources that
 * hang under this component's object. A play by name goes through Find, which keeps one cache per
 * list, and then to the matching source. Awake has to run before Init, because the sources take
 * their starting volume from the fields Awake reads. Names are found only once the lists are
 * filled, normally by LoadCatalogue. The volume setters write field, source and stored setting
 * together.
 */
#include "src/manager/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/ContentPath.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/tools/Platform/DataCenter.h"

namespace kelpline {
using namespace kl;
namespace {
constexpr const char* kMusicVolumeKey = "MusicVolume";
constexpr const char* kSoundVolumeKey = "SoundVolume";

// Folds ASCII letters only; other bytes, such as those of a Chinese name in UTF-8, must match
// exactly.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath) {
    auto file = ResolveContentFile(resourcePath, {".wav", ".ogg"});
    if (!file) {
        Log::Error("没有找到资源：" + resourcePath);
        return nullptr;
    }
    return AudioClip::Load(*file);
}

// Adds to `loaded` rather than setting it, so one counter can run over both lists. A missing or
// non-array list gives no groups, while an entry of the wrong JSON type throws and is caught in
// LoadCatalogue. A group whose clips all fail to load is kept, empty.
std::vector<SoundManager::AudioGroup> ReadGroups(const nlohmann::json& list, int& loaded) {
    std::vector<SoundManager::AudioGroup> groups;
    if (!list.is_array()) return groups;
    for (const auto& g : list) {
        SoundManager::AudioGroup group;
        group.name = g.value("name", "");
        for (const auto& c : g.value("clips", nlohmann::json::array())) {
            SoundManager::AudioItem item;
            item.clip = LoadClip(c.value("clip", ""));
            item.ratio = c.value("ratio", 1.0f);
            if (!item.clip) continue;
            group.clips.push_back(std::move(item));
            ++loaded;
        }
        groups.push_back(std::move(group));
    }
    return groups;
}
}  // namespace

void SoundManager::Awake() {
    instance_ = this;
    musicvolume = DataCenter::instance().GetFloat(kMusicVolumeKey, defMusic);
    soundvolume = DataCenter::instance().GetFloat(kSoundVolumeKey, defSound);
}

void SoundManager::OnDestroy() {
    // A newer instance may have taken over in Awake; destroying the older one must not clear it.
    if (instance_ == this) instance_ = nullptr;
}

int SoundManager::LoadCatalogue(std::string_view resourcePath) {
    std::string path(resourcePath);
    auto text = ReadContentText(path);
    if (!text) {
        Log::Error("没有找到资源：" + path);
        return 0;
    }
    // With exceptions switched off, bad text comes back as a discarded value; a throw here would
    // escape, as the try block starts later.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Sound catalogue is not valid JSON: " + path);
        return 0;
    }
    int loaded = 0;
    // Each list is replaced only when it was read to its end: a malformed entry in "sounds" leaves
    // the new musics beside the previous sounds.
    try {
        musics = ReadGroups(doc.value("musics", nlohmann::json()), loaded);
        sounds = ReadGroups(doc.value("sounds", nlohmann::json()), loaded);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Sound catalogue " + path + " has a malformed entry: " + e.what());
    }
    // The caches hold copies of the old items, so without this a name asked for earlier would go
    // on playing its old clip.
    cacheMusicAudio.clear();
    cacheSoundAudio.clear();
    return loaded;
}

AudioSource* SoundManager::MakeSource(const char* childName, float volume, bool loop, AudioOutput output) {
    GameObject* child = GameObject::Create(childName, &transform());
    auto* source = child->AddComponent<AudioSource>();
    source->SetOutput(output);
    source->SetVolume(volume);
    source->SetLoop(loop);
    return source;
}

// Each source is tested by itself, so repeated calls make only what is absent.
void SoundManager::Init() {
    if (!musicSource) musicSource = MakeSource("Music", musicvolume, true, AudioOutput::Music);
    if (!soundSource) soundSource = MakeSource("Sound", soundvolume, false, AudioOutput::Source);
}

// Tries the exact spelling in the cache first, then scans the catalogue without regard to case.
// "Hit" and "hit" therefore get two cache entries for the same clip. The returned pointer survives
// later insertions, because an unordered_map does not move its elements when it grows. A miss is
// not cached and is scanned again next time.
const SoundManager::AudioItem* SoundManager::Find(std::vector<AudioGroup>& groups,
                                                  std::unordered_map<std::string, AudioItem>& cache,
                                                  std::string_view name) {
    std::string key(name);
    if (auto it = cache.find(key); it != cache.end()) return &it->second;
    std::string wanted = Lower(name);
    // When two clips share a name, the first in catalogue order wins.
    for (const auto& group : groups)
        for (const auto& item : group.clips)
            if (item.clip && Lower(item.clip->name()) == wanted) return &cache.emplace(key, item).first->second;
    return nullptr;
}

const SoundManager::AudioItem* SoundManager::GetMusic(std::string_view name) {
    return Find(musics, cacheMusicAudio, name);
}

const SoundManager::AudioItem* SoundManager::GetSound(std::string_view name) {
    return Find(sounds, cacheSoundAudio, name);
}

void SoundManager::PlayMusic(std::string_view name) {
    Init();
    AudioSource* source = musicSource.Get();
    // An empty name is the way to stop the music.
    if (name.empty()) {
        source->Stop();
        source->SetClip(nullptr);
        return;
    }
    const AudioItem* item = GetMusic(name);
    // Checked before the source is touched, so an unknown name leaves the current music playing.
    if (!item || !item->clip) {
        Log::Error("没有找到音频文件：" + std::string(name));
        return;
    }
    source->SetClip(item->clip);
    // A ratio of 0.5 at a music volume of 0.8 plays at 0.4.
    source->SetVolume(item->ratio * musicvolume);
    source->Play();  // a failure to start the music is ignored
}

void SoundManager::PlaySound(std::string_view name) {
    if (name.empty()) return;
    Init();
    const AudioItem* item = GetSound(name);
    if (!item || !item->clip) {
        Log::Error("没有找到音频文件：" + std::string(name));
        return;
    }
    std::string error;
    // The sound source's volume is soundvolume, so the one-shot plays at ratio × soundvolume.
    if (!soundSource->PlayOneShot(item->clip, item->ratio, &error))
        Log::Error(Format("音频错误({0}):{1}", name, error));
}

void SoundManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    Init();
    // A null clip skips PlayOneShot, so this text is what gets logged for it. A clip passed
    // directly has no catalogue ratio and uses 1.
    std::string error = "no clip";
    if (!clip || !soundSource->PlayOneShot(clip, 1.0f, &error)) Log::Error(Format("音频错误:{0}", error));
}

void SoundManager::SetMusicVolume(float value) {
    Init();
    musicvolume = value;
    musicSource->SetVolume(value);
    DataCenter::instance().SetFloat(kMusicVolumeKey, value);
    // Flushed at once: the player's choice must survive a crash or a killed app.
    DataCenter::instance().PlayerPrefsSave();
}

void SoundManager::SetSoundVolume(float value) {
    Init();
    soundvolume = value;
    // Later effects follow without changes to the catalogue: ratio 0.5 at a new volume of 0.6
    // sounds at 0.3.
    soundSource->SetVolume(value);
    DataCenter::instance().SetFloat(kSoundVolumeKey, value);
    DataCenter::instance().PlayerPrefsSave();
}

// Goes through the setter, so the switch is stored too. Switching on restores defMusic, not the
// last chosen volume: 0.3, off, on ends at 1.0 with the default.
void SoundManager::SwitchMusic(bool on) { SetMusicVolume(on ? defMusic : 0.0f); }

void SoundManager::SwitchSound(bool on) { SetSoundVolume(on ? defSound : 0.0f); }

}  // namespace kelpline
