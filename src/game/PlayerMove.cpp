/*
 * Turns held keys, key releases and station clicks into movement along the deck, and passes on the
 * action of the station reached. Keys set a direction that Update applies frame by frame; a click
 * starts a tween instead and raises `isMoving`, which keeps Update off the position until Arrive
 * lowers it. Trigger contacts separately record the station stood at and report it to the main
 * screen.
 */
#include "src/game/PlayerMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/common/GameInput.h"
#include "src/game/FishingLogic.h"
#include "src/game/GameStatus.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

PlayerMove* PlayerMove::instance_ = nullptr;

namespace {
bool TripRunning() {
    GameStatus* status = GameStatus::Instance();
    return status && status->isFishing;
}

constexpr float kAtStation = 0.01f;  // units: standing on a station's spot
}  // namespace

PlayerMove::PlayerMove() { instance_ = this; }

PlayerMove::~PlayerMove() {
    // If a newer character was constructed before this one is destroyed, the newer one stays
    // published.
    if (instance_ == this) instance_ = nullptr;
}

void PlayerMove::Awake() { trans = &transform(); }

void PlayerMove::MoveLeft(bool down) {
    direction = down ? -1 : 0;
    walkingOn_ = false;
    // Remembered so that NextStation can tell the station being left from one that has been
    // reached.
    if (down && trans) walkFromX_ = trans->localPosition().x;
    PlayerAnim(direction);
}

void PlayerMove::MoveRight(bool down) {
    direction = down ? 1 : 0;
    walkingOn_ = false;
    if (down && trans) walkFromX_ = trans->localPosition().x;
    PlayerAnim(direction);
}

bool PlayerMove::NextStation(float x, int direct, float& stationX) const {
    bool found = false;
    for (const Transform* s : {colliderFishing, colliderScrape, colliderFeed}) {
        if (!s) continue;
        float sx = s->localPosition().x;
        // Positive when the station lies in the walking direction, whichever way that is.
        float ahead = (sx - x) * static_cast<float>(direct);
        // The station the walk started from does not count, so a short tap still reaches the next one.
        bool here = std::fabs(sx - x) <= kAtStation && std::fabs(sx - walkFromX_) > kAtStation;
        if (ahead <= 0 && !here) continue;
        // Of the stations that qualify the nearest wins. With stations at -4, 0 and 4, a walk
        // right from -4 released at -3.8 goes on to 0.
        if (!found || std::fabs(sx - x) < std::fabs(stationX - x)) stationX = sx;
        found = true;
    }
    return found;
}

// Needs `direction` still set, so a key release calls this instead of MoveLeft(false) or
// MoveRight(false), which zero it. Only the target is stored here; Update does the walking.
void PlayerMove::WalkOnToStation(int direct) {
    if (direction != direct || direct == 0 || !trans) return;
    float x = trans->localPosition().x;
    float target = 0;
    if (!NextStation(x, direct, target)) {
        direction = 0;
        PlayerAnim(0);
        return;
    }
    walkingOn_ = true;
    walkOnX_ = target;
}

void PlayerMove::PlayerAnim(int direct) {
    animation = direct == 0 ? "idle" : "walk";
    // Standing still leaves the flip alone, so the character keeps facing the way it last walked.
    if (direct != 0 && roleIcon) roleIcon->flipX = direct < 0;
    if (spriteAnim) spriteAnim(animation);
}

