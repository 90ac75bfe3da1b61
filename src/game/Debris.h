#pragma once
// Drifting sea debris. It swims slowly from side to side, turning only at the edges of the sea, and can carry
// an on-screen marker (made from `arrow` under the scene's effect parent) that clings to the screen edge and
// shows how far the debris is from the hook.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "src/game/FishBase.h"

namespace kl {
class Transform;
class TextRenderer;
}  // namespace kl

namespace kelpline {

class Debris : public FishBase {
public:
    float speed = 1;                          // template value
    std::shared_ptr<const kl::Prefab> arrow;  // marker: a child "icon" and a text among its children
    float waitTime = 0;
    float sinSpeed = 1;
    int direction = 1;
    kl::Transform* moveTagert = nullptr;
    kl::Handle<kl::GameObject> marker;
    kl::Transform* markerIcon = nullptr;
    kl::TextRenderer* markerText = nullptr;
    float xLimit = 1, yLimit = 1;  // marker bounds, units from the effect parent's centre (the view's centre)

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(kl::Collider2D& other) override;
    void OnTriggerExit2D(kl::Collider2D& other) override;

    void UpdateMarker();

private:
    void Turn();
};

}  // namespace kelpline
