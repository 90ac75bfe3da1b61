/*
 * Picks the view for a sea area and wires it to the hub's widgets. Attach adds the component to
 * the hub's own object, fills its widget pointers, publishes it as hub.area and only then runs
 * Init, so Init sees finished links. Later refreshes also come from MainView::RefreshUI through
 * hub.area. The storm view runs a thunder loop instead, asking Quiet before each rumble.
 */
#include "src/view/Main/IArea.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/manager/SoundManager.h"
#include "src/view/Activity/ActivityHubButtons.h"
#include "src/view/Attention/AttentionView.h"
#include "src/view/Help/HelpView.h"
#include "src/view/Main/MainView.h"
#include "src/view/Scrape/ScrapeView.h"

namespace kelpline {

using namespace kl;

IArea* IArea::Attach(MainView& hub, int area) {
    GameObject& go = *hub.gameObject();
    IArea* view = nullptr;
    switch (area) {
        case 0: {
            auto* bay = go.AddComponent<Area0>();
            // Each lookup may fail and leave a null pointer, which CheckMap tests before use.
            Transform* panel = hub.mainPanel ? &hub.mainPanel->transform() : nullptr;
            Transform* map = panel ? panel->Find("BtnMap") : nullptr;
            Transform* lock = panel ? panel->Find("BtnMapLock") : nullptr;
            bay->mapBtnGo = map ? map->gameObject() : nullptr;
            bay->mapBtnLock = lock ? lock->gameObject() : nullptr;
            Transform* caption = lock ? lock->Find("Label") : nullptr;  // the twin is hidden: look it up by name
            bay->txtMapLock = caption ? caption->gameObject()->GetComponent<Text>() : nullptr;
            bay->btnDuanWu = ActivityHubButtons::DuanWu(hub);
            view = bay;
            break;
        }
        case 1: {
            auto* dragon = go.AddComponent<Area1>();
            dragon->btnLongMen = ActivityHubButtons::LongMen(hub, &dragon->tLonglin, &dragon->handObj);
            view = dragon;
            break;
        }
        case 2:
            view = go.AddComponent<Area2>();
            break;
        case 3:
            view = go.AddComponent<Area3>();
            break;
        // Returns before hub.area is written, so an unknown number such as 4 keeps whatever view
        // the hub had.
        default:
            return nullptr;
    }
    hub.area = view;
    view->Init();
    return view;
}

void IArea::ClickAttention() {
    if (AttentionView* view = AttentionView::Instance()) view->Show();
}

void Area0::Init() {
    CheckMap();
    Refresh();
}

void Area0::Refresh() {
    if (btnDuanWu) btnDuanWu->SetActive(!ConfigInit::Instance().GameConfig().IsDuanWuEnd());
}

void Area1::Start() { Refresh(); }

void Area1::OnEnable() {
    // Catches up with changes made while disabled, since the subscription below lasts only until
    // OnDisable.
    Refresh();
    moneyChanged_ = EventManager::Single().Subscribe(EventKeys::refresh_money, [this](const EventArg&) { Refresh(); });
}

void Area1::OnDisable() { moneyChanged_.Reset(); }

void Area1::Refresh() {
    const std::optional<ActivityLongMen>& gate = GameData::single().dataMap.longMen;
    // Without gate data the label and the hand keep their last state.
    if (!gate) return;
    if (tLonglin) tLonglin->SetText(Format("{0}", gate->cnob));
    // The comparison is strict: 20 scales leave the hand hidden, 21 show it unless the gate is
    // finished.
    if (handObj) handObj->SetActive(gate->cnob > kHandScales && !gate->finished);
}

void Area0::CheckMap() {
    // Reaching the lock depth exactly opens the map. Both buttons sit in the same place, so they
    // get opposite states.
    const bool open = GameData::single().MaxDepth() >= GameConfig::mapLock;
    if (mapBtnGo) mapBtnGo->SetActive(open);
    if (mapBtnLock) mapBtnLock->SetActive(!open);
    if (txtMapLock && !open) txtMapLock->SetText(MainView::LockText(GameConfig::mapLock));
}

bool Area2::Quiet() {
    // A singleton that does not exist counts as not busy.
    if (GameStatus* status = GameStatus::Instance(); status && status->isFishing) return true;
    if (ScrapeView* scrape = ScrapeView::Instance(); scrape && scrape->IsOpen()) return true;
    HelpView* help = HelpView::Instance();
    return help && help->content && help->content->activeSelf();
}

void Area2::Start() { StartCoroutine(Thunder()); }

Routine Area2::Thunder() {
    co_await WaitSeconds(kFirstThunder);
    while (true) {
        // A busy moment skips this rumble rather than delaying it: the next try comes after a full
        // new gap.
        if (!Quiet()) {
            if (playSound)
                playSound("Thunder");
            else if (SoundManager* sound = SoundManager::Instance())
                sound->PlaySound("Thunder");
        }
        co_await WaitSeconds(static_cast<float>(Random::Stream("thunder").Range(kMinGap, kMaxGapExclusive)));
    }
}

}  // namespace kelpline
