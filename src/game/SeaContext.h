#pragma once
// What the sea creatures read from the fishing scene each frame: whether a trip runs, whether far creatures
// rest, the following camera (for the rest rule and the world shake), the hook (for debris distances) and the
// parent of on-screen markers. The trip controller fills it; plain pointers, owned by the scene.
#include <functional>

#include "src/csv/IFishConfig.h"

namespace kl {
class Transform;
class Camera;
}  // namespace kl

namespace kelpline {

struct SeaContext {
    // Used only when the scene has no GameStatus (tools and tests); otherwise GameStatus answers.
    bool isFishing = false;
    bool optimize = false;
    bool aquariumLocked = true;
    kl::Transform* followCamera = nullptr;  // the camera that follows the hook
    kl::Transform* worldCamera = nullptr;   // the camera that shakes on a capture
    kl::Camera* camera = nullptr;           // gives the marker bounds of debris
    kl::Transform* hook = nullptr;          // null between trips
    kl::Transform* effectParent = nullptr;  // where debris markers live
    // A creature was caught: count it (fish id, type) and handle chests and eggs.
    std::function<void(const IFishConfig&)> onCatch;
    // A caught creature finished its capture animation: the trip may stop now.
    std::function<void()> onCaptureDone;

    static SeaContext& Current();
    bool IsFishing() const;
    bool Optimize() const;
    bool AquariumLocked() const;
};

}  // namespace kelpline
