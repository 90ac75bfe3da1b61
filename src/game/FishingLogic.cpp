/*
 * Moves a fishing trip through its stages with two flags in GameStatus: isFishing marks a running
 * trip and isTakeBack its reel-in. StartFishing resets the tallies, creates the hook and raises
 * isFishing last; from then on LateUpdate calls DescentFrame, which moves the hook, reports
 * through signals and ends the trip once CheckIsFishStop finds a limit reached. StopFishing then
 * tweens the hook back to the rod tip, and ReelInComplete destroys it and clears both flags. The
 * hook is held by handle and fetched through hook(), because it exists only during a trip.
 */
#include "src/game/FishingLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/common/CameraFollow.h"
#include "src/common/GameInput.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/game/GameStatus.h"
#include "src/game/Hook.h"
#include "src/game/PlayerMove.h"
#include "src/game/SeaContext.h"
#include "src/game/WallLayer.h"
#include "src/manager/ResourceManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

FishingLogic* FishingLogic::instance_ = nullptr;

namespace {
void PlayMusic(std::string_view name) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayMusic(name);
}

void PlaySound(std::string_view name) {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySound(name);
}

// Local down axis of t in its parent's space.
Vec3 LocalDown(const Transform& t) {
    // Rotation 0 gives (0, -1) and 90 degrees gives (1, 0), so a positive turn swings the hook's
    // path to the right.
    float r = t.localRotationZ() * kDeg2Rad;
    return {std::sin(r), -std::cos(r), 0};
}

// Table rows and AddFish carry the type as an int; these constants can be compared with it and
// used as case labels.
constexpr int FishTypeId(GameConfig::FishType t) { return static_cast<int>(t); }
constexpr int kFish = FishTypeId(GameConfig::FishType::Fish);
constexpr int kActivityFish = FishTypeId(GameConfig::FishType::ActivityFish);
constexpr int kSeaFood = FishTypeId(GameConfig::FishType::SeaFood);
constexpr int kActivityItem = FishTypeId(GameConfig::FishType::ActivityItem);
constexpr int kDragonChest = FishTypeId(GameConfig::FishType::DragonScaleChest);
constexpr int kEgg = FishTypeId(GameConfig::FishType::Aquarium);

}  // namespace

FishingLogic::FishingLogic() { instance_ = this; }

FishingLogic::~FishingLogic() {
    // If a newer instance has already taken over, this one must leave the pointer and the shared
    // SeaContext alone.
    if (instance_ != this) return;
    instance_ = nullptr;
    // The sea's view of this scene goes with it; the next scene fills it afresh.
    SeaContext::Current() = SeaContext{};
}

Hook* FishingLogic::hook() const { return hook_.Get(); }

void FishingLogic::Start() {
    if (GameStatus* status = GameStatus::Instance()) status->isFishing = false;
    layerWall = WallLayer::Mask();
    if (Material* m = DeepMaterial()) m->SetColor("_Color", Color(1, 1, 1, 0));
    if (deepLight) deepLight->gameObject()->SetActive(false);
    // Emits initFishs, so a listener that needs the first population has to be connected before
    // this runs.
    ChangeSeason(1);
}

// Sets the darkness effect on each access, so callers can write colour, radius and centre without
// preparing the material. Null when the scene has no deepLight.
Material* FishingLogic::DeepMaterial() {
    if (!deepLight) return nullptr;
    Material& m = deepLight->material();
    m.effect = MaterialEffect::Darkness;
    return &m;
}

void FishingLogic::SetCameraSpeed(float speed) {
    if (cameraFollow) cameraFollow->speed = speed;
}

// Without a camera it reports the default speed, so the speed-up in DescentFrame has nothing to
// do.
float FishingLogic::CameraSpeed() const { return cameraFollow ? cameraFollow->speed : defCameraSpeed; }

void FishingLogic::SetCameraTarget(Transform* target) {
    if (cameraFollow) cameraFollow->target = target;
}

void FishingLogic::ClickGoFishing() {
    PlayerMove* player = PlayerMove::Instance();
    if (player && player->station == Station::Rod) StartFishing();
}

