#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestKit.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace kl {
namespace {

using test::Circle;
using test::Spy;

TEST(Triggers, HookMovedByItsTransformEntersAndLeavesAFish) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
    Engine engine;
    GameObject* hook = Circle("hook", {0, 0}, 0.25f, true, &log, "Hook");
    Circle("fish", {0, -2}, 0.5f, true, &log, "Fish");
    engine.StepFixed();
    // The hook sinks 0.25 units a frame; it touches the fish from y = -1.25 (frame 6) to y = -2.75 (frame 12).
    for (int i = 0; i < 16; ++i) {
        hook->transform().Translate({0, -0.25f, 0});
        engine.StepFixed();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"6 hook enter fish(Fish)", "6 fish enter hook(Hook)",
                                             "13 hook exit fish(Fish)", "13 fish exit hook(Hook)"}));
    EXPECT_EQ(hook->GetComponent<Spy>()->stays, 6) << "stay on every frame after the first while touching";
}

TEST(Triggers, StaticTriggerReportsAMovingNonTriggerCollider) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
    Engine engine;
    Circle("colliderFishing", {0, 0}, 1, true, &log);
    GameObject* player = Circle("player", {5, 0}, 0.5f, false, &log);
    engine.StepFixed(2);
    player->transform().SetPosition({0.5f, 0, 0});
    engine.StepFixed();
    EXPECT_EQ(log, (std::vector<std::string>{"3 colliderFishing enter player(Untagged)",
                                             "3 player enter colliderFishing(Untagged)"}));
}

TEST(Triggers, TwoSolidCollidersReportNothing) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
    Engine engine;
    Circle("a", {0, 0}, 1, false, &log);
    GameObject* b = Circle("b", {3, 0}, 1, false, &log);
    engine.StepFixed();
    b->transform().SetPosition({1, 0, 0});
    engine.StepFixed(2);
    EXPECT_TRUE(log.empty());
}

struct EndCase {
    const char* name;
    std::function<void(GameObject* fish)> end;
    bool fishHearsExit;  // the fish's own components are still there to hear it
};

class TriggerEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(TriggerEnd, PartnerHearsExitOnceAndNothingDangles) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
    Engine engine;
    GameObject* hook = Circle("hook", {0, 0}, 0.5f, true, &log);
    GameObject* fish = Circle("fish", {5, 0}, 0.5f, true, &log, "Fish");
    engine.StepFixed();
    fish->transform().SetPosition({0.2f, 0, 0});
    engine.StepFixed();
    ASSERT_EQ(log.size(), 2u);
    log.clear();

    GetParam().end(fish);
    engine.StepFixed(3);
    hook->transform().Translate({0.1f, 0, 0});  // keep the hook moving over where the fish was
    engine.StepFixed(2);
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(std::count(log.begin(), log.end(), log[0]), 1);
    EXPECT_NE(log[0].find("hook exit fish(Fish)"), std::string::npos) << log[0];
    size_t expected = GetParam().fishHearsExit ? 2u : 1u;
    EXPECT_EQ(log.size(), expected);
    EXPECT_EQ(PhysicsWorld2D::Current().OverlapPoint({0.2f, 0}), hook->GetComponent<Collider2D>());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerEnd,
    ::testing::Values(EndCase{"Destroy", [](GameObject* f) { Destroy(f); }, true},
                      EndCase{"Deactivate", [](GameObject* f) { f->SetActive(false); }, true},
                      EndCase{"DisableCollider",
                              [](GameObject* f) { f->GetComponent<Collider2D>()->SetEnabled(false); }, true},
                      EndCase{"DestroyCollider", [](GameObject* f) { Destroy(f->GetComponent<Collider2D>()); }, true},
                      EndCase{"DestroyImmediate", [](GameObject* f) { DestroyImmediate(f); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, ReactivatedObjectEntersAgain) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
    Engine engine;
    GameObject* hook = Circle("hook", {0, 0}, 0.5f, true, &log);
    GameObject* fish = Circle("fish", {0.3f, 0}, 0.5f, true, &log);
    hook->transform().Translate({0.01f, 0, 0});
    engine.StepFixed();
    fish->SetActive(false);
    engine.StepFixed();
    fish->SetActive(true);
    engine.StepFixed();
    EXPECT_EQ(log, (std::vector<std::string>{"1 hook enter fish(Untagged)", "1 fish enter hook(Untagged)",
                                             "1 hook exit fish(Untagged)", "1 fish exit hook(Untagged)",
                                             "3 hook enter fish(Untagged)", "3 fish enter hook(Untagged)"}));
}

// A hook that destroys what it strikes in the middle of the report, as a catch does.
class Catcher : public Component {
public:
    int strikes = 0;
    void OnTriggerEnter2D(Collider2D& other) override {
        ++strikes;
        DestroyImmediate(other.gameObject());
    }
};

TEST(Triggers, DestroyingTheOtherSideInsideTheReportIsSafe) {
    Engine engine;
    GameObject* hook = Circle("hook", {0, 0}, 1, true);
    auto* catcher = hook->AddComponent<Catcher>();
    for (int i = 0; i < 5; ++i) Circle("fish", {0.1f * static_cast<float>(i), 0}, 0.3f, true);
    hook->transform().Translate({0.01f, 0, 0});
    engine.StepFixed(3);
    EXPECT_EQ(catcher->strikes, 5);
    EXPECT_EQ(PhysicsWorld2D::Current().bodyCount(), 1);
}

// A hook whose first component tears out a weed at once when it strikes a fish.
class WeedCutter : public Component {
public:
    Handle<GameObject> weed;
    void OnTriggerEnter2D(Collider2D& other) override {
        if (other.gameObject()->CompareTag("Fish") && weed) DestroyImmediate(weed.Get());
    }
};

TEST(Triggers, AnExitReportedInsideAnEnterIsHeardAtOnceAndTheEnterGoesOnToEveryComponent) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
    Engine engine;
    GameObject* hook = Circle("hook", {0, 0}, 1, true);
    GameObject* weed = Circle("weed", {0.5f, 0}, 0.3f, true, &log);
    // More parts than the hook has: an enter that lost its place among the hook's parts would reach these.
    for (int i = 0; i < 3; ++i) weed->AddComponent<Spy>();
    hook->AddComponent<WeedCutter>()->weed = weed;
    hook->AddComponent<Spy>()->log = &log;  // after the cutter
    GameObject* fish = Circle("fish", {5, 0}, 0.3f, true, &log, "Fish");
    hook->transform().Translate({0.01f, 0, 0});
    engine.StepFixed(2);
    fish->transform().SetPosition({-0.5f, 0, 0});
    engine.StepFixed();
    EXPECT_EQ(log, (std::vector<std::string>{"1 hook enter weed(Untagged)", "1 weed enter hook(Untagged)",
                                             "3 hook exit weed(Untagged)", "3 weed exit hook(Untagged)",
                                             "3 hook enter fish(Fish)", "3 fish enter hook(Untagged)"}));
}

TEST(Triggers, LayerMatrixKeepsFishFromTouchingFish) {
    test::LayerReset layers;
    Layers::SetName(6, "Fish");
    Layers::IgnoreLayerCollision(6, 6);
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
    Engine engine;
    GameObject* a = Circle("a", {0, 0}, 1, true, &log);
    GameObject* b = Circle("b", {3, 0}, 1, true, &log);
    GameObject* hook = Circle("hook", {-3, 0}, 1, true, &log);
    a->layer = b->layer = 6;
    engine.StepFixed();
    b->transform().SetPosition({0.5f, 0, 0});
    hook->transform().SetPosition({-0.5f, 0, 0});
    engine.StepFixed();
    EXPECT_EQ(log, (std::vector<std::string>{"2 a enter hook(Untagged)", "2 hook enter a(Untagged)",
                                             "2 b enter hook(Untagged)", "2 hook enter b(Untagged)"}));
    log.clear();
    Layers::IgnoreLayerCollision(6, 6, false);
    engine.StepFixed();
    EXPECT_EQ(log, (std::vector<std::string>{"3 a enter b(Untagged)", "3 b enter a(Untagged)"}));
}

TEST(Triggers, FreshEngineHasAnEmptyWorld) {
    {
        Engine engine;
        Circle("a", {0, 0}, 1, true);
        EXPECT_EQ(PhysicsWorld2D::Current().bodyCount(), 1);
    }
    Engine engine;
    EXPECT_EQ(PhysicsWorld2D::TryCurrent(), nullptr);
    EXPECT_EQ(PhysicsWorld2D::Current().bodyCount(), 0);
}

}  // namespace
}  // namespace kl
