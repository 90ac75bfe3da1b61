/*
 * Scatters collectable scales over a fish, flies them to a counter and keeps the total in
 * GameData. Init schedules Place, which lays the scales; GetLin credits them and starts the
 * flights; Land ends each flight and lets the counter catch up. The save gets the full amount at
 * once, while pending_ holds the part still in the air, so the counter aims at cnob - pending_.
 * Scales not yet taken are in items, flown ones in cacheItems, and only the first list is
 * destroyed by Clear.
 */
#include "src/view/Activity/LongMen/ActivityLongLinScrape.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/manager/SoundManager.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeWord.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Scrape/ScrapeView.h"

namespace kelpline {

using namespace kl;

namespace {
// Template for the floating gain text, built on the first call and kept.
const Prefab& AddPrefab() {
    static const Prefab prefab{"tAdd", [](GameObject& root) {
                                   root.layer = kUILayer;
                                   root.AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {160, 64});
                                   Text* t = UIKit::Label(&root, "+0", 46, Color::Hex(0x7FE3FF));
                                   t->style.outlineWidth = 3;
                               }};
    return prefab;
}

// Decides whether the counter shows: the player must be in area 1 and the configuration must have
// the activity switched on.
bool Running() {
    return ConfigInit::Instance().CurrentArea() == 1 && ConfigInit::Instance().GameConfig().activityLongLin;
}
}  // namespace

ActivityLongLinScrape* ActivityLongLinScrape::Attach(ScrapeView& view) {
    auto* overlay = view.gameObject()->AddComponent<ActivityLongLinScrape>();
    overlay->view_ = &view;
    view.activityLongLinScrape = overlay;
    // Prefers the view's content over the view itself, and a child named Safe over both.
    Transform* parent = view.content ? &view.content->transform() : &view.transform();
    if (Transform* safe = parent->Find("Safe")) parent = safe;
    GameObject* counter = CreateUIObject("LongLin", parent);
    counter->GetComponent<RectTransform>()->Place({1, 1}, {1, 1}, {-24, -392}, {250, 100});
    UIKit::Plate(counter);
    GameObject* icon = CreateUIObject("Icon", &counter->transform());
    icon->GetComponent<RectTransform>()->Place({0, 0.5f}, {0.5f, 0.5f}, {54, 0}, {88, 88});
    AddImage(icon, overlay->ling)->raycastTarget = false;
    overlay->linIcon = icon->GetComponent<RectTransform>();
    GameObject* num = CreateUIObject("Num", &counter->transform());
    num->GetComponent<RectTransform>()->Place({0, 0.5f}, {0, 0.5f}, {104, 0}, {136, 80});
    overlay->tLonglin = UIKit::Label(num, "0", 52, Color::Hex(0x7FE3FF), TextAlign::Left);
    overlay->tLonglin->style.outlineWidth = 3;
    overlay->tAdd = Instantiate(AddPrefab(), &counter->transform());
    // Stays inactive as a template; Land copies it for each arrival.
    overlay->tAdd->SetActive(false);
    overlay->counter_ = counter;
    // Hidden until Refresh finds the activity running.
    counter->SetActive(false);
    return overlay;
}

void ActivityLongLinScrape::Start() {
    longMen = &GameData::single().LongMen();
    RefreshCounter();
}

// Counts live objects only; an entry whose object is gone adds nothing.
int ActivityLongLinScrape::lyingCount() const {
    int n = 0;
    for (const LinItem& item : items) n += item.trans ? 1 : 0;
    return n;
}

// Landed scales stay in cacheItems until Close, so the handle test is what separates them from
// those still flying.
int ActivityLongLinScrape::flyingCount() const {
    int n = 0;
    for (const LinItem& item : cacheItems) n += item.trans ? 1 : 0;
    return n;
}