// All refusals come before the bait is spent: a full bag, no bait or no rod tip leave the bait,
// the tallies and isFishing as they were.
void FishingLogic::StartFishing() {
    GameData& data = GameData::single();
    if (data.FishCount() >= data.MaxBagCapacity()) {
        signals.showTip.Emit(TextOf("backpacklimit"), 0.0f);
        return;
    }
    if (data.Bait() <= 0 && !data.IsBaitUnlimited()) {
        signals.showTip.Emit(TextOf("insufficientbait"), 0.0f);
        signals.showBaitView.Emit();
        return;
    }
    if (!hookPoint) {
        Log::Error("钓鱼：没有设置鱼竿挂点");
        return;
    }
    data.ReduceBait(1);  // also on a day of unlimited bait, so the count may fall below zero

    signals.checkFishs.Emit();
    signals.checkDragonChest.Emit();
    signals.checkEgg.Emit();

    isHitWall = false;
    currentFishCount = 0;
    lastTriggeredDepth = 0;
    direction = 0;
    lineLength = 0;
    currentDepth = 0;
    deepTipShowed = false;

    ConfigInit& config = ConfigInit::Instance();
    // The rows are copied into the members; a level without a row leaves the values already held
    // there in force.
    if (const IRodConfig* rod = config.GetRodConfigData(data.RodLevel())) rodConfig = *rod;
    if (const IHookMatConfig* mat = config.GetHookMatConfigData(data.MatLevel())) hookMatConfig = *mat;

    // Cleared at the start and not at the end, because the result view opened by ReelInComplete
    // still needs them.
    captureFish.clear();
    captureFishNew.clear();
    otherItems.clear();

    PlayMusic("UnderWater");
    PlaySound("HookSplashIn");

    IHookConfig hookRecord;
    if (const IHookConfig* h = config.GetHookConfigData(data.HookLevel())) hookRecord = *h;
    std::string path = Format("prefab/hook/hook_{0}", hookRecord.id);
    // A hook without its own prefab falls back to the default one, and a prefab lacking the Hook
    // component gets it added below.
    auto prefab = ResourceManager::Single().LoadObject(path);
    GameObject* hookObject = Instantiate(prefab ? *prefab : Hook::DefaultPrefab(), hookPoint);
    Hook* newHook = hookObject->GetComponent<Hook>();
    if (!newHook) newHook = hookObject->AddComponent<Hook>();
    // The hook is a child of the rod tip and starts at its origin, so its local position is its
    // offset from the tip. The depth and the reel-in both rely on this.
    hookObject->transform().SetLocalPosition({});
    hookObject->transform().SetLocalRotationZ(0);
    newHook->hookConfig = hookRecord;
    hook_ = newHook;
    SeaContext::Current().hook = &hookObject->transform();

    rayLength = newHook->rayPoint ? newHook->rayPoint->localPosition().xy().Length() : 2.0f;

    // DescentFrame raises this by 10 per second, so the default of 6 is reached after about 0.6 s,
    // unless SetSinker sets the fast speed first.
    SetCameraSpeed(0);
    SetCameraTarget(&hookObject->transform());
    newHook->HookIn();
    signals.goFishing.Emit(true);
    SetLight();
    // Must come after hook_ is set, since it switches that hook's collider.
    SetSinker();
    if (GameStatus* status = GameStatus::Instance()) status->isFishing = true;
}

void FishingLogic::SetLight() {
    const IConfig& cfg = ConfigInit::Instance().GameConfig();
    minLight = cfg.minLight;
    maxLight = std::max(cfg.maxLight, 1.0f);
    if (Material* m = DeepMaterial()) {
        m->SetColor("_Color", Color(1, 1, 1, 0));
        const ILightConfig* light = ConfigInit::Instance().GetLightConfigData(GameData::single().LightLevel());
        float range = light ? light->range : 0.0f;
        // The radius is the lamp's range divided by lightMeter: a range of 10 with a lightMeter of
        // 40 gives 0.25. A zero divisor or a missing lamp row gives radius 0.
        m->SetFloat("_Radius", cfg.lightMeter != 0 ? range / cfg.lightMeter : 0.0f);
    }
    if (deepLight) deepLight->gameObject()->SetActive(true);
}

// The sinker works once the saved maximum depth has reached sinkerUnlock and while the stored
// switch is 1, which is also its default.
void FishingLogic::SetSinker() {
    GameData& data = GameData::single();
    if (data.MaxDepth() < ConfigInit::Instance().GameConfig().sinkerUnlock) {
        isSinkerDeep = false;
        return;
    }
    if (DataCenter::instance().GetInt(keySinkerOnOff, 1) != 1) return;
    const ISinkerConfig* sinker = ConfigInit::Instance().GetSinkerConfigData(data.SinkerLevel());
    sinkerDepth = sinker ? sinker->depth : 0;
    SetCameraSpeed(fastCameraSpeed);
    isSinkerDeep = true;
    // ArriveSinker undoes this together with the fast camera speed; keep the two methods in step.
    if (Hook* h = hook()) h->ShowCollider(false);
    signals.showSinkerTip.Emit(true);
}

