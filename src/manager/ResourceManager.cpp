/*
 * Loads templates, sprites, textures, sounds and texts by key, with one cache for each kind. A
 * loader tries its cache first, drops an entry that no longer holds, then turns to the registry
 * for templates or to the content files for the rest. A miss is logged but not cached, so a later
 * call tries again. Clearing the caches leaves the registered templates in place.
 */
#include "src/manager/ResourceManager.h"

#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"
#include "src/game/ConfigInit.h"
#include "src/manager/ContentText.h"

namespace kelpline {

namespace {
void LogMiss(const std::string& key) { kl::Log::Error("没有找到资源：" + key); }
}  // namespace

ResourceManager& ResourceManager::Single() {
    static ResourceManager single;
    return single;
}

void ResourceManager::RegisterTemplate(const std::string& path, kl::Prefab prefab) {
    // Registering a path again makes a new shared object; a caller holding the earlier template
    // keeps that one alive.
    registry_[path] = std::make_shared<const kl::Prefab>(std::move(prefab));
}

void ResourceManager::UnregisterTemplate(const std::string& path) { registry_.erase(path); }

std::shared_ptr<const kl::Prefab> ResourceManager::LoadObject(const std::string& key) {
    if (auto it = objs.find(key); it != objs.end()) {
        auto registered = registry_.find(key);
        // A cached template counts only while the registry holds the very same object, so
        // replacing or unregistering a path takes effect on the next load.
        if (registered != registry_.end() && registered->second == it->second) return it->second;
        objs.erase(it);
    }
    auto found = registry_.find(key);
    if (found == registry_.end()) {
        LogMiss(key);
        return nullptr;
    }
    objs[key] = found->second;
    return found->second;
}

std::optional<kl::Sprite> ResourceManager::LoadSprite(const std::string& key) {
    if (auto it = sps.find(key); it != sps.end()) {
        if (!it->second.empty()) return it->second;
        sps.erase(it);
    }
    auto file = kl::ResolveContentFile(key, {".svg", ".png"});
    if (!file) {
        LogMiss(key);
        return std::nullopt;
    }
    kl::Sprite sprite(*file);
    sps[key] = sprite;
    return sprite;
}

std::optional<Texture> ResourceManager::LoadTexture(const std::string& key) {
    if (auto it = pics.find(key); it != pics.end()) {
        if (!it->second.empty()) return it->second;
        pics.erase(it);
    }
    auto file = kl::ResolveContentFile(key, {".png", ".svg"});
    if (!file) {
        LogMiss(key);
        return std::nullopt;
    }
    Texture texture{*file};
    pics[key] = texture;
    return texture;
}

std::shared_ptr<kl::AudioClip> ResourceManager::LoadAudioClip(const std::string& key) {
    if (auto it = audios.find(key); it != audios.end()) {
        if (it->second) return it->second;
        audios.erase(it);
    }
    auto file = kl::ResolveContentFile(key, {".wav", ".ogg"});
    // A missing file and a failed load both end as a null clip and are handled as one miss.
    std::shared_ptr<kl::AudioClip> clip = file ? kl::AudioClip::Load(*file) : nullptr;
    if (!clip) {
        LogMiss(key);
        return nullptr;
    }
    audios[key] = clip;
    return clip;
}

std::optional<std::string> ResourceManager::LoadTextAsset(const std::string& key) {
    // Unlike an empty sprite or texture, an empty text is a valid cached result.
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    auto text = ContentText::Read(key);
    if (!text) {
        LogMiss(key);
        return std::nullopt;
    }
    texts[key] = *text;
    return text;
}

void ResourceManager::Dispose() {
    objs.clear();
    sps.clear();
    pics.clear();
    audios.clear();
    texts.clear();
}

size_t ResourceManager::CachedCount() const {
    // A key loaded both as a sprite and as a texture counts twice; registered templates that were
    // not loaded do not count.
    return objs.size() + sps.size() + pics.size() + audios.size() + texts.size();
}

void InstallResourceText() {
    // Table texts requested through this source share the text cache, so a repeated path is not
    // read from disk again until that cache is cleared.
    ConfigInit::Instance().SetTextSource(
        [](const std::string& path) { return ResourceManager::Single().LoadTextAsset(path); });
}

void ResourceManager::ReleaseUnused() {
    objs.clear();  // the registry keeps every template loadable
    // A use count of 1 means that only this cache holds the clip; clips shared elsewhere stay.
    // Sprites and textures are not touched here.
    std::erase_if(audios, [](const auto& kv) { return kv.second.use_count() <= 1; });
    // LoadTextAsset returns copies, so callers keep their text, and the next load reads the file
    // again.
    texts.clear();
}

}  // namespace kelpline