// Takes the saved total at once, without the counting animation, and forgets amounts in flight.
void ActivityLongLinScrape::Refresh() {
    longMen = &GameData::single().LongMen();
    if (counter_) counter_->SetActive(Running());
    pending_ = 0;
    number = longMen->cnob;
    if (tLonglin) tLonglin->SetText(Format("{0}", number));
}

void ActivityLongLinScrape::RefreshCounter() {
    if (!longMen || !tLonglin) return;
    // With 10 owned and two scales worth 3 taken, cnob is 16 and pending_ 6, so the target stays
    // 10; the landings raise it to 13 and then 16.
    const int target = longMen->cnob - pending_;
    if (number == target) return;
    // Stops the previous count first, or two tweens would write to the same label.
    countTween_.Kill();
    Transform& t = tLonglin->transform();
    t.SetLocalScale({0.5f, 0.5f, 1});
    Tweens::Scale(t, 1.0f, kCountSeconds).SetEase(Ease::OutBack).SetRealTime();
    // The tween holds a handle because the label may be destroyed before the count ends.
    Handle<Text> label(tLonglin);
    const int from = number;
    // Set to the target before the animation has run, so the next landing counts on from this
    // target and not from a figure in between.
    number = target;
    countTween_ = Tweens::To([from] { return from; },
                             [label](int v) {
                                 if (Text* l = label.Get()) l->SetText(Format("{0}", v));
                             },
                             target, kCountSeconds)
                      .SetRealTime()
                      .SetTarget(tLonglin->gameObject());
}

// Drops the previous fish's leftovers and remembers the new one for Place, which runs kPlaceDelay
// later and needs the model, configuration and parent by then.
void ActivityLongLinScrape::Init(ScrapeItem& model, const IFishConfig& fish) {
    Clear();
    scrapeItem = model.gameObject();
    fishConfig = fish;
    if (ScrapeWord* world = view_ ? view_->scrapeWord.Get() : nullptr) {
        linParent = &world->transform();
        scrapeCamera = world->scrapeCamera;
    }
    placeCall_ = Tweens::DelayedCall(kPlaceDelay, [this] { Place(); });
    placeCall_.SetTarget(gameObject());
}

void ActivityLongLinScrape::Place() {
    GameObject* model = scrapeItem.Get();
    // The fish may have gone during the delay; then nothing is laid.
    if (!model || !linParent) return;
    ScrapeItem* item = model->GetComponent<ScrapeItem>();
    std::vector<Vec3> spots;
    if (item && item->fishScalesTilemap)
        for (auto& h : item->fishScalesTilemap->tileObjects)
            if (GameObject* tile = h.Get()) spots.push_back(tile->transform().position());
    RandomStream& random = Random::Stream("longlin");
    const int n = random.Range(fishConfig.linMin, fishConfig.linMax);
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("lin", linParent);
        auto* r = go->AddComponent<SpriteRenderer>(ling);
        r->sortingOrder = 2;
        // Half of kLinSize here and the scale of 2 on the next line give the full size.
        r->size = {kLinSize / 2, kLinSize / 2};
        go->transform().SetLocalScale({2, 2, 2});
        // Each scale draws its tile independently, so two may share one. A fish without tiles gets
        // them all at its own position. The index draw relies on Range leaving out its upper
        // bound.
        Vec3 at = spots.empty() ? model->transform().position()
                                : spots[static_cast<size_t>(random.Range(0, static_cast<int>(spots.size())))];
        go->transform().SetPosition({at.x, at.y, at.z - 0.2f});
        go->transform().SetLocalRotationZ(random.Range(-25.0f, 25.0f));
        ScrapeWord::SetLayer(*go);
        items.push_back({Handle<GameObject>(go), fishConfig.linWorth});
    }
}