void FishingLogic::ArriveSinker() {
    isSinkerDeep = false;
    // The line is counted from here, so the metres sunk by the sinker do not use up the rod's
    // length.
    lineLength = 0;
    SetCameraSpeed(defCameraSpeed);
    if (Hook* h = hook()) h->ShowCollider(true);
    signals.showSinkerTip.Emit(false);
    // Reports exactly the sinker's depth, although the hook may have run slightly past it.
    signals.setSinker.Emit(sinkerDepth, sinkerDepth);
}

void FishingLogic::LateUpdate() {
    GameStatus* status = GameStatus::Instance();
    if (!status || !status->isFishing) {
        KeyboardWalk();
        return;
    }
    if (hook()) DescentFrame();
}

void FishingLogic::DescentFrame() {
    Hook* h = hook();
    Transform& ht = h->transform();
    currentDepth = -ht.localPosition().y / GameStatus::depthometer;

    // During the reel-in the tween moves the hook; only the line and the darkness have to follow
    // it.
    if (GameStatus::Instance()->isTakeBack) {
        if (h->hookLine && h->hookLine->gameObject()->activeSelf() && h->hookLine->enabled() && hookPoint)
            h->hookLine->SetPositions({hookPoint->position(), ht.position()});
        RefreshDeepLight();
        return;
    }

    float speed = CameraSpeed();
    // Only speeds below the default are raised, so the faster sinker speed is left alone.
    if (speed < defCameraSpeed) SetCameraSpeed(speed + 10.0f * Time::deltaTime());

    if (direction != 0) ht.RotateZ(Time::deltaTime() * hookRotateSpeed * static_cast<float>(direction));

    moveDirection = -ht.up();
    hookPos = ht.position().xy();
    // Both tests look rayLength ahead from the position before this frame's move.
    isHitWall = static_cast<bool>(Physics2D::Raycast(hookPos, moveDirection, rayLength, layerWall)) || SurfaceAhead();

    // A blocked hook neither moves nor pays out line, but KeyboardSteer below still runs so the
    // player can turn it away. The sinker carries the hook on regardless, and its arrival waits
    // until nothing is ahead.
    if (!isHitWall || isSinkerDeep) {
        // With a rod speed of 5 and a frame of 0.02 s the step is 0.08 units, or 0.32 under the
        // sinker.
        float step = rodConfig.speed * 0.8f * Time::deltaTime();
        if (isSinkerDeep) {
            signals.setSinker.Emit(static_cast<int>(currentDepth), sinkerDepth);
            step *= 4.0f;
            if (currentDepth >= static_cast<float>(sinkerDepth) && !isHitWall) ArriveSinker();
        } else {
            // Counts the distance travelled, not the depth, so steering sideways uses up line too.
            lineLength += step / GameStatus::depthometer;
        }
        ht.TranslateLocal(LocalDown(ht) * step);
        RefreshDeepLight();
        maxDepth = std::max(maxDepth, currentDepth);

        int d = static_cast<int>(currentDepth);
        // The hook can stay on one whole metre for several frames, or climb and sink again;
        // lastTriggeredDepth keeps the tip for 100 m from showing twice in a trip.
        if (d > 0 && d % 100 == 0 && d > lastTriggeredDepth) {
            signals.showTip.Emit(TextOf("arrival") + Format("{0} m", d), 300.0f);
            lastTriggeredDepth = d;
        }
        signals.setDepth.Emit(static_cast<int>(lineLength), rodConfig.length);
        signals.refreshRightDeep.Emit(d);
        // Leaves before KeyboardSteer, so a key pressed in this frame does not animate the player
        // after the trip has stopped.
        if (CheckIsFishStop()) return;
    }
    KeyboardSteer();
}

bool FishingLogic::SurfaceAhead() const {
    if (moveDirection.y < 0) return false;  // heading down: also the first metre from the rod tip to the water
    // With the surface at 0 and a rayLength of 2, a hook at -1 heading straight up reaches 1 and
    // is stopped, while one at -3 reaches only -1 and goes on.
    return hookPos.y + moveDirection.y * rayLength > surfaceY;
}

