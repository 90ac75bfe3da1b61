/*
 * Places colliders in a fresh engine, queries the physics world by ray, point and circle, then
 * moves bodies and sends mouse events to see what a step does with them. New colliders are queried
 * at once in several tests, but after a transform change the tests step the engine before asking
 * again. The picking tests share a fixture that maps pixels to world units and reads the outcome
 * from a Spy's log.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace kl {
namespace {

using test::Box;
using test::Circle;

TEST(Raycast, WallLayerMaskSkipsTriggersInFrontAndGivesTheWallDistance) {
    test::LayerReset layers;
    Engine engine;
    Layers::SetName(3, "Wall");  // a game's name for its walls
    int wall = Layers::NameToLayer("Wall");
    ASSERT_EQ(wall, 3);
    // A fish trigger right in front of the hook, a wall 4 units below it (its top face at y = -4).
    Circle("fish", {0, -1}, 0.5f, true);
    GameObject* w = Box("wall", {0, -5}, {10, 2}, false, wall);
    auto& world = PhysicsWorld2D::Current();

    // Only layer 3 is in the mask, so the fish on layer 0 is passed over although the ray meets it
    // first.
    RaycastHit2D hit = world.Raycast({0, 0}, {0, -1}, 10, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), w);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    // The fraction is distance over ray length: 4 / 10.
    EXPECT_NEAR(hit.fraction, 0.4f, 1e-5f);
    EXPECT_NEAR(hit.point.y, -4.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

    EXPECT_FALSE(world.Raycast({0, 0}, {0, -1}, 3.9f, LayerMask::GetMask({"Wall"}))) << "the wall is beyond reach";
    EXPECT_EQ(world.Raycast({0, 0}, {0, -1}, 10, LayerMask::Everything()).collider->gameObject()->name, "fish");

    auto all = world.RaycastAll({0, 0}, {0, -1}, 10, LayerMask::Everything());
    ASSERT_EQ(all.size(), 2u);
    // Hits come nearest first: the fish's top is at -1 + 0.5 = -0.5, the wall's at -5 + 1 = -4.
    EXPECT_NEAR(all[0].distance, 0.5f, 1e-4f);
    EXPECT_NEAR(all[1].distance, 4.0f, 1e-4f);
}

TEST(Raycast, StartingInsideHitsAtZeroAndDegenerateRaysHitNothing) {
    Engine engine;
    Box("wall", {0, 0}, {2, 2}, false);
    auto& world = PhysicsWorld2D::Current();
    RaycastHit2D inside = world.Raycast({0.5f, 0}, {1, 0}, 5);
    ASSERT_TRUE(inside);
    // The origin (0.5, 0) lies within the box, which spans -1 to 1 on both axes.
    EXPECT_EQ(inside.distance, 0);
    EXPECT_FALSE(world.Raycast({-5, 0}, {0, 0}, 10)) << "no direction";
    EXPECT_FALSE(world.Raycast({-5, 0}, {1, 0}, 0)) << "no length";
    // The box is on layer 0, so a mask of layer 4 alone leaves it out.
    EXPECT_FALSE(world.Raycast({-5, 0}, {1, 0}, 10, LayerMask::FromLayer(4)));
    // The box's left face is at x = -1, 4 units from the origin; a distance counted in lengths of
    // the direction would be 4 / 3.
    EXPECT_NEAR(world.Raycast({-5, 0}, {3, 0}, 10).distance, 4.0f, 1e-4f) << "direction need not be unit length";
}

TEST(Raycast, IgnoreRaycastLayerIsLeftOutByDefault) {
    Engine engine;
    Box("skip", {0, 0}, {1, 1}, true, Layers::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 10));
    // The same ray finds the box once every layer is in the mask, so the miss above comes from the
    // layer and not from the geometry or the trigger flag.
    EXPECT_TRUE(Physics2D::Raycast({-3, 0}, {1, 0}, 10, LayerMask::Everything()));
}

TEST(Shapes, FollowTheTransformScaleRotationAndMirror) {
    Engine engine;
    auto& world = PhysicsWorld2D::Current();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale({2, 3, 1});
    GameObject* box = GameObject::Create("box", &parent->transform());
    // The parent's scale acts on offset and size alike: the centre moves to x = 1 × 2 = 2, the
    // half width is 0.5 × 2 = 1 and the half height 0.5 × 3 = 1.5.
    box->AddComponent<BoxCollider2D>()->SetOffset({1, 0});  // unit box centred at local (1, 0)
    // World: x in [1, 3], y in [-1.5, 1.5].
    EXPECT_TRUE(world.OverlapPoint({2.9f, 1.4f}));
    EXPECT_FALSE(world.OverlapPoint({3.1f, 0}));
    EXPECT_FALSE(world.OverlapPoint({0.9f, 0}));

    parent->transform().SetLocalYaw(180);  // mirrored: x in [-3, -1]
    engine.StepFixed();
    EXPECT_TRUE(world.OverlapPoint({-2.9f, 1.4f}));
    EXPECT_FALSE(world.OverlapPoint({2, 0}));

    parent->transform().SetLocalYaw(0);
    parent->transform().SetLocalScale({1, 1, 1});
    parent->transform().SetRotationZ(90);  // local +x now points up: y in [0.5, 1.5]
    engine.StepFixed();
    // The centre is now (0, 1) and x runs from -0.5 to 0.5, so (1, 0) is outside.
    EXPECT_TRUE(world.OverlapPoint({0, 1.4f}));
    EXPECT_FALSE(world.OverlapPoint({1, 0}));
}

TEST(Shapes, ConcavePolygonLeavesItsNotchEmpty) {
    Engine engine;
    GameObject* go = GameObject::Create("L");
    // An L: the square [0,2]² without its top-right quarter.
    go->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto& world = PhysicsWorld2D::Current();
    EXPECT_TRUE(world.OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(world.OverlapPoint({0.5f, 1.5f}));
    // This point is inside the polygon's bounding box but in the missing quarter, so a bounds
    // check alone would report it.
    EXPECT_FALSE(world.OverlapPoint({1.5f, 1.5f}));
}

TEST(Shapes, ZeroSizeColliderHasNoShapeAndSaysSo) {
    Engine engine;
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    Box("flat", {0, 0}, {0, 1}, true);
    engine.StepFixed();
    // The sink holds a reference to lines, which is destroyed before the engine, so the old sink
    // must be back before the test ends.
    Log::SetSink(previous);
    EXPECT_FALSE(PhysicsWorld2D::Current().OverlapPoint({0, 0}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("flat"), std::string::npos);
}

TEST(Queries, OverlapCircleAndClosestPoint) {
    Engine engine;
    GameObject* tile = Box("tile", {0, 0}, {1, 1}, true);
    auto* c = tile->GetComponent<Collider2D>();
    auto& world = PhysicsWorld2D::Current();
    // The tile's right edge is at x = 0.5, 0.7 away from the circle's centre: a radius of 0.75
    // reaches it, 0.65 does not.
    EXPECT_EQ(world.OverlapCircle({1.2f, 0}, 0.75f), c);
    EXPECT_EQ(world.OverlapCircle({1.2f, 0}, 0.65f), nullptr);
    // The knife's nearest point to a tile centre, as the scraping rule reads it.
    Vec2 p = c->ClosestPoint({3, 0.25f});
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, 0.25f, 1e-4f);
    // A point inside the collider is its own closest point.
    EXPECT_EQ(c->ClosestPoint({0.1f, 0.1f}), Vec2(0.1f, 0.1f));
}

TEST(Rigidbody, DynamicBodyFallsAndWritesItsTransform) {
    Engine engine;
    GameObject* spike = Circle("spike", {0, 0}, 0.2f, true);
    auto* rb = spike->AddComponent<Rigidbody2D>();
    engine.StepFixed(60);
    // Semi-implicit Euler over 60 steps of 1/60 s: y = -g × (1/60)² × (60 × 61 / 2).
    EXPECT_NEAR(spike->transform().position().y, -9.81f * 61.0f / 120.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);

    spike->transform().SetPosition({5, 0, 0});  // teleport
    // With speed and gravity both gone nothing else moves the body, so ten steps show that it
    // keeps the new position instead of writing its old one back.
    rb->SetVelocity({});
    rb->SetGravityScale(0);
    engine.StepFixed(10);
    EXPECT_EQ(spike->transform().position().xy(), Vec2(5, 0));

    Time::SetTimeScale(0);
    // Gravity is on again, so only the zero time scale can hold the body still.
    rb->SetGravityScale(1);
    engine.StepFixed(10);
    EXPECT_EQ(spike->transform().position().xy(), Vec2(5, 0)) << "paused game time does not step";
    Time::SetTimeScale(1);
}

TEST(Rigidbody, KinematicMovesByVelocityAndIsNotPushed) {
    Engine engine;
    Box("wall", {2, 0}, {1, 4}, false);
    GameObject* hook = Circle("hook", {0, 0}, 0.5f, false);
    auto* rb = hook->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({6, 0});
    engine.StepFixed(60);
    // 6 units a second for 60 steps of 1/60 s is 6 units, straight through the wall that spans x =
    // 1.5 to 2.5.
    EXPECT_NEAR(hook->transform().position().x, 6.0f, 1e-3f) << "passes through the wall on its path";
    // Zeroed so that the end position comes from MovePosition alone.
    rb->SetVelocity({});
    rb->MovePosition({-3, 1});
    engine.StepFixed();
    EXPECT_EQ(hook->transform().position().xy(), Vec2(-3, 1));
}

class Clickable : public test::Spy {};

struct PickingFixture : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine
    Engine engine;
    GameObject* button = nullptr;
    void SetUp() override {
        // 100 pixels per unit, y up, screen origin at world (0, 0).
        PhysicsWorld2D::Current().SetScreenToWorld([](Vec2 s) { return Vec2{s.x / 100, -s.y / 100}; });
        // Its centre is at pixel (100, 100), and it covers pixels 50 to 150 on both axes.
        button = Box("button", {1, -1}, {1, 1}, false);
        button->AddComponent<Clickable>()->log = &log;
        // This is frame 1, so a test's own first step logs as frame 2.
        engine.StepFixed();
    }
    // Only queues the event; the button hears of it in the next step.
    void Mouse(InputEventType type, Vec2 pos) {
        InputEvent e;
        e.type = type;
        e.position = pos;
        Input::QueueEvent(e);
    }
};

TEST_F(PickingFixture, ClickDragAndReleaseElsewhere) {
    Mouse(InputEventType::MouseButtonDown, {100, 100});
    engine.StepFixed();
    Mouse(InputEventType::MouseMove, {110, 100});
    engine.StepFixed();
    Mouse(InputEventType::MouseButtonUp, {110, 100});
    engine.StepFixed();
    // The release at (110, 100) is still on the button, so the click follows the up.
    EXPECT_EQ(log, (std::vector<std::string>{"2 button down", "3 button drag", "4 button up", "4 button click"}));

    log.clear();
    // All four events fall in one frame and are handled in order. The second press, at world (4,
    // -4), misses the button, so the release over it brings neither an up nor a click.
    Mouse(InputEventType::MouseButtonDown, {100, 100});
    Mouse(InputEventType::MouseButtonUp, {400, 400});
    Mouse(InputEventType::MouseButtonDown, {400, 400});
    Mouse(InputEventType::MouseButtonUp, {100, 100});
    engine.StepFixed();
    EXPECT_EQ(log, (std::vector<std::string>{"5 button down", "5 button up"}))
        << "released off the object: no click; pressed off it: nothing";
}

TEST_F(PickingFixture, PointerTakenByTheUiNeverReachesTheWorld) {
    // Only the Down is taken. The later Up passes this consumer, yet the button stays silent
    // because it was never pressed.
    auto id = Input::AddPointerConsumer(0, [](const PointerEvent& p) { return p.phase == PointerPhase::Down; });
    Mouse(InputEventType::MouseButtonDown, {100, 100});
    engine.StepFixed();
    Mouse(InputEventType::MouseButtonUp, {100, 100});
    engine.StepFixed();
    Input::RemovePointerConsumer(id);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace kl
