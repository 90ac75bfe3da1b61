#include "src/game/TripWiring.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/FishBase.h"
#include "src/game/FishManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/SeaContext.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Bait/BaitView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Result/ResultView.h"

namespace kelpline {

void TripWiring::Connect(FishingLogic& logic, FishManager& sea, const GameScene::Parts& scene, kl::Transform& markers) {
    FishingLogic::Signals& trip = logic.signals;
    trip.initFishs.ConnectOwned(&sea, &FishManager::InitFishs);
    trip.checkFishs.ConnectOwned(&sea, &FishManager::CheckFishs);
    trip.checkDragonChest.ConnectOwned(&sea, &FishManager::CheckDragonChest);
    trip.checkEgg.ConnectOwned(&sea, &FishManager::CheckEgg);
    trip.setEggOwned.ConnectOwned(&sea, &FishManager::SetEggOwend);
    // A caught egg is offered for the aquarium like a customer's (the egg popup listens to "show_egg").
    trip.showEggView.ConnectOwned(
        &logic, [](FishingLogic&, int eggId) { EventManager::Single().InvokeEvent(EventKeys::show_egg, eggId); });
    trip.showTip.ConnectOwned(&logic, [](FishingLogic&, const std::string& message, float offset) {
        if (Tips::single) Tips::single->ShowTip(message, offset);
    });
    // After its "insufficientbait" tip, a start without bait offers the bait popup.
    trip.showBaitView.ConnectOwned(&logic, [](FishingLogic&) {
        if (BaitView* bait = BaitView::Instance()) bait->Show();
    });
    trip.showResultView.ConnectOwned(&logic, [](FishingLogic&) {
        if (ResultView* result = ResultView::Instance()) result->Show();
    });
    // Tools and tests build an area without the scene around it; their screens then publish themselves.
    ResultView* resultView = scene.result ? scene.result : ResultView::Instance();
    MainView* hub = scene.hub ? scene.hub : MainView::Instance();
    if (resultView) {
        resultView->tripSource = [] {
            ResultView::Trip result;
            if (FishingLogic* f = FishingLogic::Instance()) {
                result.maxDepth = f->maxDepth;
                result.captureFishNew = f->captureFishNew;
                result.captureFish = f->captureFish;
                result.otherItems = f->otherItems;
            }
            return result;
        };
    }

    SeaContext& context = SeaContext::Current();
    context = SeaContext{};
    context.followCamera = scene.rig;
    context.worldCamera = scene.camera ? &scene.camera->transform() : nullptr;
    context.camera = scene.camera;
    context.effectParent = &markers;
    context.onCatch = [](const IFishConfig& record) {
        if (FishingLogic* f = FishingLogic::Instance()) {
            f->AddFish(record.id, record.type);
            f->AddOtherItem(record);
        }
    };
    context.onCaptureDone = [] {
        FishingLogic* f = FishingLogic::Instance();
        GameStatus* status = GameStatus::Instance();
        if (f && status && status->isFishing && !status->isTakeBack) f->CheckIsFishStop();
    };
    Hook::OnHitFish() = [](kl::GameObject& creature, int damage) {
        if (auto* fish = creature.GetComponent<FishBase>()) fish->OnHitFish(damage);
    };

    // The hub is built with the scene and starts before the area arrives, so it is linked here: otherwise the
    // trip would run without switching the hub's panels and the character's stations would not reach its
    // action button.
    if (hub) {
        hub->Connect();
        // Its first refresh ran without the area's status either, showing the missions and the aquarium locked
        // to a player who opened them long ago until the next trip ended.
        if (GameStatus* status = GameStatus::Instance()) status->CheckFuncLocked();
        hub->RefreshUI();
    }
}

}  // namespace kelpline
