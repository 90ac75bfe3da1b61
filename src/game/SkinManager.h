#pragma once
// Swaps the character and boat models when a skin is worn: on "change_role" it loads "prefab/skin/skin_{RoleId}",
// on "change_ship" "prefab/ship/ship_{ShipId}", and replaces the old model under its parent. A missing model
// leaves the old one in place. Listens from OnEnable until destroyed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/event/EventSubscription.h"

namespace kl {
class Transform;
}

namespace kelpline {
class PlayerMove;

class SkinManager : public kl::Component {
public:
    kl::Transform* shipParent = nullptr;
    kl::Transform* roleParent = nullptr;
    PlayerMove* playerMove = nullptr;
    kl::Handle<kl::GameObject> ship;
    kl::Handle<kl::GameObject> role;
    // Wear the current skins when the scene starts, without waiting for "change_role" / "change_ship".
    bool applyOnStart = false;

    void ChangeRole();
    void ChangeShip();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    kelpline::EventSubscription roleSubscription_;
    kelpline::EventSubscription shipSubscription_;
};

}  // namespace kelpline
