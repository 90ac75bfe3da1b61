/*
 * Keeps the list of registered scenes and swaps the active one. A load asked for during a frame is
 * parked, as a single pending index or as a counted-down async load, until ProcessPendingLoad
 * hands it to DoLoad; outside a frame LoadScene calls DoLoad directly. Loads leave the persistent
 * scene alone, and DestroyAll empties both.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kl {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

// Returns a snapshot, so a caller can destroy objects while looping over it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled", -1)), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}
SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder build) {
    entries_.push_back({std::move(name), std::move(build)});
}

// With duplicate names the first one registered wins.
int SceneManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}
bool SceneManager::HasScene(const std::string& name) const { return IndexOf(name) >= 0; }

void SceneManager::LoadScene(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) {
        Log::Error("Scene index " + std::to_string(buildIndex) + " is out of range");
        return;
    }
    Engine* engine = Engine::TryCurrent();
    // Only one index is parked: LoadScene(1) followed by LoadScene(2) in the same frame loads just
    // scene 2.
    if (engine && engine->inFrame())
        pendingIndex_ = buildIndex;
    else
        DoLoad(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' is not registered");
        op->isDone = true;
        op->progress = 1;
        return op;
    }
    asyncLoads_.push_back({index, 3, op});
    return op;
}

void SceneManager::ProcessPendingLoad() {
    for (size_t i = 0; i < asyncLoads_.size();) {
        auto& load = asyncLoads_[i];
        // A load starts with 3 frames left, so progress reads 0.3, then 0.6, and the third call
        // performs the load.
        if (--load.framesLeft > 0) {
            load.op->progress = 0.9f * (1.0f - load.framesLeft / 3.0f);
            ++i;
            continue;
        }
        // Copied and erased before loading, because the builder may queue another async load and
        // so reallocate the list. The index stays put, as the next load has moved into this slot.
        auto done = load;
        asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
        DoLoad(done.index);
        done.op->progress = 1;
        done.op->isDone = true;
        if (done.op->completed) done.op->completed();
    }
    if (pendingIndex_ >= 0) {
        int index = pendingIndex_;
        // Cleared first, so that a load requested by the builder is kept for the next call.
        pendingIndex_ = -1;
        DoLoad(index);
    }
}

void SceneManager::DoLoad(int index) {
    Engine& engine = Engine::Current();
    auto roots = active_->GetRootGameObjects();
    for (GameObject* go : roots) engine.DestroyNow(go);
    // The new scene is already the active one when its builder runs.
    active_ = std::make_unique<Scene>(entries_[static_cast<size_t>(index)].name, index);
    engine.BeginConstruction();
    if (entries_[static_cast<size_t>(index)].build) entries_[static_cast<size_t>(index)].build();
    engine.EndConstruction();
}

void SceneManager::DestroyAll() {
    Engine& engine = Engine::Current();
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (GameObject* go : scene->GetRootGameObjects()) engine.DestroyNow(go);
}

}  // namespace kl