void FishingLogic::KeyboardWalk() {
    PlayerMove* player = PlayerMove::Instance();
    if (!player) return;
    // While a view is open the keys are its own; a release still lands, so nothing keeps walking.
    if (!ViewStack::BlocksDeck()) {
        if (GameInput::Down(GameAction::WalkLeft)) {
            player->MoveLeft(true);
        } else if (GameInput::Down(GameAction::WalkRight)) {
            player->MoveRight(true);
        }
    }
    // A released key walks on to the next station, so the keys never leave the character between two; under a
    // view it stops where it is.
    bool blocked = ViewStack::BlocksDeck();
    if (GameInput::Up(GameAction::WalkLeft)) blocked ? player->MoveLeft(false) : player->WalkOnToStation(-1);
    if (GameInput::Up(GameAction::WalkRight)) blocked ? player->MoveRight(false) : player->WalkOnToStation(1);
}

void FishingLogic::KeyboardSteer() {
    PlayerMove* player = PlayerMove::Instance();
    if (!ViewStack::BlocksDeck()) {
        if (GameInput::Down(GameAction::SteerLeft)) {
            if (player) player->PlayerAnim(0);
            ToLeft(true);
        } else if (GameInput::Down(GameAction::SteerRight)) {
            if (player) player->PlayerAnim(0);
            ToRight(true);
        }
    }
    // Releases are handled even while a view is open, otherwise a turn begun before it opened
    // would go on.
    if (GameInput::Up(GameAction::SteerLeft)) ToLeft(false);
    if (GameInput::Up(GameAction::SteerRight)) ToRight(false);
}

void FishingLogic::RefreshDeepLight() {
    Material* m = DeepMaterial();
    if (!m) return;
    Hook* h = hook();
    if (!h) {
        m->SetColor("_Color", Color(1, 1, 1, 0));
        return;
    }
    float alpha = 0;
    if (currentDepth >= minLight) {
        if (!deepTipShowed) {
            deepTipShowed = true;
            signals.showDeepLightTip.Emit();
        }
        // With minLight 100 and maxLight 300, a depth of 200 m gives 0.5; from 300 m on the cap of
        // 0.92 holds.
        alpha = Clamp((currentDepth - minLight) / (maxLight - minLight), 0.0f, kDarknessCap);
    }
    m->SetColor("_Color", Color(1, 1, 1, alpha));
    Vec3 camera = cameraFollow ? cameraFollow->transform().position() : Vec3{};
    Vec3 hp = h->transform().position();
    // Maps the hook's offset from the camera to 0..1: level with the camera gives 0.5, 10 units to
    // the right 0.75, and 20 or more 1.
    m->SetFloat("_CenterX", Clamp01((hp.x - camera.x) / 40.0f + 0.5f));
    m->SetFloat("_CenterY", Clamp01((hp.y - camera.y) / 40.0f + 0.5f));
}

// A release sets direction to 0 in any state; a press steers only in a descent that is neither
// reeling in nor under the sinker.
void FishingLogic::ToLeft(bool down) {
    GameStatus* status = GameStatus::Instance();
    bool steer = down && status && status->isFishing && !status->isTakeBack && !isSinkerDeep;
    direction = steer ? -1 : 0;
}

void FishingLogic::ToRight(bool down) {
    GameStatus* status = GameStatus::Instance();
    bool steer = down && status && status->isFishing && !status->isTakeBack && !isSinkerDeep;
    direction = steer ? 1 : 0;
}

bool FishingLogic::CheckIsFishStop() {
    // Sent before the limits are tested, so the catch that fills the hook is still shown.
    signals.setFishCount.Emit(currentFishCount, hookMatConfig.maxFishCount);
    GameData& data = GameData::single();
    bool goOn = lineLength < static_cast<float>(rodConfig.length) && data.FishCount() < data.MaxBagCapacity() &&
                currentFishCount < hookMatConfig.maxFishCount;
    if (goOn) return false;
    StopFishing();
    return true;
}

void FishingLogic::AddFish(int fishId, int type) {
    // Chests and eggs belong to AddOtherItem; leaving here keeps a chest from being counted twice.
    if (type == kDragonChest || type == kEgg) return;
    GameData& data = GameData::single();
    currentFishCount += 1;
    switch (type) {
        case kFish:
            data.AddFish(fishId, true);
            data.UpdateMissionProgress(MissionType::FishCaught, 1);
            break;
        case kActivityFish:
            data.AddFish(fishId, false);
            data.UpdateMissionProgress(MissionType::FishCaught, 1);
            break;
        case kSeaFood:
            data.UnlockSeaFoodAlbums(fishId);
            break;
        case kActivityItem:
            // For these items cash selects which of the three counters goes up; other values raise
            // none.
            if (const IFishConfig* fish = ConfigInit::Instance().GetFishConfigData(fishId)) {
                ActivityDuanWu& duanWu = data.DuanWu();
                if (fish->cash == 1)
                    duanWu.mi += 1;
                else if (fish->cash == 2)
                    duanWu.yz += 1;
                else if (fish->cash == 3)
                    duanWu.sz += 1;
            }
            break;
        default:
            break;
    }
    const std::vector<int>& albums = data.Albums();
    bool inAlbum = std::find(albums.begin(), albums.end(), fishId) != albums.end();
    // Once an id counts as new it stays so for the whole trip, even if the album lists it by then:
    // two catches of a new fish give captureFishNew a count of 2.
    if (!inAlbum || captureFishNew.count(fishId))
        captureFishNew[fishId] += 1;
    else
        captureFish[fishId] += 1;
}