// Takes every scale still lying on the fish; a second call finds the list empty and credits
// nothing.
void ActivityLongLinScrape::GetLin() {
    if (!longMen) longMen = &GameData::single().LongMen();
    // Without a camera, icon or canvas the flights head for the world origin, but the scales are
    // credited all the same.
    Vec3 target{0, 0, 0};
    if (scrapeCamera && linIcon)
        if (Canvas* canvas = linIcon->canvas()) {
            const Vec2 px = canvas->CanvasToScreen(linIcon->CanvasMatrix().Apply(linIcon->rect().Center()));
            // Turns the icon's centre into a world point. The canvas and the camera count y from
            // opposite edges, hence the flip: on a screen 1000 high, 100 becomes 900.
            target = scrapeCamera->ScreenToWorld({px.x, static_cast<float>(Screen::height()) - px.y, 0});
        }
    int i = 0;
    for (LinItem& item : items) {
        GameObject* go = item.trans.Get();
        if (!go) continue;
        // Owned now: saved with the fish, whatever becomes of the flight.
        longMen->cnob += item.value;
        // Held back from the counter until Land subtracts the same value.
        pending_ += item.value;
        const Vec3 from = go->transform().position();
        target.z = from.z;
        // Along a curve: up and out to the side first, then into the counter.
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * 1.2f;
        // Even scales swing right, odd ones left. From (0, 0) to (4, 3) the first bends through x
        // 2 + 1.2 = 3.2 and y 3 + 0.8 = 3.8.
        const Vec3 bend{(from.x + target.x) * 0.5f + side, std::max(from.y, target.y) + 0.8f, from.z};
        const int value = item.value;
        Handle<GameObject> h(go);
        // The index rises inside the delay below, after the side was chosen: the third scale
        // starts 2 * kFlyStagger after the first.
        Tweens::Path(go->transform(), {bend, target}, kFlySeconds)
            .SetDelay(kFlyStagger * static_cast<float>(i++))
            .SetEase(Ease::InSine)
            .OnComplete([this, h, value] {
                if (GameObject* g = h.Get()) Land(g, value);
            });
        cacheItems.push_back(item);
    }
    // Flying scales now live in cacheItems only, so Clear for the next fish does not destroy them.
    items.clear();
}

void ActivityLongLinScrape::Land(GameObject* go, int value) {
    kl::Destroy(go);
    // Floored at zero because Refresh and Close may have reset the amount while this scale was in
    // the air.
    pending_ = std::max(pending_ - value, 0);
    RefreshCounter();
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound("PopOff");
    if (!tAdd) return;
    GameObject* add = Instantiate(*tAdd, tAdd->transform().parent());
    if (!add) return;
    add->SetActive(true);
    if (Text* t = add->GetComponent<Text>()) t->SetText(Format("+{0}", value));
    RandomStream& random = Random::Stream("longlin");
    auto* rt = add->GetComponent<RectTransform>();
    rt->SetAnchoredPosition({static_cast<float>(random.Range(-30, 30)), static_cast<float>(random.Range(-90, -80))});
    Tweens::LocalMoveY(add->transform(), add->transform().localPosition().y + 70, 0.6f).SetRealTime();
    // The copy lives as long as its 0.6 second rise.
    kl::Destroy(add, 0.6f);
}

void ActivityLongLinScrape::Clear() {
    if (tAdd) tAdd->SetActive(false);
    // Without this, a Place still waiting for the old fish would run after the change to the next
    // one.
    placeCall_.Kill();
    // Scales left lying were never credited, so destroying them takes nothing from the save.
    for (LinItem& item : items)
        if (GameObject* go = item.trans.Get()) kl::Destroy(go);
    items.clear();
}

void ActivityLongLinScrape::Close() {
    EventManager::Single().InvokeEvent(EventKeys::refresh_money, EventArg{0});
    Clear();
    // Flights end with the scraping world; their scales were owned already.
    cacheItems.clear();
    // Nothing is awaited any more, so the counter takes the full saved total.
    pending_ = 0;
    if (longMen) number = longMen->cnob;
    if (tLonglin && longMen) tLonglin->SetText(Format("{0}", number));
}

}  // namespace kelpline
