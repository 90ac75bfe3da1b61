// Touching a wall, a swimmer or a piece of debris heads for the wall's nearest way-point inside the sea's width.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/game/Debris.h"
#include "src/game/FishMove.h"
#include "src/game/SeaContext.h"
#include "src/game/Wall.h"

using namespace kelpline;

using namespace kl;

namespace {
// Builds a bare creature with no collider of its own and without InitData, so wall contact comes
// only from the test's direct call. The depth range of 0 to 1000 leaves ample room around the y of
// -50 used below.
template <class T>
T* Creature(Vec2 at) {
    GameObject* go = GameObject::Create("creature");
    auto* c = go->AddComponent<T>();
    IFishConfig record;
    record.hp = 1;
    record.size = 1;
    record.minDepth = 0;
    record.maxDepth = 1000;
    c->SetConfig(record);
    go->transform().SetPosition({at.x, at.y, 0});
    return c;
}
}  // namespace

TEST(WallSteeringTest, EveryDriftingKindTakesTheNearestPointInsideTheSea) {
    struct Kind {
        const char* name;
        std::function<FishBase*(Vec2)> make;
        // Returns a reference to the pointer, so the same accessor can preset the target and read
        // it back, though the two kinds share no base field for it.
        std::function<Transform*&(FishBase*)> target;
    };
    const Kind kinds[] = {
        {"swimmer", [](Vec2 at) { return Creature<FishMove>(at); },
         [](FishBase* f) -> Transform*& { return static_cast<FishMove*>(f)->moveTagert; }},
        {"debris", [](Vec2 at) { return Creature<Debris>(at); },
         [](FishBase* f) -> Transform*& { return static_cast<Debris*>(f)->moveTagert; }},
    };
    // Which point it heads for when it already heads for none, for the nearest one, or touches a bare wall.
    enum class Start { Free, HeadingNear, BareWall };
    for (const Kind& kind : kinds)
        for (Start start : {Start::Free, Start::HeadingNear, Start::BareWall}) {
            // Engine, seed and context are renewed for each combination, so no target or object
            // carries over from the one before.
            Engine engine;
            Random::Seed(3);
            SeaContext::Current() = SeaContext{};
            FishBase* creature = kind.make({20, -50});
            engine.StepFixed(70);  // a swimmer's opening turn is over
            // The creature may have drifted during those frames. Putting it back at x 22 fixes the
            // distances: 4 to the point at 26, 6 to the one at 16 and 12 to the one at 10.
            creature->transform().SetPosition({22, -50, 0});

            GameObject* wallGo = GameObject::Create("wall");
            wallGo->tag = "Wall";
            auto* box = wallGo->AddComponent<BoxCollider2D>();
            box->SetTrigger(true);
            // Points share the creature's y, so x alone decides which is nearest.
            auto point = [&](float x) {
                GameObject* p = GameObject::Create("point");
                p->transform().SetPosition({x, -50, 0});
                return &p->transform();
            };
            Transform* outside = point(26);  // nearest, but past the sea's edge
            Transform* far = point(10);
            Transform* near = point(16);
            // The null entry checks that an empty slot is passed over, and near comes last so that
            // taking the first valid point would fail. A bare wall has the tag but no Wall
            // component.
            if (start != Start::BareWall) wallGo->AddComponent<Wall>()->points = {outside, far, nullptr, near};
            if (start == Start::HeadingNear) kind.target(creature) = near;

            creature->OnTriggerEnter2D(*box);
            // Free takes 16, the nearest once 26 is ruled out. A creature already heading for 16
            // moves on to 10, the only other point inside. A bare wall leaves the target null.
            Transform* expected = start == Start::Free ? near : start == Start::HeadingNear ? far : nullptr;
            EXPECT_EQ(kind.target(creature), expected) << kind.name << ", start " << static_cast<int>(start);
            SeaContext::Current() = SeaContext{};
        }
}
