/*
 * Builds eleven tutorial panels under one content object and leads a new player through them. A
 * check reads the save, opens the overlay and brings up the first panel of its part; each panel's
 * button handler then closes that panel, performs the step and arranges what follows. The
 * handlers, the hand tracking and the hiding code all share shown_: a handler returns at once
 * unless its own panel is on screen, so a stray press changes nothing. Coroutines cover the
 * stretches where the player acts, polling the line length or the meat count until the next panel
 * is due.
 */
#include "src/view/Tourist/TouristView.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/data/GameData.h"
#include "src/game/AreaManager.h"
#include "src/game/CustomerManager.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/PlayerMove.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Main/MainView.h"
#include "src/view/Scrape/ScrapeView.h"
#include "src/view/Shop/ShopContent.h"
#include "src/view/Shop/ShopView.h"

namespace kelpline {

using namespace kl;

namespace {
// Both are compared with the whole line length, not with the distance since the last panel, so the
// hook sinks about 10 m more between panels 1 and 2.
constexpr float kSinkMetres = 10, kSteerMetres = 20;   // line paid out before panels 1 and 2
constexpr float kSinkPoll = 0.2f, kScrapePoll = 0.5f;  // seconds between two looks, real time
constexpr float kCardWidth = 940;
constexpr float kHandPress = 0.86f;  // the scale of the hand pressed in
// An index into kPlans: it has to move along with the "tutorialscrape" entry if panels are
// inserted or reordered.
constexpr int kScrapeStep = 4;       // its hand drags across the fish, left to right
constexpr float kSwipeLength = 460, kSwipeSeconds = 1.2f;

// One panel: its explanation and button on a wooden card at height `cardY` (from the middle of the screen), a
// pointing hand and a tap ring, over a light dim that swallows taps.
struct PanelPlan {
    const char* textKey;
    const char* english;
    const char* buttonKey;
    const char* buttonEnglish;
    float cardY;
    Vec2 hand;  // where the hand points with nothing to follow, from the bottom-left (reference units); x < 0: none
};

// The position in this table is the panel's index throughout: pointAt, handRest_, the
// ShowStepLater calls and the numbers tested in the handlers all rely on it. Reordering entries
// means changing those too.
const PanelPlan kPlans[TouristView::kSteps] = {
    {"tutorialcast", "Tap the button to cast your line", "gofish", "Fish", 150, {540, 300}},
    {"tutorialsink",
     "The hook sinks by itself and hooks whatever it touches on its way down.",
     "ok",
     "OK",
     -150,
     {540, 1500}},
    {"tutorialsteer", "Hold the left or right arrow to steer the hook", "ok", "OK", 150, {180, 260}},
    {"tutorialbag", "Fish in the bag! Scrape them into meat at the bench.", "scrape", "Scrape", 150, {540, 300}},
    {"tutorialscrape", "Drag the scraper from left to right over the scales", "ok", "OK", 520, {380, 900}},
    {"tutorialmeat", "Well done! A scraped fish is meat for your customers.", "nextone", "Next", 150, {900, 1700}},
    {"tutorialfeed", "Feed the fish meat to the customer", "feed", "Feed", 150, {540, 300}},
    {"tutorialpay", "Customers eat until they are full, then pay you in coins.", "ok", "OK", 150, {190, 1800}},
    {"tutorialshop", "Spend your coins on better gear", "shop", "Shop", -250, {150, 1500}},
    {"tutorialupgrade",
     "Upgrade your scraper: a better one scrapes faster and cleaner.",
     "upgrade",
     "Upgrade",
     300,
     {540, 420}},
    {"tutorialdone",
     "Better gear takes you deeper, where the fish are worth more. Have fun!",
     "ok",
     "OK",
     150,
     {400, 1690}},
};

// The tutorial speaks of the boat's stations: it never runs in the aquarium. It runs in the first sea only: every
// other sea opens after hundreds of metres there, and its own fresh record must not teach that player to cast.
bool CanRun() {
    // Without an AreaManager the answer is simply the runs flag, so a scene that has no areas can
    // still show the tutorial. With one, runs is already known to be true and the area decides.
    if (!TouristView::runs || !AreaManager::exists()) return TouristView::runs;
    const AreaManager& areas = AreaManager::single();
    return !areas.inAquarium && areas.CurrentArea == 0;
}

// These lookups pass null along instead of failing, because the hub or one of its parts may not
// exist yet. FollowTarget reads a null result as nothing to follow and leaves the hand where it
// is.
RectTransform* RectOf(GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }
RectTransform* RectOf(Transform* t) { return t ? RectOf(t->gameObject()) : nullptr; }
RectTransform* HubAction() {
    MainView* hub = MainView::Instance();
    return hub ? RectOf(hub->action) : nullptr;
}
RectTransform* HubNamed(const char* name) {
    MainView* hub = MainView::Instance();
    if (!hub || !hub->mainPanel) return nullptr;
    Transform* t = hub->mainPanel->transform().Find(name);
    return RectOf(t);
}

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Fills view->stepButtons[i] and view->hands[i] as it builds, and returns the panel inactive.
// ShowStep and HideStep find "Card", "Hand"'s "Picture" and its "Ring" by these names, so renaming
// a child here silently stops its animation.
GameObject* BuildStep(TouristView* view, Transform* parent, int i, const PanelPlan& plan) {
    GameObject* step = CreateStretched(Format("Step{0}", i), parent);
    GameObject* dim = UIKit::Backdrop(&step->transform());
    if (auto* img = dim->GetComponent<UIImage>()) img->color = Color(0.02f, 0.08f, 0.14f, 0.35f);

    GameObject* card = CreateUIObject("Card", &step->transform(), {0.5f, 0.5f}, {0, plan.cardY}, {kCardWidth, 400});
    UIKit::Panel(card, "panel_wood");
    GameObject* number = CreateUIObject("Step", &card->transform(), {0, 1}, {0, 0}, {0, 0});
    number->GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, {44, -44}, {84, 84});
    UIKit::Plate(number);
    // Players count from one: panel 0 carries the number 1 and panel 10 the number 11.
    UIKit::Label(number, Format("{0}", i + 1), 44, Color::White());
    GameObject* text = CreateStretched("Text", &card->transform(), {150, 190}, {-44, -40});
    Text* label = UIKit::Label(text, TextOf(plan.textKey, plan.english), 46, Color::Hex(0xFFF3DC), TextAlign::Left);
    label->style.wrap = true;
    label->style.bestFit = true;
    label->style.minFontSize = 30;
    label->style.outlineWidth = 3;
    GameObject* button = CreateUIObject("Button", &card->transform(), {0.5f, 0}, {0, 0}, {0, 0});
    button->GetComponent<RectTransform>()->Place({0.5f, 0}, {0.5f, 0}, {0, 44}, {380, 120});
    Button* b = UIKit::Button(button, "green", TextOf(plan.buttonKey, plan.buttonEnglish));
    view->stepButtons[i] = b;

