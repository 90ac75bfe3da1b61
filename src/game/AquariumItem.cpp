/*
 * Moves fish and runs egg countdowns, with itemType choosing the path. Init comes first, because
 * it derives the limits that PickTarget clamps against. For fish, LateUpdate glides toward
 * targetPos and calls PickTarget whenever nextTime runs out. For eggs, StartEggTimer launches the
 * EggTimer routine, which ends by handing the item to AquariumLogic::HatchFinish.
 */
#include "src/game/AquariumItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/common/Common.h"
#include "src/csv/IAquariumFishConfig.h"

namespace kelpline {

using namespace kl;

namespace {
RandomStream& Rng() { return Random::Stream("aquarium"); }
}  // namespace

void AquariumItem::Init() {
    AquariumLogic* logic = AquariumLogic::Instance();
    float a = logic && logic->worldCamera ? logic->worldCamera->orthographicSize : 10.0f;
    float aspect = Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                        : 9.0f / 16.0f;
    // Half the view less a margin: size 10 at 9:16 gives xLimit 3.625 and yLimit 9.
    xLimit = a * aspect - 2;
    yLimit = a - 1;
    if (txtTime) txtTime->SetText("");
    if (timePlate) timePlate->SetActive(false);
    Transform& t = transform();
    if (itemType == ItemType::Egg) {
        zIndex = -5;
        // With xLimit 3.625 this spans -1.625 to 1.625; the max keeps the range from inverting on
        // a narrow view.
        float x = Rng().Range(2 - xLimit, std::max(2 - xLimit, xLimit - 2));
        // Eggs stay below the aquarium's board so they can be tapped.
        float y = Rng().Range(1 - yLimit, std::max(1 - yLimit, yLimit - 3 - kBoardClear));
        t.SetLocalPosition({x, y, zIndex});
        if (spriteRenderer) {
            // The picture bobs, not the root, so the placed position stays put.
            Tweens::LocalMoveY(spriteRenderer->transform(), -0.2f, 1.0f)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo)
                .SetDelay(Rng().Range(0.0f, 0.5f));
        }
        return;
    }
    float size = fishItem && fishItem->fishCfg ? fishItem->fishCfg->size : 1.0f;
    t.SetLocalScale({size, size, 1});
    if (fishRenderer) {
        // Values up to 19 go to the back, 20 to 80 to the front and the rest to the middle.
        int r = Rng().Range(0, 100);
        if (r <= 19) {
            mylayer = -1;  // back
            zIndex = 0;
        } else if (r <= 80) {
            mylayer = 3;  // front
            zIndex = -2;
        } else {
            mylayer = 1;  // middle
            zIndex = -1;
        }
        fishRenderer->sortingOrder = mylayer;
    }
    t.SetLocalPosition({Rng().Range(-xLimit, xLimit), Rng().Range(-yLimit, yLimit), zIndex});
    targetPos = t.localPosition();
    // Zero makes the first LateUpdate pick a target; until then the target is the fish's own
    // position.
    nextTime = 0;
}

void AquariumItem::PickTarget() {
    Transform& t = transform();
    Vec3 p = t.localPosition();
    nextTime = Rng().Range(2.0f, 8.0f);
    float dx = Rng().Range(-8.0f, 8.0f), dy = Rng().Range(-4.0f, 4.0f);
    if (dx > 0 && dx < 0.5f) dx = 0.5f;
    if (dx < 0 && dx > -0.5f) dx = -0.5f;
    // Nearer layers may swim lower: with yLimit 9 the floor is -9 for the front, -7 for the middle
    // and -5 for the back.
    float lowY = 3 - yLimit - static_cast<float>(mylayer), highY = yLimit - 2;
    targetPos = {std::clamp(p.x + dx, -xLimit, xLimit), std::max(lowY, std::min(p.y + dy, highY)), zIndex};
    // Measured after clamping, so a fish held at the side limit does not turn for a move it cannot
    // make.
    if (std::fabs(targetPos.x - p.x) > 1.0f) {
        float yaw = targetPos.x > p.x ? 0.0f : 180.0f;
        // A second turn begun during the first would record the narrowed scale as the full one and
        // leave the fish thin.
        if (yaw != t.localYaw() && !turning_) {
            // A turn: the fish narrows to its edge, faces the other way and widens again.
            turning_ = true;
            Vec3 s = t.localScale();
            Tweens::Sequence()
                .Append(Tweens::Scale(t, Vec3{0.05f * s.x, s.y, s.z}, kTurnSeconds / 2).SetEase(Ease::InSine))
                .AppendCallback([this, yaw] { transform().SetLocalYaw(yaw); })
                .Append(Tweens::Scale(t, s, kTurnSeconds / 2).SetEase(Ease::OutSine))
                .AppendCallback([this] { turning_ = false; })
                .SetTarget(gameObject());
        }
    }
}

void AquariumItem::LateUpdate() {
    if (itemType != ItemType::Fish) return;
    deltaTime = Time::deltaTime();
    nextTime -= deltaTime;
    if (nextTime <= 0) PickTarget();
    Transform& t = transform();
    Vec3 p = t.localPosition();
    Vec3 d = targetPos - p;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
    // Each frame covers a share of the remaining distance, so the glide slows near the target:
    // 0.02 s covers 1%. The cap at 1 prevents overshoot after a long frame.
    float k = std::clamp(deltaTime * 0.5f, 0.0f, 1.0f);
    t.SetLocalPosition(p + d * k);
}

void AquariumItem::StartEggTimer(int count) {
    if (handObj) handObj->SetActive(false);
    timeCount = count;
    // Two routines running at once would both decrement timeCount.
    if (timer_) StopCoroutine(timer_);
    counting_ = true;
    if (timePlate) timePlate->SetActive(true);
    if (txtTime) txtTime->SetText(Common::Single().FormatTime(std::max(0, count)));
    timer_ = StartCoroutine(EggTimer());
}

Routine AquariumItem::EggTimer() {
    while (true) {
        // Tested before the first tick, so an egg whose time passed while away hatches after just
        // kHatchDelay.
        if (timeCount <= 0) {
            co_await WaitSeconds(kHatchDelay);
            if (txtTime) txtTime->SetText("");
            if (timePlate) timePlate->SetActive(false);
            counting_ = false;
            // Cleared before HatchFinish, which destroys this item's object.
            timer_ = 0;
            if (AquariumLogic* logic = AquariumLogic::Instance()) logic->HatchFinish(*this);
            co_return;
        }
        co_await WaitSeconds(1.0f);
        timeCount -= 1;
        if (txtTime) txtTime->SetText(Common::Single().FormatTime(std::max(0, timeCount)));
    }
}

void AquariumItem::OnMouseUpAsButton() {
    if (AquariumLogic* logic = AquariumLogic::Instance()) logic->signals.showCard.Emit(this);
}

}  // namespace kelpline
