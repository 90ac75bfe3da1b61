/*
 * Builds the aquarium from code: templates first, then the tank scenery, then the logic component.
 * RegisterTemplates stores builder functions under the path names that AquariumLogic later loads,
 * so those strings must match on both sides. Each builder fills an empty root with sprites, tweens
 * and an AquariumItem wired to them. Build ends by connecting the view, if one exists, to the
 * logic's signals.
 */
#include "src/game/AquariumScene.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/game/AquariumItem.h"
#include "src/game/AquariumLogic.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameScene.h"
#include "src/game/SceneSprite.h"
#include "src/manager/ResourceManager.h"
#include "src/view/Aquarium/AquariumView.h"
#include "src/view/Main/MainView.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

namespace {

constexpr int kItemLayer = 0;

// Sorting orders stack the parts: egg 6, plate 7, hand 8, countdown text 9.
void EggTemplate(GameObject& root, int kind) {
    auto* item = root.AddComponent<AquariumItem>();
    item->itemType = AquariumItem::ItemType::Egg;
    item->spriteRenderer = AddSprite(root, "egg", Format("sprites/egg/egg_{0}", kind), {0, 0, 0},
                                     {AquariumScene::kEggSize, AquariumScene::kEggSize}, 6);
    auto* tap = root.AddComponent<BoxCollider2D>();
    // The tap area is 10% wider and 20% taller than the picture, which makes a bobbing egg easier
    // to hit.
    tap->SetSize({AquariumScene::kEggSize * 1.1f, AquariumScene::kEggSize * 1.2f});
    tap->SetTrigger(true);
    // The hand points at a waiting egg until its incubation starts.
    SpriteRenderer* hand = AddSprite(root, "hand", "sprites/aquarium/hand", {0.55f, -0.75f, -0.1f}, {1.1f, 1.1f}, 8);
    Tweens::LocalMove(hand->transform(), {0.35f, -0.5f, -0.1f}, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    // StartEggTimer hides this object through handObj.
    item->handObj = hand->gameObject();
    // The countdown on a navy plate under the egg.
    SpriteRenderer* plate = AddSprite(root, "timePlate", "ui/plate_dark", {0, -1.05f, -0.05f}, {2.3f, 0.6f}, 7);
    // The label is a child of the plate, so switching timePlate off hides the text too.
    auto* label = GameObject::Create("txtTime", &plate->transform());
    auto* text = label->AddComponent<TextRenderer>("", 0.42f);
    text->sortingOrder = 9;
    text->style.bold = true;
    item->txtTime = text;
    item->timePlate = plate->gameObject();
}

void FishTemplate(GameObject& root, const IAquariumFishConfig& cfg) {
    auto* item = root.AddComponent<AquariumItem>();
    item->itemType = AquariumItem::ItemType::Fish;
    SpriteRenderer* body = AddSprite(root, "body", Format("sprites/aquarium/fish_am_{0}", cfg.id), {0, 0, 0},
                                     {AquariumScene::kFishWidth, 0}, 0);
    // Init sets the sorting order on this renderer, replacing the 0 given above.
    item->fishRenderer = body;
    // Idle swimming: the body sways and bobs a little, each fish at its own pace.
    float pace = 0.7f + static_cast<float>(cfg.id % 7) * 0.06f;
    // These loops act on the body because AquariumItem moves, scales and turns the root; on the
    // root they would fight over the same transform.
    Tweens::LocalRotate(body->transform(), 5.0f, pace).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Tweens::LocalMoveY(body->transform(), 0.12f, pace * 1.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    auto* tap = root.AddComponent<BoxCollider2D>();
    // The height is 0.55 of the width, whatever the proportions of the species' picture.
    tap->SetSize({AquariumScene::kFishWidth, AquariumScene::kFishWidth * 0.55f});
    tap->SetTrigger(true);
}

// The interface version of a fish is a picture filling its parent, without an AquariumItem, so it
// neither swims nor answers taps.
void FishUITemplate(GameObject& root, const IAquariumFishConfig& cfg) {
    root.layer = kUILayer;
    auto* rect = root.AddComponent<RectTransform>();
    rect->Stretch();
    GameObject* pic = CreateStretched("model", &root.transform());
    UIImage* img = AddImage(pic, Sprite(Format("Image/aquarium/fish_am_{0}", cfg.id)));
    img->preserveAspect = true;
    // Lets pointer events pass through the picture to the controls around it.
    img->raycastTarget = false;
    Tweens::LocalMoveY(pic->transform(), 10.0f, 1.1f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

// Has to run before AquariumLogic::Start, which loads eggs and fish by these paths.
void AquariumScene::RegisterTemplates() {
    ResourceManager& resources = ResourceManager::Single();
    for (int kind = 0; kind < kEggKinds; ++kind)
        resources.RegisterTemplate(
            Format("prefab/aquarium/egg_{0}", kind),
            Prefab{Format("egg_{0}", kind), [kind](GameObject& root) { EggTemplate(root, kind); }});
    // Each species gets two templates, one for the tank and one for the interface. The lambdas
    // capture cfg by value, so a builder that runs later does not depend on this loop's reference.
    for (const IAquariumFishConfig& cfg : ConfigInit::Instance().AquariumFishConfigs()) {
        resources.RegisterTemplate(
            Format("prefab/aquarium/fish_am_{0}", cfg.id),
            Prefab{Format("fish_am_{0}", cfg.id), [cfg](GameObject& root) { FishTemplate(root, cfg); }});
        resources.RegisterTemplate(
            Format("prefab/aquariumUI/fish_am_ui_{0}", cfg.id),
            Prefab{Format("fish_am_ui_{0}", cfg.id), [cfg](GameObject& root) { FishUITemplate(root, cfg); }});
    }
}

void AquariumScene::Build(GameObject& root) {
    RegisterTemplates();
    const GameScene::Parts& scene = GameScene::Current();
    // The aquarium has its own screen; the sea's hub stays asleep under it.
    if (scene.hub) scene.hub->gameObject()->SetActive(false);
    if (scene.camera) scene.camera->backgroundColor = Color::Hex(0x0E4A6B);

    auto* tank = GameObject::Create("Tank", &root.transform());
    // The scenery and the Fishes node are children of the tank, so kTankY shifts them together and
    // item positions stay relative to its centre.
    tank->transform().SetLocalPosition({0, kTankY, 0});
    // Scenery uses sorting orders -100 to -70, below the lowest fish layer of -1; a new backdrop
    // piece should stay under that too.
    AddSprite(*tank, "Backdrop", "sprites/aquarium/backdrop", {0, 0, 5}, {12.4f, 22.0f}, -100);
    // Light shafts sway slowly over the water.
    SpriteRenderer* rays = AddSprite(*tank, "Rays", "sprites/aquarium/rays", {0, 4.5f, 4}, {12.4f, 11.0f}, -90);
    Tweens::LocalMoveX(rays->transform(), 0.6f, 6.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    // Bubbles rise from the sand on both sides, each column at its own pace.
    for (int i = 0; i < 3; ++i) {
        float x = i == 0 ? -4.2f : (i == 1 ? 3.9f : 1.2f);
        SpriteRenderer* b =
            AddSprite(*tank, Format("Bubbles_{0}", i), "sprites/aquarium/bubbles", {x, -9, 3}, {0.9f, 2.4f}, -80);
        // The columns take 7, 8.7 and 10.4 s and start 0, 1.3 and 2.6 s late, so they drift out of
        // step. Restart sends each one back to the bottom instead of letting it sink.
        Tweens::LocalMoveY(b->transform(), 11.0f, 7.0f + static_cast<float>(i) * 1.7f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart)
            .SetDelay(static_cast<float>(i) * 1.3f);
    }
    AddSprite(*tank, "Plants", "sprites/aquarium/plants", {0, -7.6f, 2}, {12.4f, 6.2f}, -70);

    auto* fishes = GameObject::Create("Fishes", &tank->transform());
    fishes->layer = kItemLayer;
    auto* logic = root.AddComponent<AquariumLogic>();
    // Both fields must be set before the logic's Start: it parents items to fishParent, and their
    // Init reads worldCamera for the swimming limits.
    logic->fishParent = &fishes->transform();
    logic->worldCamera = scene.camera;
    // Connected before Start emits started, otherwise the view would miss that signal. With no
    // view open the tank is still built.
    if (AquariumView* view = ViewStack::Find<AquariumView>()) view->Connect(*logic);
}

}  // namespace kelpline
