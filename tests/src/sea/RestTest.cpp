// Creatures far from the following camera rest: no per-frame call, no physics body, and they pick up where they
// were when the camera comes back, wall targets included.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "src/game/FishMove.h"
#include "src/game/SeaContext.h"
#include "src/game/Wall.h"

using namespace kelpline;

using namespace kl;

namespace {
class FishRestTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* camera = nullptr;

    void SetUp() override {
        Random::Seed(7);
        SeaContext::Current() = SeaContext{};
        camera = GameObject::Create("camera");
        SeaContext::Current().followCamera = &camera->transform();
        SeaContext::Current().optimize = true;
    }
    void TearDown() override { SeaContext::Current() = SeaContext{}; }

    FishMove* Fish(Vec2 at, int minDepth, int maxDepth) {
        GameObject* go = GameObject::Create("fish");
        go->tag = "Fish";
        auto* collider = go->AddComponent<CircleCollider2D>();
        collider->SetRadius(0.8f);
        collider->SetTrigger(true);
        auto* fish = go->AddComponent<FishMove>();
        IFishConfig record;
        record.id = 1;
        record.hp = 1;
        record.size = 1;
        record.minDepth = minDepth;
        record.maxDepth = maxDepth;
        fish->SetConfig(record);
        go->transform().SetPosition({at.x, at.y, 0});
        fish->InitData();
        return fish;
    }
    void CameraAt(float y) { camera->transform().SetPosition({0, y, 0}); }
    static Vec3 At(const FishMove* fish) { return fish->transform().position(); }
};
}  // namespace

TEST_F(FishRestTest, AFarCreatureHasNoUpdateNorBodyUntilTheCameraComesNear) {
    CameraAt(-10);
    FishMove* near = Fish({0, -10}, 0, 20);
    FishMove* far = Fish({0, -80}, 100, 120);
    engine.StepFixed(2);
    EXPECT_FALSE(near->resting());
    EXPECT_TRUE(far->resting());
    EXPECT_FALSE(far->enabled()) << "the engine skips a disabled component";
    EXPECT_FALSE(far->fishCollider->enabled());
    EXPECT_EQ(PhysicsWorld2D::Current().bodyCount(), 1);
    Vec3 farAt = At(far);
    engine.StepFixed(30);
    EXPECT_EQ(At(far), farAt);

    // The camera comes down: the creature wakes before the frame's updates and swims in that same frame, while
    // the one above falls asleep.
    CameraAt(-80);
    engine.StepFixed();
    EXPECT_FALSE(far->resting());
    EXPECT_TRUE(far->enabled());
    EXPECT_TRUE(far->fishCollider->enabled());
    EXPECT_NE(At(far), farAt);
    EXPECT_TRUE(near->resting());
    EXPECT_EQ(PhysicsWorld2D::Current().bodyCount(), 1);

    // Exactly 20 units away still counts as near.
    CameraAt(At(near).y - 20.0f);
    engine.StepFixed();
    EXPECT_FALSE(near->resting());

    // Without the rest rule everyone swims.
    CameraAt(-300);
    engine.StepFixed();
    EXPECT_TRUE(near->resting() && far->resting());
    SeaContext::Current().optimize = false;
    engine.StepFixed();
    EXPECT_FALSE(near->resting() || far->resting());
    EXPECT_EQ(PhysicsWorld2D::Current().bodyCount(), 2);
}

TEST_F(FishRestTest, AWallTargetSurvivesARestAndEndsIfTheWallWentAway) {
    CameraAt(-60);
    FishMove* fish = Fish({0, -60}, 80, 90);
    engine.StepFixed(70);  // the opening turns are over
    ASSERT_FALSE(fish->isRotating);
    Vec3 at = At(fish);
    ASSERT_LT(std::abs(at.x), 15.0f);

    GameObject* wallGo = GameObject::Create("wall");
    wallGo->tag = "Wall";
    auto* box = wallGo->AddComponent<BoxCollider2D>();
    box->SetSize({60, 60});
    box->SetTrigger(true);
    wallGo->transform().SetPosition(at);
    // Two way-points toward the middle of the sea: the nearer one is taken; once the creature has swum on
    // towards it, the other one is nearer.
    float toward = at.x > 0 ? -1.0f : 1.0f;
    GameObject* first = GameObject::Create("first");
    first->transform().SetPosition({at.x + 3 * toward, at.y, 0});
    GameObject* second = GameObject::Create("second");
    second->transform().SetPosition({at.x + 8 * toward, at.y, 0});
    wallGo->AddComponent<Wall>()->points = {&first->transform(), &second->transform()};
    engine.StepFixed();
    ASSERT_EQ(fish->moveTagert, &first->transform());
    engine.StepFixed(70);  // its turn is over and it has swum past the first point
    ASSERT_FALSE(fish->isRotating);
    ASSERT_EQ(fish->moveTagert, &first->transform());

    CameraAt(At(fish).y + 100);
    engine.StepFixed();
    ASSERT_TRUE(fish->resting());
    EXPECT_EQ(fish->moveTagert, &first->transform()) << "the rest does not leave the wall";
    CameraAt(At(fish).y);
    engine.StepFixed(5);
    EXPECT_FALSE(fish->resting());
    EXPECT_EQ(fish->moveTagert, &first->transform()) << "touching the same wall again is not a new contact";

    // The wall moves away while the creature rests: after waking it is no longer heading for the wall.
    CameraAt(At(fish).y + 100);
    engine.StepFixed();
    ASSERT_TRUE(fish->resting());
    wallGo->transform().SetPosition({at.x, at.y + 500, 0});
    CameraAt(At(fish).y);
    engine.StepFixed(5);
    EXPECT_EQ(fish->moveTagert, nullptr);
}

TEST_F(FishRestTest, ARestingCreatureMayBeDestroyed) {
    CameraAt(0);
    FishMove* a = Fish({0, -100}, 130, 150);
    FishMove* b = Fish({1, -100}, 130, 150);
    engine.StepFixed(2);
    ASSERT_TRUE(a->resting() && b->resting());
    Destroy(a->gameObject());
    engine.StepFixed();
    CameraAt(-100);
    engine.StepFixed();
    EXPECT_FALSE(b->resting());
}