    if (plan.hand.x >= 0) {
        // The pivot sits on the fingertip, 16 units from the left and 12 from the top of the 192
        // by 224 picture, so moving the hand moves the tip exactly. The plan counts from the
        // bottom-left of a 1080 by 1920 screen and the anchor is its middle: {540, 300} becomes
        // {0, -660}.
        GameObject* hand = CreateUIObject("Hand", &step->transform());
        auto* rt = hand->GetComponent<RectTransform>();
        // Placed by the fingertip, from the middle of the screen.
        rt->Place({0.5f, 0.5f}, {16.0f / 192.0f, 1.0f - 12.0f / 224.0f}, {plan.hand.x - 540, plan.hand.y - 960},
                  {192, 224});
        GameObject* ring = CreateUIObject("Ring", &hand->transform(), {0, 0}, {0, 0}, {150, 150});
        // Anchored at the same fraction that the hand uses as its pivot, which keeps the ring
        // centred on the fingertip at whatever place the hand goes.
        ring->GetComponent<RectTransform>()->Place({16.0f / 192.0f, 1.0f - 12.0f / 224.0f}, {0.5f, 0.5f}, {0, 0},
                                                   {150, 150});
        // Neither the ring nor the hand picture takes taps, since they can lie right over the
        // button the player has to press.
        AddImage(ring, Sprite("ui/tutorial/tap_ring"))->raycastTarget = false;
        GameObject* pic = CreateStretched("Picture", &hand->transform());
        AddImage(pic, Sprite("ui/tutorial/hand"))->raycastTarget = false;
        view->hands[i] = rt;
    }
    step->SetActive(false);
    return step;
}
}  // namespace

