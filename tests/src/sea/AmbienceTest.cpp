// The sea's ambient life: never a body, never a catch, around the camera while it is under water, thicker with
// depth, bubbles at the hook only during a trip.
#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/LightShaft.h"
#include "src/game/SeaAmbience.h"
#include "tests/src/sea/SeaFixture.h"

using namespace kelpline;

using namespace kl;

namespace {
struct Shown {
    int snow = 0, bubbles = 0, total = 0;
    bool allNearCamera = true;
    float highest = -1e9f;  // the highest point of a speck, far shape or light shaft shown
};

Shown Count(GameObject& root, Vec3 camera) {
    Shown s;
    for (int i = 0; i < root.transform().childCount(); ++i) {
        GameObject* go = root.transform().GetChild(i)->gameObject();
        auto* r = go->GetComponent<SpriteRenderer>();
        auto* shaft = go->GetComponent<LightShaft>();
        if (!(r && r->enabled()) && !(shaft && shaft->enabled())) continue;
        ++s.total;
        if (go->name == "snow") ++s.snow;
        if (go->name == "bubble") ++s.bubbles;
        Vec3 p = go->transform().position();
        if (go->name == "snow" || go->name == "far") s.highest = std::max(s.highest, p.y);
        if (go->name == "shaft") {
            // A tilted shaft reaches highest at one of its top corners.
            float a = go->transform().rotationZ() * kDeg2Rad;
            for (float side : {-0.5f, 0.5f}) {
                Vec2 corner{side * shaft->size.x, 0.5f * shaft->size.y};
                s.highest = std::max(s.highest, p.y + corner.x * std::sin(a) + corner.y * std::cos(a));
            }
        }
        if (go->name != "shaft" && (std::fabs(p.y - camera.y) > 18.5f || std::fabs(p.x - camera.x) > 25.0f))
            s.allNearCamera = false;
    }
    return s;
}
}  // namespace

TEST_F(SeaFixture, AmbientLifeIsForTheEyeOnlyAndFollowsTheCameraUnderWater) {
    // A real sea around it, and a sinking trigger like the hook's, so a body in the ambience would be struck.
    tables["csv/0/FishConfig_0"] = FishHeader() + Row(101, 1, 0, 1, 0, 300, 3, 1);
    LoadArea(0);
    Build();
    GameObject* camera = GameObject::Create("camera");
    camera->transform().SetPosition({0, 5, -100});
    GameObject* hook = GameObject::Create("hook");
    auto* strike = hook->AddComponent<CircleCollider2D>();
    strike->SetRadius(3.0f);
    strike->SetTrigger(true);
    SeaContext& sea = SeaContext::Current();
    sea.isFishing = false;
    GameObject* life = GameObject::Create("life");
    auto* ambience = life->AddComponent<SeaAmbience>();
    ambience->view = &camera->transform();
    engine.StepFixed(2);

    // Above the water: nothing shows.
    EXPECT_FALSE(ambience->shown());
    EXPECT_EQ(Count(*life, camera->transform().position()).total, 0);

    // At the deck's height the camera is just under the surface and its view reaches into the sky: what shows
    // stays under the waves.
    camera->transform().SetPosition({0, -2, -100});
    for (int i = 0; i < 20; ++i) {
        engine.StepFixed(30);
        EXPECT_LT(Count(*life, camera->transform().position()).highest, -0.5f) << "a speck or a light shaft in the sky";
    }

    // Under water with a trip on: snow and far shapes around the camera, bubbles at the hook.
    sea.isFishing = true;
    sea.hook = &hook->transform();
    int shallowSnow = 0;
    for (float metres : {20.0f, 250.0f}) {
        Vec3 at{0, -0.7f * metres, -100};
        camera->transform().SetPosition(at);
        hook->transform().SetPosition({0.5f, at.y - 1, 0});
        engine.StepFixed(90);
        Shown s = Count(*life, at);
        EXPECT_TRUE(ambience->shown());
        EXPECT_TRUE(s.allNearCamera) << "at " << metres << " m";
        EXPECT_EQ(s.bubbles, SeaAmbience::kBubbles);
        if (metres == 20.0f)
            shallowSnow = s.snow;
        else
            EXPECT_GT(s.snow, shallowSnow) << "the snow does not thicken with depth";
    }
    // Let the hook's circle sweep through every speck and shape for a while.
    for (int i = 0; i < 120; ++i) {
        Vec3 at = camera->transform().position();
        hook->transform().SetPosition({at.x - 6.0f + 0.1f * static_cast<float>(i), at.y, 0});
        engine.StepFixed();
    }
    EXPECT_EQ(life->GetComponentInChildren<Collider2D>(true), nullptr);
    EXPECT_EQ(life->GetComponentInChildren<Rigidbody2D>(true), nullptr);
    EXPECT_EQ(catches, 0);

    // The trip over: the bubbles stop; back above the surface everything hides again.
    sea.isFishing = false;
    engine.StepFixed();
    EXPECT_EQ(Count(*life, camera->transform().position()).bubbles, 0);
    camera->transform().SetPosition({0, 3, -100});
    engine.StepFixed();
    EXPECT_EQ(Count(*life, camera->transform().position()).total, 0);
}
