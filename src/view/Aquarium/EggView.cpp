/*
 * Offers won eggs one at a time and stores the accepted ones in the game data. An egg arrives
 * through the show_egg event or a direct Show call; Show either presents it or puts it in pending.
 * ClickConform and ClickDiscard both finish through Hide, whose callback presents the next pending
 * egg after a short delay or, when none is left, lets the game run again. The flags offering_ and
 * nextScheduled_ keep a new egg from replacing one that is on screen or about to appear.
 */
#include "src/view/Aquarium/EggView.h"

#include <variant>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Aquarium/CapacityView.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

EggView* EggView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<EggView>(canvas, "EggView");
    PopupFrame::Parts frame = PopupFrame::Build(
        *view,
        {.title = TextOf("newegg", "A new egg!"), .size = {900, 980}, .onClose = [view] { view->ClickDiscard(); }});
    AquariumUI::Localise(frame.title, "newegg");
    Transform* b = &frame.board->transform();
    AquariumUI::Icon(b, "sprites/aquarium/burst", {0.5f, 1}, {0, -400}, 520);
    view->eggImage = AquariumUI::Icon(b, "Image/prop/egg_0", {0.5f, 1}, {0, -400}, 340);
    view->txtName = AquariumUI::Label(b, "", {0.5f, 1}, {0, -640}, {700, 90}, 60);
    Button* keep = AquariumUI::Button("BtnConform", b, {0.5f, 0}, {-200, 90}, {370, 150}, "green",
                                      AquariumUI::LocalKey{"keep", "Keep"}, [view] { view->ClickConform(); });
    AquariumUI::Button("BtnDiscard", b, {0.5f, 0}, {200, 90}, {370, 150}, "red",
                       AquariumUI::LocalKey{"discard", "Discard"}, [view] { view->ClickDiscard(); });
    view->defaultButton = keep;
    return view;
}

void EggView::Awake() {
    // The first view becomes the shared instance; OnDestroy clears it only if it is still this
    // one.
    if (!instance_) instance_ = this;
    onEgg_ = EventManager::Single().Subscribe(EventKeys::show_egg, [this](const EventArg& arg) {
        // Only an event that carries an int is acted on; any other argument is ignored.
        if (const int* kind = std::get_if<int>(&arg)) Show(*kind);
    });
    if (LocalInit* texts = LocalInit::Instance())
        languageChanged_ = texts->AddRefresh([this] {
            if (txtName) txtName->SetText(TextOf(Format("egg_{0}", eggId)));
        });
}

void EggView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    // Both subscriptions hold callbacks that capture this view, so they are released as it is
    // destroyed.
    onEgg_.Reset();
    languageChanged_.Reset();
}

void EggView::Show(int id) {
    // Busy while an egg is on screen, the popup is closing or the next egg is about to show (a popup closed from
    // outside is not busy): the egg waits its turn.
    if ((offering_ && content && content->activeSelf()) || isWaiting() || nextScheduled_) {
        pending.push_back(id);
        return;
    }
    eggId = id;
    offering_ = true;
    Present();
}

void EggView::Present() {
    // The pause is taken only if time is running, and pausedGame_ records that this popup took it.
    // If time already stood still for another reason, the flag stays false and Hide does not
    // restart it.
    if (GameStatus* status = GameStatus::Instance(); status && status->isFishing && Time::timeScale() > 0) {
        Time::SetTimeScale(0);
        pausedGame_ = true;
    }
    if (eggImage) eggImage->sprite = Sprite(Format("Image/prop/egg_{0}", eggId));
    if (txtName) txtName->SetText(TextOf(Format("egg_{0}", eggId)));
    AnimPopupShow();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("eggout");
}

void EggView::ClickConform() {
    // Hide clears offering_ at once, so a second press while the popup closes cannot store the egg
    // twice.
    if (!offering_) return;
    GameData& data = GameData::single();
    // Eggs and fish share the same places: 3 eggs and 5 fish make 8, so a capacity of 9 takes the
    // egg and a capacity of 8 does not.
    const int count = static_cast<int>(data.Eggs().size() + data.AquariumFishs().size());
    if (count < data.AllCapacity()) {
        data.AddEgg(eggId);  // saves
        AquariumUI::Tip(TextOf("hassaveaquarium", "The egg is waiting for you in the aquarium"));
        Hide();
    } else if (data.CapacityAdd() < static_cast<int>(GameConfig::capacityCast.size())) {
        if (auto* capacity = ViewStack::Find<CapacityView>()) capacity->Show();
    } else {
        AquariumUI::Tip(TextOf("aquariumfulltip2", "The aquarium is full. Expand it or sell a fish first."));
    }
}

void EggView::ClickDiscard() {
    if (!offering_) return;
    Log::Info(Format("丢弃了蛋：{0}", eggId));
    Hide();
}

void EggView::Hide() {
    offering_ = false;
    // The callbacks run later, when the view may be gone, so they hold a handle and look it up
    // again.
    Handle<EggView> self(this);
    AnimPopupHide([self] {
        EggView* v = self.Get();
        if (!v) return;
        if (!v->pending.empty()) {
            // The next egg (won before or while this popup closed) shows just after it has closed.
            v->nextScheduled_ = true;
            Tweens::DelayedCall(
                kNextSeconds,
                [self] {
                    EggView* next = self.Get();
                    if (!next) return;
                    next->nextScheduled_ = false;
                    if (next->pending.empty()) return;
                    next->eggId = next->pending.front();
                    next->pending.pop_front();
                    next->offering_ = true;
                    next->Present();
                },
                true)
                .SetTarget(v);
            // Leaving here skips the unpausing below, so a paused game stays paused between two
            // eggs and resumes after the last one.
            return;
        }
        if (v->pausedGame_) {
            Time::SetTimeScale(1);
            v->pausedGame_ = false;
        }
    });
}

}  // namespace kelpline
