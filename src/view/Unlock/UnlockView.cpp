/*
 * Compares the best depth with five thresholds and celebrates each one newly passed by flying an
 * icon up into a glow and on to its hub button. CheckUnlock collects the passed items in ids, Show
 * clears away earlier flights and starts Play, and Play launches Fly for one item after another;
 * each flight ends in Landed. The popup closes on a timer and not on the last landing, which is
 * why the icons hang beside its content. An item's id doubles as its index in the unlocks array.
 */
#include "src/view/Unlock/UnlockView.h"

#include "engine/core/Bind.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameConfig.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Main/IArea.h"
#include "src/view/Main/MainView.h"

namespace kelpline {

using namespace kl;

namespace {
struct ItemLook {
    const char* object;  // the icon's object name
    const char* sprite;
    const char* key;
    const char* english;
    // Hub buttons to fly to, in order of preference; TargetOf takes the first one that is active.
    std::vector<std::string> targets;
};
// The row order has to agree with the ids that CheckUnlock pushes, because Create copies row i
// into unlocks[i] and Fly looks items up by id.
const std::array<ItemLook, UnlockView::kItemCount>& Looks() {
    static const std::array<ItemLook, UnlockView::kItemCount> looks{{
        {"light", "ui/unlock/light", "lights", "Lamp", {"BtnShop"}},
        {"sinker", "ui/unlock/sinker", "sinker", "Sinker", {"BtnShop"}},
        {"map", "ui/unlock/map", "map", "Sea map", {"BtnMap", "BtnMapLock"}},
        {"fishtank", "ui/unlock/aquarium", "aquarium", "Aquarium", {"BtnAquarium", "BtnAquariumLock"}},
        {"mission", "ui/unlock/missions", "missions", "Missions", {"BtnTask", "BtnTaskLock"}},
    }};
    return looks;
}

// One threshold: announced when the remembered depth (not the first check) lay below it and the depth now reaches
// it; the depth is remembered either way.
bool Crossed(int& cache, int threshold, int depth) {
    // With 8 remembered and a threshold of 10, a depth of 12 announces the item and stores 12, so
    // the next check stays silent. Reaching exactly 10 counts as well. A cache of -1 means nothing
    // is remembered yet: that call only records the depth.
    const bool crossed = cache != -1 && cache < threshold && threshold <= depth;
    cache = depth;
    return crossed;
}
}  // namespace

UnlockView* UnlockView::Create(Transform* canvas) {
    auto* view = CreateStretched("UnlockView", canvas)->AddComponent<UnlockView>();
    GameObject* content = CreateStretched("Content", &view->gameObject()->transform());
    view->content = content;
    view->holdsWorld = true;  // the dim covers the deck
    UIKit::Backdrop(&content->transform());

    // The glow the icons rise into, turning slowly, and the banner under it (the hub's buttons stay in sight).
    // The dim and the hub under it hold still with the world: only the glow and what is over it are drawn live.
    GameObject* glow = CreateUIObject("Glow", &content->transform(), {0.5f, 0.5f}, {0, kRiseY}, {720, 720});
    view->holdFrom = glow;
    UIImage* glowImg = AddImage(glow, Sprite("ui/unlock/burst"));
    glowImg->raycastTarget = false;
    // One turn in 12 seconds is 30 degrees a second; at constant speed over a full circle, the
    // restart cannot be seen.
    Tweens::LocalRotate(glow->transform(), -360, 12.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .SetRealTime();
    // The glow reaches 360 units below its centre and the banner's top edge lies 395 below it,
    // which leaves a gap of 35.
    GameObject* banner = CreateUIObject("Banner", &content->transform(), {0.5f, 0.5f}, {0, kRiseY - 470}, {900, 150});
    UIKit::Plate(banner)->raycastTarget = false;
    GameObject* title = CreateStretched("Title", &banner->transform(), {30, 10}, {-30, -10});
    Text* t = UIKit::Label(title, TextOf("unlocktitle", "New feature unlocked!"), 64, Color::Hex(0xFFD23F));
    t->style.outlineWidth = 3;
    t->style.wrap = true;
    content->SetActive(false);

    // The icons live beside the content, so they finish their flight over the hub once the backdrop is gone.
    view->flyers_ = CreateStretched("Flyers", &view->gameObject()->transform());
    for (int i = 0; i < kItemCount; ++i) {
        const ItemLook& look = Looks()[i];
        // The object name matters beyond this loop: Landed recognises the sea map by its name
        // "map".
        GameObject* icon = CreateUIObject(look.object, &view->flyers_->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200});
        UIImage* img = AddImage(icon, Sprite(look.sprite));
        img->preserveAspect = true;
        img->raycastTarget = false;
        // Fly and its callbacks find the caption by the name "Label" to hide and show it.
        GameObject* caption = CreateUIObject("Label", &icon->transform(), {0.5f, 0}, {0, -86}, {420, 80});
        Text* label = UIKit::Label(caption, TextOf(look.key, look.english), 52, Color::White());
        label->style.outlineWidth = 4;
        icon->SetActive(false);
        // The target is left null so that TargetOf searches by name at flight time; a target set
        // here or later takes precedence over the names.
        view->unlocks[i] = UnlockItem{look.english, icon, nullptr, look.targets};
    }
    return view;
}

void UnlockView::Awake() {
    if (!instance_) instance_ = this;
}

void UnlockView::Start() {
    // The icons fly outside the popup's content, so the screen stack does not prepare them: they are rasterised
    // here at the sizes they pass through, and no frame of an announcement rasterises.
    if (flyers_)
        if (auto* rect = flyers_->GetComponent<RectTransform>())
            if (Canvas* canvas = rect->canvas())
                canvas->Prewarm(flyers_, {0.25f, 0.35f, 0.5f, 0.6f, 0.71f, 0.84f, 1.0f, 1.19f, 1.41f, 1.68f, 2.0f});
    CheckUnlock();
}

void UnlockView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Several thresholds can be passed by one dive; their items queue up in ids in the order tested
// here and are shown in a single popup.
void UnlockView::CheckUnlock() {
    const int depth = GameData::single().MaxDepth();
    const IConfig& config = ConfigInit::Instance().GameConfig();
    const int area = AreaManager::exists() ? AreaManager::single().CurrentArea : 0;
    ids.clear();
    if (Crossed(cacheLight, config.lightUnlock, depth)) {
        Log::Info("解锁鱼灯");
        DataCenter::instance().SetInt(FishingLogic::keySinkerOnOff, 1);
        DataCenter::instance().PlayerPrefsSave();
        ids.push_back(Light);
    }
    if (Crossed(cacheSniker, config.sinkerUnlock, depth)) {
        Log::Info("解锁鱼坠");
        ids.push_back(Sinker);
    }
    // The area is tested first, so in other seas Crossed is not called and cacheMap keeps its old
    // depth. A crossing there is neither announced nor used up.
    if (area == 0 && Crossed(cacheMap, config.mapUnlock, depth)) {
        Log::Info("解锁地图");
        ids.push_back(SeaMap);
    }
    if (Crossed(cacheFishTank, GameConfig::aquariumLock, depth)) {
        Log::Info("解锁鱼缸");
        ids.push_back(FishTank);
    }
    if (Crossed(cacheMission, GameConfig::taskLock, depth)) {
        Log::Info("解锁任务");
        ids.push_back(Mission);
    }
    if (!ids.empty()) Show();
}

// Plays the lamp's announcement whatever the depth is, without touching the remembered depths.
void UnlockView::Open() {
    ids = {Light};
    Show();
}

void UnlockView::Show() {
    for (UnlockItem& u : unlocks)
        if (u.item) {
            // Show may interrupt an announcement that is still running. A killed flight never
            // reaches Landed, so its icon is hidden here and the flying count below starts again
            // from zero.
            Tweens::KillTweensOf(u.item);
            u.item->SetActive(false);
        }
    flying_ = 0;
    // An older Play left running would close the popup in the middle of the new announcement.
    if (routine_) StopCoroutine(routine_);
    ShowWithoutAnim();
    routine_ = StartCoroutine(Play(ids));
}

// Takes its list by value: the coroutine keeps its own copy, so a later CheckUnlock can clear ids
// while this one is still waiting. With three items, flights start at kFirstDelay and then twice
// more at kStagger intervals, and the popup closes kCloseAfterLast after the third start.
Routine UnlockView::Play(std::vector<int> items) {
    co_await WaitSecondsRealtime(kFirstDelay);
    for (size_t k = 0; k < items.size(); ++k) {
        Fly(items[k]);
        if (k + 1 < items.size()) co_await WaitSecondsRealtime(kStagger);
    }
    co_await WaitSecondsRealtime(kCloseAfterLast);
    // Cleared before the popup hides, so that the next Show does not try to stop a routine that
    // has already finished.
    routine_ = 0;
    HideWithoutAnim();
}

Transform* UnlockView::TargetOf(int id) {
    UnlockItem& u = unlocks[id];
    if (u.target) return u.target;
    MainView* hub = MainView::Instance();
    Transform* panel = hub && hub->mainPanel ? &hub->mainPanel->transform() : nullptr;
    Transform* fallback = nullptr;
    // If "BtnMap" is hidden and "BtnMapLock" is visible, the icon flies to the lock. If both are
    // hidden, the first one found still gives a place to fly to; null comes back only when no name
    // is found.
    for (const std::string& name : u.targetNames) {
        Transform* t = panel ? panel->Find(name) : nullptr;
        if (!t) continue;
        if (t->gameObject()->activeInHierarchy()) return t;
        if (!fallback) fallback = t;
    }
    return fallback;
}

void UnlockView::Fly(int id) {
    if (id < 0 || id >= kItemCount || !unlocks[id].item) return;
    GameObject* icon = unlocks[id].item;
    Transform& t = icon->transform();
    // The last flight left the icon at its hub button and at landing size, so place and scale are
    // reset before it is shown.
    icon->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({0, 0, 1});
    icon->SetActive(true);
    // The name shows once the icon has risen into the glow: on the way up it would cross the banner's words.
    if (Transform* caption = t.Find("Label")) caption->gameObject()->SetActive(false);
    ++flying_;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Unlock");

    // The icon swells, then settles to normal size while it rises, shows its name for the hold
    // time and flies off. The rise is joined to the settling step, so those two start together.
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(t, Vec3{kGrowScale, kGrowScale, 1}, kGrowSeconds))
        .Append(Tweens::Scale(t, Vec3{1, 1, 1}, kSettleSeconds))
        .Join(Tweens::LocalMoveY(t, kRiseY, kRiseSeconds))
        .AppendCallback([icon] {
            if (Transform* caption = icon->transform().Find("Label")) caption->gameObject()->SetActive(true);
        })
        .AppendInterval(kHoldSeconds)
        .AppendCallback([icon] {
            if (Transform* caption = icon->transform().Find("Label")) caption->gameObject()->SetActive(false);
        });
    if (Transform* target = TargetOf(id)) {
        // The button's position is read now, while the sequence is being built; a button that
        // moves later is not followed.
        seq.Append(Tweens::Move(t, target->position(), kFlySeconds).SetEase(Ease::InSine))
            .Join(Tweens::Scale(t, Vec3{kLandScale, kLandScale, 1}, kFlySeconds));
    } else {
        seq.Append(Tweens::Scale(t, Vec3{0, 0, 1}, kFlySeconds));  // no button to go to: it shrinks away
    }
    seq.AppendCallback(Bind(this, [id](UnlockView& view) { view.Landed(id); }));
    // Tagging the sequence with the icon is what lets KillTweensOf in Show find and stop it.
    seq.SetRealTime().SetTarget(icon);
}

void UnlockView::Landed(int id) {
    GameObject* icon = unlocks[id].item;
    icon->SetActive(false);
    if (flying_ > 0) --flying_;
    if (icon->name == "map") {
        // An area0 that has been set wins; otherwise the hub's current area is used. The cast
        // gives null when that is another kind of area, and the map check is skipped.
        Area0* bay = area0;
        if (!bay && MainView::Instance()) bay = dynamic_cast<Area0*>(MainView::Instance()->area);
        if (bay) bay->CheckMap();
    }
}

}  // namespace kelpline
