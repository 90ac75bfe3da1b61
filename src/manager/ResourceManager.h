#pragma once
// The caching loader for the game's own resources, addressed by resource path without extension
// ("prefab/hook/hook_1", "Image/prop/meat", "csv/def/MapConfig"). Object templates are registered in code with
// RegisterTemplate; sprites and textures are ".svg"/".png" files of the content folder, audio clips ".wav"/".ogg",
// texts ".csv"/".txt"/".json". A miss logs "没有找到资源：" + path and is not cached, so the next call looks again.
// One instance for the process, made on first use; main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "src/common/Texture.h"

namespace kelpline {

class ResourceManager {
public:
    static ResourceManager& Single();

    // Makes `prefab` loadable under `path`; a template registered again under the same path replaces the old
    // one, which counts as destroyed for the cache (the next LoadObject picks up the new one).
    void RegisterTemplate(const std::string& path, kl::Prefab prefab);
    // Withdraws the template under `path`; cached copies count as destroyed from then on.
    void UnregisterTemplate(const std::string& path);

    // The template under `key`, or nullptr. The pointer stays valid while the template stays registered; make
    // instances with kl::Instantiate.
    std::shared_ptr<const kl::Prefab> LoadObject(const std::string& key);
    // The picture under `key` as a sprite (pivot centre, 100 pixels per unit), or nothing.
    std::optional<kl::Sprite> LoadSprite(const std::string& key);
    std::optional<Texture> LoadTexture(const std::string& key);
    std::shared_ptr<kl::AudioClip> LoadAudioClip(const std::string& key);
    std::optional<std::string> LoadTextAsset(const std::string& key);

    // Forgets every cached template, sprite, texture, clip and text.
    void Dispose();
    // Forgets the cached template lookups, the clips nobody else holds and every cached text (all read again when
    // asked); registered templates stay loadable.
    void ReleaseUnused();

    // How many entries each cache holds (for tests and the debug overlay).
    size_t CachedCount() const;

private:
    ResourceManager() = default;

    std::map<std::string, std::shared_ptr<const kl::Prefab>> registry_;
    // A cache entry whose template was since replaced or withdrawn counts as destroyed, even while callers
    // still hold the old one.
    std::map<std::string, std::shared_ptr<const kl::Prefab>> objs;
    std::map<std::string, kl::Sprite> sps;
    std::map<std::string, Texture> pics;
    std::map<std::string, std::shared_ptr<kl::AudioClip>> audios;
    std::map<std::string, std::string> texts;
};

// Makes the configuration tables read their texts through ResourceManager. Called once at start-up.
void InstallResourceText();

}  // namespace kelpline
