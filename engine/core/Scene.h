#pragma once
// Scenes: a set of root objects. The engine has one active scene and one persistent scene for objects that
// survive scene loads. Scenes are registered by name with a builder and loaded by name or build index; a load
// happens at the end of the frame and destroys every object of the old scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kl {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }

private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of a scene load spread over frames.
struct AsyncOperation {
    float progress = 0;  // 0..1
    bool isDone = false;
    std::function<void()> completed;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Registers a scene; its build index is the registration order.
    void Register(std::string name, Builder build);
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Loads over a few frames; the scene replaces the old one when progress reaches 1.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene* GetActiveScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    int sceneCount() const { return static_cast<int>(entries_.size()); }
    bool HasScene(const std::string& name) const;

    // Engine side.
    SceneManager();
    ~SceneManager();
    void ProcessPendingLoad();  // end of frame
    void DestroyAll();

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    void DoLoad(int index);
    int IndexOf(const std::string& name) const;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pendingIndex_ = -1;
    struct AsyncLoad {
        int index;
        int framesLeft;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<AsyncLoad> asyncLoads_;
};

}  // namespace kl
