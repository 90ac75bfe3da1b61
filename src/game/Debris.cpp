/*
 * Moves a piece of debris through the water and keeps a marker that shows where it is, held at the
 * edge of the view when it is outside. Start works out the edge limits and creates the marker;
 * Update refreshes the marker and then swims, turning at random intervals. Wall triggers override
 * that wandering through moveTagert, which holds a wall point to head for until the wall is left.
 */
#include "src/game/Debris.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/TextRenderer.h"
#include "src/game/GameStatus.h"
#include "src/game/SeaContext.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kLimit = GameStatus::horizontalLimit;
constexpr float kMetre = GameStatus::depthometer;
constexpr float kHudRows = 3.5f;  // units
constexpr float kHudSide = 1.6f;  // units
}  // namespace

void Debris::Start() {
    SeaContext& sea = SeaContext::Current();
    float size = sea.camera ? sea.camera->orthographicSize : 10.0f;
    // Inside the edges of the view by the trip's read-outs: the line and catch gauges over the top, the steering
    // row along the bottom and the depth gauge down the right side.
    yLimit = size - kHudRows;
    // The half width follows from the aspect ratio: with size 10 on a 1080 × 1920 screen it is
    // 5.625 − 1.6 = 4.025, while yLimit is 6.5.
    xLimit = size * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) - kHudSide;
    RandomStream& random = Random::Stream("fish");
    speed = random.Range(speed, 1.4f * speed);
    if (arrow) {
        GameObject* made = Instantiate(*arrow, sea.effectParent);
        made->transform().SetLocalScale({1, 1, 1});
        made->transform().SetLocalRotationZ(0);
        marker = made;
        markerIcon = made->transform().Find("icon");
        markerText = made->GetComponentInChildren<TextRenderer>(true);
    }
    inited = true;
}

void Debris::OnDestroy() {
    // The marker hangs under effectParent, not under the debris, so it has to be destroyed
    // separately; the handle may already be empty.
    if (GameObject* m = marker.Get()) Destroy(m);
}

void Debris::UpdateMarker() {
    GameObject* m = marker.Get();
    if (!m) return;
    SeaContext& sea = SeaContext::Current();
    Transform& mt = m->transform();
    if (!sea.IsFishing()) {
        mt.SetPosition(transform().position());
        if (markerText) markerText->SetText("");
        return;
    }
    Vec3 world = transform().position() + Vec3{0, 2, 0};
    Vec3 p = sea.effectParent ? sea.effectParent->InverseTransformPoint(world) : world;
    p.x = Clamp(p.x, -xLimit, xLimit);
    p.y = Clamp(p.y, -yLimit, yLimit);
    mt.SetLocalPosition({p.x, p.y, 0});
    Transform* textT = markerText ? &markerText->transform() : nullptr;
    float iconAngle = 0;
    Vec3 textPos = textT ? textT->localPosition() : Vec3{};
    // The clamp leaves p exactly on a limit when the target point is outside, so equality
    // identifies the edge. Top and bottom are tested first and win in a corner. Inside the view
    // the icon keeps angle 0 and the text stays where it was.
    if (p.y >= yLimit) {
        textPos = {0, -1.5f, 0};
        iconAngle = 180;
    } else if (p.y <= -yLimit) {
        textPos = {0, 1.5f, 0};
    } else if (p.x >= xLimit) {
        textPos = {-2, 0, 0};
        iconAngle = 90;
    } else if (p.x <= -xLimit) {
        textPos = {2, 0, 0};
        iconAngle = 270;
    }
    if (markerIcon) markerIcon->SetLocalRotationZ(iconAngle);
    if (textT) textT->SetLocalPosition(textPos);
    if (markerText) {
        int metres = 0;
        if (sea.hook) metres = static_cast<int>(Vec3::Distance(transform().position(), sea.hook->position()) / kMetre);
        // Metres are cut to whole numbers, so 14.9 shows nothing and 15 shows "15m"; without a
        // hook the value stays 0 and the text is blank.
        markerText->SetText(metres < 15 ? std::string() : Format("{0}m", metres));
    }
}

void Debris::Update() {
    if (!inited || !hasConfig) return;
    UpdateMarker();
    // Checked after the marker update, because distant debris still needs its marker.
    if (FarFromCamera()) return;
    float dt = Time::deltaTime();
    SwimStep(speed, sinSpeed, dt);
    // No random turn while heading for a wall point, or it could undo the direction chosen there.
    if (moveTagert) return;
    if (waitTime > 0) {
        waitTime -= dt;
    } else {
        RandomStream& random = Random::Stream("fish");
        waitTime = random.Range(2.0f, 6.0f);
        Turn();
        if (random.Range(0, 100) < 50) speedAdd = random.Range(1.0f, 4.0f);
    }
    if (speedAdd > 1) speedAdd -= dt;
}

// Reverses only beyond the horizontal limits; elsewhere it keeps the heading and just draws a new
// sinSpeed.
void Debris::Turn() {
    float x = transform().localPosition().x;
    if (x < -kLimit) direction = 1;
    if (x > kLimit) direction = -1;
    transform().SetLocalYaw(direction > 0 ? 0.0f : 180.0f);
    sinSpeed = Random::Stream("fish").Range(1.0f, 2.0f);
}

void Debris::OnTriggerEnter2D(Collider2D& other) {
    GameObject* go = other.gameObject();
    if (!go->CompareTag("Wall")) return;
    Transform* point = NearestWallPoint(*go, moveTagert);
    if (!point) return;
    moveTagert = point;
    direction = point->position().x > transform().position().x ? 1 : -1;
    transform().SetLocalYaw(direction > 0 ? 0.0f : 180.0f);
}

void Debris::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject()->CompareTag("Wall")) moveTagert = nullptr;
}

}  // namespace kelpline