// The panels have to be built before the wiring below, which indexes stepButtons. Handlers are
// numbered from one and panels from zero, so button 0 calls ClickStep1 and button 10 calls
// ClickStep11.
TouristView* TouristView::Create(Transform* canvas) {
    GameObject* root = CreateStretched("TouristView", canvas);
    auto* view = root->AddComponent<TouristView>();
    GameObject* content = CreateStretched("Content", &root->transform());
    view->content = content;
    for (int i = 0; i < kSteps; ++i) {
        view->steps[i] = BuildStep(view, &content->transform(), i, kPlans[i]);
        // The planned place is kept because FollowTarget overwrites the hand's position; ShowStep
        // puts it back before each new showing.
        if (view->hands[i]) view->handRest_[i] = view->hands[i]->anchoredPosition();
    }
    view->stepButtons[0]->AddListener([view] { view->ClickStep1(); });
    view->stepButtons[1]->AddListener([view] { view->ClickStep2(); });
    view->stepButtons[2]->AddListener([view] { view->ClickStep3(); });
    view->stepButtons[3]->AddListener([view] { view->ClickStep4(); });
    view->stepButtons[4]->AddListener([view] { view->ClickStep5(); });
    view->stepButtons[5]->AddListener([view] { view->ClickStep6(); });
    view->stepButtons[6]->AddListener([view] { view->ClickStep7(); });
    view->stepButtons[7]->AddListener([view] { view->ClickStep8(); });
    view->stepButtons[8]->AddListener([view] { view->ClickStep9(); });
    view->stepButtons[9]->AddListener([view] { view->ClickStep10(); });
    view->stepButtons[10]->AddListener([view] { view->ClickStep11(); });
    // The targets are functions rather than stored pointers, so the hub, bench and shop are looked
    // up at the moment of use and may be created after this view. Entry 4 stays empty on purpose
    // of the swipe: a followed target would reset the hand's position every frame and cancel its
    // drag across the fish.
    view->pointAt[0] = view->pointAt[3] = view->pointAt[6] = [] { return HubAction(); };
    view->pointAt[2] = [] {
        MainView* hub = MainView::Instance();
        return hub && hub->leftArrow ? RectOf(hub->leftArrow->gameObject()) : nullptr;
    };
    view->pointAt[1] = [] {
        MainView* hub = MainView::Instance();
        return hub && hub->tDepth ? RectOf(hub->tDepth->gameObject()) : nullptr;
    };
    view->pointAt[5] = [] {
        ScrapeView* scrape = ScrapeView::Instance();
        return scrape && scrape->closeButton ? RectOf(scrape->closeButton->gameObject()) : nullptr;
    };
    view->pointAt[7] = [] { return HubNamed("Money"); };
    view->pointAt[10] = [] {
        MainView* hub = MainView::Instance();
        return hub && hub->tMaxDepth ? RectOf(hub->tMaxDepth->gameObject()) : nullptr;
    };
    view->pointAt[8] = [] { return HubNamed("BtnShop"); };
    view->pointAt[9] = [] {
        ShopView* shop = ShopView::Instance();
        return shop && shop->shopContent && shop->shopContent->upgradeButton
                   ? RectOf(shop->shopContent->upgradeButton->gameObject())
                   : nullptr;
    };
    content->SetActive(false);
    return view;
}

void TouristView::Awake() {
    // The first view to wake keeps the slot; a second one neither replaces it nor, in OnDestroy,
    // clears it.
    if (!instance_) instance_ = this;
}

void TouristView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    // A scene left during a paused step must not leave the next one frozen.
    if (paused_) Time::SetTimeScale(1.0f);
}

void TouristView::Start() {
    for (GameObject* s : steps) SetActive(s, false);
    HideWithoutAnim();
    // The chain stops at the first check that passes, so one part at most starts. A save with 3
    // fish, no meat, no coins and knife level 1 fails the casting check, passes CheckScaleFish and
    // never reaches the other two.
    if (CheckGoFishing() || CheckScaleFish() || CheckFeedCustomer()) return;
    CheckUpgrade();
}

void TouristView::Show() { ShowWithoutAnim(); }

void TouristView::Hide() {
    // The panel goes first, which ends its endless hand tweens and resets shown_; closing the
    // overlay alone would leave both behind.
    if (shown_ >= 0) HideStep(shown_);
    HideWithoutAnim();
}

void TouristView::Open() {
    Show();
    ShowStep(0);
}

