#include "src/game/FishTemplates.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "src/game/ConfigInit.h"
#include "src/game/Debris.h"
#include "src/game/FishGSL.h"
#include "src/game/FishMove.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/manager/ResourceManager.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kMetre = GameStatus::depthometer;
constexpr int kMarkerOrder = 45;  // the darkness of the deep draws at 40

void Body(GameObject& root, const std::string& sprite, float width, float radius) {
    root.tag = "Fish";
    root.layer = FishTemplates::FishLayer();
    auto* renderer = root.AddComponent<SpriteRenderer>(Sprite(sprite));
    renderer->size = {width, 0};
    auto* collider = root.AddComponent<CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetTrigger(true);
}

std::shared_ptr<const Prefab> Marker() {
    static auto marker = std::make_shared<const Prefab>(
        Prefab{"arrow", [](GameObject& root) {
                   // The marker turns "icon" by where the debris is (0 = below the marker, 180 = above the
                   // screen, 90 = off the right, 270 = off the left), so the picture under it points down.
                   GameObject* icon = GameObject::Create("icon", &root.transform());
                   GameObject* picture = GameObject::Create("arrow", &icon->transform());
                   picture->transform().SetLocalRotationZ(90);
                   // Over the creatures and the darkness of the deep: it points at what the lamp does not show.
                   auto* arrow = picture->AddComponent<SpriteRenderer>(Sprite("ui/icons/arrow_left"));
                   arrow->size = {0.8f, 0.8f};
                   arrow->sortingOrder = kMarkerOrder;
                   GameObject* label = GameObject::Create("distance", &root.transform());
                   auto* text = label->AddComponent<TextRenderer>("", 0.5f);
                   text->style.bold = true;
                   text->style.outlineWidth = 3;
                   text->sortingOrder = kMarkerOrder;
               }});
    return marker;
}
}  // namespace

void FishTemplates::RegisterFor(int area, const IFishConfig& record) {
    auto type = static_cast<GameConfig::FishType>(record.type);
    std::string sprite = Format("sprites/fish/{0}/{1}", area, record.id);
    Prefab prefab;
    prefab.name = Format("fish_{0}", record.id);
    if (record.rarity == 1 && type == GameConfig::FishType::Fish) {
        // Gatekeepers hold the middle of their band.
        float y = -kMetre * 0.5f * static_cast<float>(record.minDepth + record.maxDepth) - 5.0f;
        prefab.build = [sprite, y](GameObject& root) {
            Body(root, sprite, 4.0f, 1.6f);
            auto* gsl = root.AddComponent<FishGSL>();
            gsl->posX = 0;
            gsl->posY = y;
            gsl->updown = true;
            gsl->updownSpeed = 1;
        };
    } else if (type == GameConfig::FishType::Fish || type == GameConfig::FishType::ActivityFish) {
        prefab.build = [sprite](GameObject& root) {
            Body(root, sprite, 2.0f, 0.8f);
            root.AddComponent<FishMove>();
        };
    } else {
        bool marked = type == GameConfig::FishType::DragonScaleChest || record.rarity >= 2;
        prefab.build = [sprite, marked](GameObject& root) {
            Body(root, sprite, 1.6f, 0.8f);
            auto* debris = root.AddComponent<Debris>();
            if (marked) debris->arrow = Marker();
        };
    }
    ResourceManager::Single().RegisterTemplate(Format("prefab/fishswim/{0}/{1}", area, record.id), std::move(prefab));
}

void FishTemplates::RegisterEgg() {
    ResourceManager::Single().RegisterTemplate("prefab/fishswim/def/eggfish",
                                               Prefab{"eggfish", [](GameObject& root) {
                                                          Body(root, "sprites/egg/egg_0", 1.0f, 0.6f);
                                                          auto* debris = root.AddComponent<Debris>();
                                                          debris->speed = 0.3f;
                                                          debris->arrow = Marker();
                                                      }});
}

int FishTemplates::FishLayer() {
    constexpr int kFishLayer = 8;
    // Layer settings are shared by every engine and tests may reset them, so this is checked on every use; a
    // change of the matrix makes every physics world refilter, so it is only made when needed.
    if (Layers::LayerToName(kFishLayer) != "Fish") Layers::SetName(kFishLayer, "Fish");
    if (!Layers::GetIgnoreLayerCollision(kFishLayer, kFishLayer)) Layers::IgnoreLayerCollision(kFishLayer, kFishLayer);
    return kFishLayer;
}

void FishTemplates::RegisterLoadedArea() {
    int area = ConfigInit::Instance().CurrentArea();
    for (auto& [id, record] : ConfigInit::Instance().FishConfigs()) RegisterFor(area, record);
    RegisterEgg();
}

}  // namespace kelpline
