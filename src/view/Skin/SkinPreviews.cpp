/*
 * Turns every row of the role and ship tables into a named template whose builder makes a centred
 * picture on a bobbing child. The character and boat tabs later load these by the same path and
 * instantiate them. The ids are read once, inside Register, so the tables must be filled before it
 * runs.
 */
#include "src/view/Skin/SkinPreviews.h"

#include "engine/core/Format.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIBuild.h"
#include "src/game/ConfigInit.h"
#include "src/manager/ResourceManager.h"

namespace kelpline {

using namespace kl;

namespace {
// A picture filling the root, on a child that bobs by `rise` reference units every `period` seconds.
Prefab Preview(const std::string& name, const std::string& sprite, Vec2 size, float rise, float period) {
    // The values are captured by copy because the builder runs after Preview has returned.
    return Prefab{name, [sprite, size, rise, period](GameObject& root) {
                      root.AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, size);
                      GameObject* model = CreateStretched("model", &root.transform());
                      UIImage* img = AddImage(model, Sprite(sprite));
                      img->preserveAspect = true;
                      img->raycastTarget = false;
                      // One leg takes half the period and the endless yoyo plays it back: 2.4 s
                      // gives 1.2 s up and 1.2 s down.
                      Tweens::LocalMoveY(model->transform(), rise, period / 2)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetRealTime();
                  }};
}
}  // namespace

void SkinPreviews::Register() {
    ResourceManager& resources = ResourceManager::Single();
    const ConfigInit& cfg = ConfigInit::Instance();
    for (const auto& [id, role] : cfg.RoleConfigs())
        resources.RegisterTemplate(
            Format("prefab/skinUI/skinUI_{0}", id),
            Preview(Format("skinUI_{0}", id), Format("sprites/skinUI/skinUI_{0}", id), kRoleSize, 8, 2.4f));
    for (const auto& [id, ship] : cfg.ShipConfigs())
        resources.RegisterTemplate(
            Format("prefab/shipUI/shipUI_{0}", id),
            Preview(Format("shipUI_{0}", id), Format("sprites/shipUI/shipUI_{0}", id), kShipSize, 12, 3.0f));
}

}  // namespace kelpline