// Remembers the state so that OnDestroy knows whether there is a pause to undo. Resuming sets the
// scale to exactly 1, not to whatever it was before.
void TouristView::Pause(bool paused) {
    paused_ = paused;
    Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void TouristView::ShowStep(int index) {
    if (index < 0 || index >= kSteps || !steps[index]) return;
    // Shown again so that the overlay is the top view (above a screen opened since): Enter presses this button.
    HideWithoutAnim();
    ShowWithoutAnim();
    for (int i = 0; i < kSteps; ++i) SetActive(steps[i], i == index);
    // Set before FollowTarget runs below, since that method finds the hand and its target through
    // shown_.
    shown_ = index;
    defaultButton = closeButton = stepButtons[index];
    if (RectTransform* hand = hands[index]) {
        // The loops below never end by themselves, so a panel shown a second time must drop the
        // old ones or two tweens would drive the same hand.
        Tweens::KillTweensOf(hand->transform());
        // The resting place comes first and the target second: if there is nothing to follow, the
        // hand is still somewhere sensible and not where the last showing left it.
        hand->SetAnchoredPosition(handRest_[index]);
        FollowTarget();
        // The sweep starts at the resting place and jumps back after each pass: with the hand
        // planned at x = 380 it runs to 840 in 1.2 seconds.
        if (index == kScrapeStep)
            Tweens::LocalMoveX(hand->transform(), hand->transform().localPosition().x + kSwipeLength, kSwipeSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Restart)
                .SetRealTime();
        // A tapping hand: it presses in and lets go, and its ring pulses.
        if (Transform* pic = hand->transform().Find("Picture")) {
            Tweens::KillTweensOf(*pic);
            // Back to full size first, because a hand hidden halfway through a press would
            // otherwise start its next loop from the shrunken scale.
            pic->SetLocalScale({1, 1, 1});
            Tweens::Scale(*pic, kHandPress, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetRealTime();
        }
        if (Transform* ring = hand->transform().Find("Ring")) {
            Tweens::KillTweensOf(*ring);
            // The ring swells from 0.6 to 1.1 and snaps back to start over, while the hand eases
            // both ways.
            ring->SetLocalScale({0.6f, 0.6f, 1});
            Tweens::Scale(*ring, 1.1f, 0.9f).SetEase(Ease::OutSine).SetLoops(-1, LoopType::Restart).SetRealTime();
        }
    }
    if (Transform* card = steps[index]->transform().Find("Card")) {
        Tweens::KillTweensOf(*card);
        card->SetLocalScale({0.8f, 0.8f, 1});
        Tweens::Scale(*card, 1.0f, 0.25f).SetEase(Ease::OutBack).SetRealTime();
    }
    if (SoundManager* sm = SoundManager::Instance()) sm->PlaySound("Claim");
}

void TouristView::FollowTarget() {
    if (shown_ < 0 || !hands[shown_] || !pointAt[shown_]) return;
    RectTransform* target = pointAt[shown_]();
    RectTransform* panel = steps[shown_]->GetComponent<RectTransform>();
    // A hidden target is not followed, so the hand stays at its last place instead of pointing at
    // an empty spot.
    if (!target || !panel || !target->gameObject()->activeInHierarchy()) return;
    // Goes from the target's own rectangle to the canvas and from there into the panel, since the
    // target usually hangs under a different parent. A centre that lands at {0, -600} in the panel
    // puts the fingertip at {10, -620}.
    Vec2 at = panel->CanvasToLocal(target->CanvasMatrix().Apply(target->rect().Center()));
    // The fingertip just below and right of the middle, so the hand does not cover the caption.
    hands[shown_]->SetAnchoredPosition({at.x + 10, at.y - 20});
}

void TouristView::LateUpdate() { FollowTarget(); }

// Resetting shown_ also disarms the panel's handler and stops LateUpdate from moving its hand. It
// is left alone when another panel is the current one.
void TouristView::HideStep(int index) {
    if (index < 0 || index >= kSteps) return;
    SetActive(steps[index], false);
    if (hands[index]) Tweens::KillTweensOf(hands[index]->transform());
    for (const char* part : {"Picture", "Ring"})
        if (Transform* t = hands[index]->transform().Find(part)) Tweens::KillTweensOf(*t);
    if (shown_ == index) shown_ = -1;
    // With these cleared, the hidden panel's button is no longer the view's default or close
    // button.
    defaultButton = closeButton = nullptr;
}

void TouristView::ShowStepLater(int index, float seconds) {
    // The view may be destroyed before the delay is over, so the callback holds a handle and does
    // nothing once the view is gone.
    Handle<TouristView> self(this);
    Tweens::DelayedCall(
        seconds,
        [self, index] {
            if (TouristView* v = self.Get()) v->ShowStep(index);
        },
        true)
        .SetTarget(this);
}

Routine TouristView::WalkTo(Station station, float seconds) {
    // The player object may not exist yet when a check passes during start-up, so the walk waits
    // for it.
    co_await WaitUntil([] { return PlayerMove::Instance() != nullptr; });
    PlayerMove* player = PlayerMove::Instance();
    Transform* target = station == Station::Rod     ? player->colliderFishing
                        : station == Station::Bench ? player->colliderScrape
                                                    : player->colliderFeed;
    // Only x is animated, towards the station's collider; a station without one leaves the player
    // standing.
    if (!target) co_return;
    Tweens::LocalMoveX(player->transform(), target->localPosition().x, seconds).SetRealTime();
}

// ---------------------------------------------------------------------------------------------- the checks
bool TouristView::CheckGoFishing() {
    GameData& data = GameData::single();
    if (!CanRun() || data.FishCount() != 0 || data.MaxDepth() > kMaxCastDepth) return false;
    Show();
    StartCoroutine(WalkTo(Station::Rod, kWalkToBench));
    ShowStepLater(0, kFirstPanelDelay);
    return true;
}

// Meat is what separates this check from CheckFeedCustomer: with 2 fish, no coins and the first
// knife, 0 meat starts the scraping part, and 1 meat fails here and starts the feeding part.
bool TouristView::CheckScaleFish() {
    GameData& data = GameData::single();
    if (!CanRun() || data.FishCount() <= 0 || data.FishMeatCount() != 0 || data.Money() != 0 || data.KnifeLevel() != 1)
        return false;
    Show();
    StartCoroutine(WalkTo(Station::Bench, kWalkToBench));
    ShowStepLater(3, kFirstPanelDelay);
    return true;
}

bool TouristView::CheckFeedCustomer() {
    GameData& data = GameData::single();
    if (!CanRun() || data.FishMeatCount() <= 0 || data.Money() != 0 || data.KnifeLevel() != 1) return false;
    Show();
    StartCoroutine(WalkTo(Station::FeedingSpot, kWalkToFeed));
    ShowStepLater(6, kFirstPanelDelay);
    return true;
}

// The comparison is strict: 10 coins are not enough, 11 are. There is no walk and no delay here,
// so panel 8 appears at once.
bool TouristView::CheckUpgrade() {
    GameData& data = GameData::single();
    if (!CanRun() || data.Money() <= kUpgradeMoney || data.KnifeLevel() != 1) return false;
    Show();
    ShowStep(8);
    return true;
}

// ---------------------------------------------------------------------------------------------- the steps
void TouristView::ClickStep1() {
    if (shown_ != 0) return;
    HideStep(0);
    FishingLogic* logic = FishingLogic::Instance();
    if (logic) logic->StartFishing();
    GameStatus* status = GameStatus::Instance();
    // StartFishing's outcome is read from isFishing, so the test has to come after the call.
    if (!logic || !status || !status->isFishing) {
        Hide();  // no bait or a full bag: the trip did not start, and the tip says why
        return;
    }
    StartCoroutine(Cast());
}

// Hides the steering buttons and the move tip, waits for the hook, switches its collider off and
// lets the line run out to 10 m before pausing on panel 1. ClickStep3 switches the collider and
// the tip back on, SteerLater the buttons.
Routine TouristView::Cast() {
    co_await NextFrame();
    if (MainView* hub = MainView::Instance()) {
        SetActive(hub->leftAction, false);
        SetActive(hub->rightAction, false);
        SetActive(hub->moveTip, false);
    }
    // Also ends when the trip is over or one of the objects is gone; waiting for the hook alone
    // could last forever. The test after it sorts out which case it was.
    co_await WaitUntil([] {
        FishingLogic* l = FishingLogic::Instance();
        return !l || l->hook() || !GameStatus::Instance() || !GameStatus::Instance()->isFishing;
    });
    FishingLogic* logic = FishingLogic::Instance();
    if (!logic || !logic->hook()) {
        Hide();
        co_return;
    }
    logic->hook()->ShowCollider(false);
    while (true) {
        // Fetched again in each round, because the trip or the scene can end during a wait and a
        // pointer kept across it could be stale.
        logic = FishingLogic::Instance();
        if (!logic || !logic->hook()) {
            Hide();
            co_return;
        }
        if (logic->lineLength >= kSinkMetres) break;
        // Looking every 0.2 seconds means the panel comes slightly late: at 5 m a second the line
        // could be up to 1 m past the mark.
        co_await WaitSecondsRealtime(kSinkPoll);
    }
    Pause(true);
    ShowStep(1);
}

void TouristView::ClickStep2() {
    if (shown_ != 1) return;
    HideStep(1);
    // Game time has to run again before SteerLater starts, as that routine waits for the line to
    // grow.
    Pause(false);
    StartCoroutine(SteerLater());
}

Routine TouristView::SteerLater() {
    co_await NextFrame();
    while (true) {
        FishingLogic* logic = FishingLogic::Instance();
        if (!logic || !logic->hook()) {
            Hide();
            co_return;
        }
        if (logic->lineLength >= kSteerMetres) break;
        co_await WaitSecondsRealtime(kSinkPoll);
    }
    if (MainView* hub = MainView::Instance()) {
        // The buttons return before panel 2 opens, so that the player sees what it explains and
        // the hand has a visible target.
        SetActive(hub->leftAction, true);
        SetActive(hub->rightAction, true);
    }
    Pause(true);
    ShowStep(2);
}

// Gives the trip back to the player: collider on, tip visible, time running, overlay closed. The
// scraping part is started separately by CheckScaleFish.
void TouristView::ClickStep3() {
    if (shown_ != 2) return;
    HideStep(2);
    if (FishingLogic* logic = FishingLogic::Instance())
        if (Hook* hook = logic->hook()) hook->ShowCollider(true);
    if (MainView* hub = MainView::Instance()) SetActive(hub->moveTip, true);
    Pause(false);
    Hide();
}

void TouristView::ClickStep4() {
    if (shown_ != 3) return;
    HideStep(3);
    ScrapeView* scrape = ScrapeView::Instance();
    // Tested before the hub is hidden, otherwise a missing bench would leave the player with
    // neither screen.
    if (!scrape) {
        Hide();
        return;
    }
    if (MainView* hub = MainView::Instance()) hub->Hide();
    scrape->Show();
    ShowStepLater(4, 1.0f);
}

void TouristView::ClickStep5() {
    if (shown_ != 4) return;
    HideStep(4);
    HideWithoutAnim();  // the player scrapes under no overlay
    StartCoroutine(WaitForScrape());
}

Routine TouristView::WaitForScrape() {
    co_await NextFrame();
    while (true) {
        ScrapeView* scrape = ScrapeView::Instance();
        // Either meat in the save or the bench's actioned flag ends the wait. There is no time
        // limit, and a missing bench does not stop the loop: the meat count alone can still end
        // it.
        if (GameData::single().FishMeatCount() > 0 || (scrape && scrape->actioned)) break;
        co_await WaitSecondsRealtime(kScrapePoll);
    }
    Show();
    ShowStep(5);
}

void TouristView::ClickStep6() {
    if (shown_ != 5) return;
    // The overlay closes before the bench does, and CheckFeedCustomer reopens it if there is meat
    // to feed. Without meat the check fails and the overlay stays closed.
    Hide();
    if (ScrapeView* scrape = ScrapeView::Instance()) scrape->ClickClose();
    CheckFeedCustomer();
}

void TouristView::ClickStep7() {
    if (shown_ != 6) return;
    HideStep(6);
    if (CustomerManager* queue = CustomerManager::Instance()) queue->ClickFeed();
    // The two seconds leave the feeding in view before the panel's dim covers it.
    ShowStepLater(7, 2.0f);
}

void TouristView::ClickStep8() {
    if (shown_ != 7) return;
    Hide();  // the customer pays through the payment popup, whose closing runs CheckUpgrade
}

void TouristView::ClickStep9() {
    if (shown_ != 8) return;
    HideStep(8);
    // A caller's openShop replaces the hub's button entirely; the hub is used only when none is
    // set.
    if (openShop)
        openShop();
    else if (MainView* hub = MainView::Instance())
        hub->ClickShop();
    ShowStepLater(9, 1.0f);
}

void TouristView::ClickStep10() {
    if (shown_ != 9) return;
    HideStep(9);
    if (pressUpgrade) {
        pressUpgrade();
    } else if (ShopView* shop = ShopView::Instance(); shop && shop->shopContent) {
        // The knife's tab, where a new player's shop opens anyway.
        if (Button* knife = shop->tabButtons[static_cast<int>(GameConfig::ShopItemType::Knife)]) knife->Click();
        shop->shopContent->ClickUpgdate();
    }
    ShowStepLater(10, 1.0f);
}

// Nothing is scheduled after this panel. Once the knife is past level 1, CheckUpgrade fails, so
// that part does not come back.
void TouristView::ClickStep11() {
    if (shown_ != 10) return;
    Hide();
}

}  // namespace kelpline