void PlayerMove::Update() {
    // With the main screen in, its action button owns the keys; without it they act here.
    if (keyboardAction && signals.clickGoFishing.empty() && GameInput::Down(GameAction::Use)) PressAction();
    if (direction == 0 || isMoving) return;
    if (TripRunning()) {
        direction = 0;
        walkingOn_ = false;
        return;
    }
    deltaTime = Time::deltaTime();
    pos = trans->localPosition();
    pos.x += speed * static_cast<float>(direction) * deltaTime;
    // With an end station missing, that limit becomes the new position itself, so the walk is
    // unbounded on that side.
    float lo = colliderFishing ? colliderFishing->localPosition().x : pos.x;
    float hi = colliderFeed ? colliderFeed->localPosition().x : pos.x;
    pos.x = Clamp(pos.x, lo, hi);
    // Zero or less means the step reached or passed the target. At speed 5 and a 0.02 s frame,
    // 1.95 becomes 2.05 for a target of 2 and is set back to exactly 2, within NextStation's
    // tolerance.
    bool arrived = walkingOn_ && (walkOnX_ - pos.x) * static_cast<float>(direction) <= 0;
    if (arrived) pos.x = walkOnX_;
    pos.z = 0;
    trans->SetLocalPosition(pos);
    if (arrived) {
        walkingOn_ = false;
        direction = 0;
        PlayerAnim(0);
    }
}

void PlayerMove::ClickMoveTo(Station target) {
    if (isMoving || TripRunning() || Time::time() < clickTime) return;
    if (ViewStack::BlocksDeck() || Blocked()) return;
    // Set only after the checks above, so a click refused by a popup or a busy screen does not
    // delay the next one.
    clickTime = Time::time() + kClickInterval;
    Transform* station = target == Station::Rod           ? colliderFishing
                         : target == Station::Bench       ? colliderScrape
                         : target == Station::FeedingSpot ? colliderFeed
                                                          : nullptr;
    if (!station) return;
    isMoving = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Walk");
    // Already close enough: the action follows at once, without a tween or the walking clip.
    if (Vec2::Distance(trans->position().xy(), station->position().xy()) <= kArriveDistance) {
        Arrive();
        return;
    }
    float targetX = station->localPosition().x;
    PlayerAnim(targetX < trans->localPosition().x ? -1 : 1);
    // The walk takes half a second whatever the distance. Its completion is what lowers `isMoving`
    // again and lets the keys work.
    Tweens::LocalMoveX(*trans, targetX, 0.5f).OnComplete([this] { Arrive(); });
}

void PlayerMove::PressAction() {
    if (isMoving || TripRunning()) return;
    if (ViewStack::BlocksDeck() || Blocked()) return;
    if (!signals.clickGoFishing.empty()) {
        signals.clickGoFishing.Emit();
    } else if (FishingLogic* logic = FishingLogic::Instance()) {
        logic->ClickGoFishing();
    }
}

bool PlayerMove::Blocked() {
    // Listeners write to this one variable through the reference, so they should only ever set it
    // to true; writing false would undo another's answer. With no listener nothing blocks.
    bool blocked = false;
    signals.blocked.Emit(blocked);
    return blocked;
}

void PlayerMove::Arrive() {
    PlayerAnim(0);
    // Lowered before the action is passed on, so whatever that triggers already sees the walk as
    // finished.
    isMoving = false;
    if (!signals.clickGoFishing.empty()) {
        signals.clickGoFishing.Emit();
    } else if (FishingLogic* logic = FishingLogic::Instance()) {
        logic->ClickGoFishing();
    }
}

void PlayerMove::SetFeedIcon(const Sprite* sprite, int index) {
    // A null sprite keeps the old picture, while the text below is still updated.
    if (feedIcon && sprite) feedIcon->sprite = *sprite;
    std::string_view key = index == 3 ? "feed" : "help";
    tFeed = TextOf(key);
}

void PlayerMove::SetRoleSpriteAndAnimation(SpriteRenderer* renderer, std::function<void(const std::string&)> anim) {
    roleIcon = renderer;
    spriteAnim = std::move(anim);
}

void PlayerMove::OnTriggerEnter2D(Collider2D& other) {
    Station entered = StationNamed(other.gameObject()->name);
    if (entered == Station::None) return;
    station = entered;
    signals.refreshActionUI.Emit(entered);
}

void PlayerMove::OnTriggerExit2D(Collider2D& other) {
    Station left = StationNamed(other.gameObject()->name);
    if (left == Station::None) return;
    // Where two station areas overlap, the next can be entered before the last is left; the newer
    // one must then stay recorded.
    if (station == left) station = Station::None;
    signals.refreshActionUI.Emit(Station::None);
}

}  // namespace kelpline
