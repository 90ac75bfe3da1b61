/*
 * Swaps the player's role and ship models for the ones GameData currently names, at start if asked
 * and again on each change event. The events serve only as a signal: the handlers ignore their
 * payload and read the id from GameData, so it must be updated before the event is sent. A role
 * change also hands the new sprite and a way to play its clips to playerMove.
 */
#include "src/game/SkinManager.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "src/common/SpriteAnim.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/PlayerMove.h"
#include "src/manager/ResourceManager.h"

namespace kelpline {

using namespace kl;

namespace {
// The new model under parent in place of old, or nothing (old kept) when the template is missing.
GameObject* Replace(const std::string& path, Transform* parent, Handle<GameObject>& old) {
    auto prefab = ResourceManager::Single().LoadObject(path);
    if (!prefab) return nullptr;
    if (GameObject* o = old.Get()) Destroy(o);
    GameObject* model = Instantiate(*prefab, parent);
    model->transform().SetLocalScale({1, 1, 1});
    model->transform().SetLocalPosition({});
    // Remembered so that the next change destroys this model instead of stacking another on it.
    old = model;
    return model;
}
}  // namespace

void SkinManager::OnEnable() {
    // Enabling again must not subscribe twice; the subscription is held until OnDestroy.
    if (!roleSubscription_.active())
        roleSubscription_ = EventManager::Single().Subscribe(EventKeys::change_role, [this](auto&) { ChangeRole(); });
    if (!shipSubscription_.active())
        shipSubscription_ = EventManager::Single().Subscribe(EventKeys::change_ship, [this](auto&) { ChangeShip(); });
}

void SkinManager::Start() {
    if (!applyOnStart) return;
    ChangeRole();
    ChangeShip();
}

void SkinManager::OnDestroy() {
    roleSubscription_.Reset();
    shipSubscription_.Reset();
}

void SkinManager::ChangeRole() {
    // Role id 2, for example, loads prefab/skin/skin_2.
    GameObject* model = Replace(Format("prefab/skin/skin_{0}", GameData::single().RoleId()), roleParent, role);
    if (!model || !playerMove) return;
    std::function<void(const std::string&)> play;
    if (auto* anim = model->GetComponentInChildren<SpriteAnim>(true)) {
        // The callback can outlast this model, so it holds a handle and tests it before each clip.
        Handle<SpriteAnim> a = anim;
        play = [a](const std::string& clip) {
            if (a) a->PlayAnim(clip);
        };
    }
    // Without a SpriteAnim in the model, play is passed empty.
    playerMove->SetRoleSpriteAndAnimation(model->GetComponentInChildren<SpriteRenderer>(true), std::move(play));
}

void SkinManager::ChangeShip() {
    Replace(Format("prefab/ship/ship_{0}", GameData::single().ShipId()), shipParent, ship);
}

}  // namespace kelpline