void FishingLogic::AddOtherItem(const IFishConfig& record) {
    // An egg is announced at once and takes no place on the hook, while a chest counts towards the
    // hook's limit and is kept for the result.
    if (record.type == kEgg) {
        signals.setEggOwned.Emit();
        signals.showEggView.Emit(record.id);
    } else if (record.type == kDragonChest) {
        currentFishCount += 1;
        otherItems.push_back(record);
    }
}

void FishingLogic::StopFishing() {
    GameStatus* status = GameStatus::Instance();
    // Lets a trip be stopped only once: isTakeBack is raised right after, so a second call returns
    // here and DescentFrame no longer moves the hook against the tween.
    if (!status || !status->isFishing || status->isTakeBack) return;
    status->isTakeBack = true;
    GameData& data = GameData::single();
    data.SetMaxDepth(static_cast<int>(maxDepth));
    data.SaveData();

    SetCameraSpeed(fastCameraSpeed);
    Hook* h = hook();
    if (h) h->HookBack();
    isHitWall = false;
    direction = 0;
    signals.refreshUI.Emit();
    if (h) {
        Transform& ht = h->transform();
        // Takes 0.01 s per unit with a minimum of 1 s: 50 units take 1 s, 300 take 3 s, and 800
        // would take 8 s but are cut off at kMaxReelIn.
        float duration = 0.01f * ht.localPosition().xy().Length();
        Log::Info(Format("回收时间：{0}", duration));
        if (hookPoint) {
            Vec2 toTip = hookPoint->position().xy() - ht.position().xy();
            // Turns the hook's up axis towards the rod tip: a tip straight above gives 0 degrees,
            // one directly to the right -90. At almost no distance there is no direction to take,
            // so the rotation is kept.
            if (toTip.SqrLength() > 1e-8f) ht.SetRotationZ(std::atan2(-toTip.x, toTip.y) * kRad2Deg);
        }
        Tweens::LocalMove(ht, Vec3{}, std::max(duration, 1.0f)).SetEase(Ease::Linear).OnComplete([this] {
            ReelInComplete();
        });
        if (duration > kMaxReelIn)
            Tweens::DelayedCall(kMaxReelIn, [this] { ReelInComplete(); }).SetTarget(gameObject());
    }
    data.UpdateMissionProgress(MissionType::TimesFished, 1);
    // With no hook there is no tween to finish the trip, so it is finished here.
    if (!h) ReelInComplete();
}

void FishingLogic::ReelInComplete() {
    GameStatus* status = GameStatus::Instance();
    // Both the tween and the time limit can lead here; once isFishing is cleared, a further call
    // does nothing.
    if (!status || !status->isFishing) return;
    if (Hook* h = hook()) {
        // After a cut-off the move tween is still running; it has to end before its hook is
        // destroyed.
        Tweens::KillTweensOf(h->gameObject());
        Destroy(h->gameObject());
    }
    hook_.Reset();
    SeaContext::Current().hook = nullptr;
    PlayMusic("AboveWater");
    PlaySound("HookSplashOut");
    signals.goFishing.Emit(false);
    SetCameraTarget(playerCameraPos);
    status->isFishing = false;
    status->isTakeBack = false;
    // Emitted after the flags are cleared, so listeners find the trip already over.
    signals.showResultView.Emit();
    SetCameraSpeed(defCameraSpeed);
    if (deepLight) deepLight->gameObject()->SetActive(false);
}

void FishingLogic::ChangeSeason(int newSeason) {
    // Stored before the signal, so the listeners that refill the sea can read the new season.
    if (GameStatus* status = GameStatus::Instance()) status->season = newSeason;
    signals.initFishs.Emit();
}

void FishingLogic::DoShakeCamera() {
    if (cameraWord) Tweens::ShakePosition(*cameraWord, 0.2f, 0.3f, 2, 15.0f, true);
}

}  // namespace kelpline
