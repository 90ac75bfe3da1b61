/*
 * Checks that transforms combine with their parents in both directions, from local to world and
 * back, and that the hierarchy carries activation down. Each test builds a small parent and child
 * pair under its own engine, sets local values and reads the world ones. No frame is stepped, so
 * changes must show at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace kl;

namespace {
// Leaves room for float rounding in the rotations, where exact equality would fail.
constexpr float kEps = 1e-4f;
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}
}  // namespace

TEST(TransformTest, ChildFollowsParentTranslationRotationAndScale) {
    Engine engine;
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotationZ(90);
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1,0,0) becomes (2,0,0), turns to
    // (0,2,0) and moves to (10,2,0).
    ExpectNear(child->transform().position(), {10, 2, 0});
    EXPECT_NEAR(child->transform().rotationZ(), 90, kEps);
    child->transform().SetPosition({0, 0, 0});
    // The same steps undone: the origin seen from the parent is (-10,0,0), turned back by 90
    // degrees it is (0,10,0), and halved it is (0,5,0).
    ExpectNear(child->transform().localPosition(), {0, 5, 0});
}

TEST(TransformTest, YawMirrorsChildrenAboutTheLocalYAxis) {
    Engine engine;
    GameObject* fish = GameObject::Create("fish");
    GameObject* mouth = GameObject::Create("mouth", &fish->transform());
    mouth->transform().SetLocalPosition({1, 0.5f, 0});
    fish->transform().SetLocalYaw(180);
    // Half a turn about y negates x and leaves y alone.
    ExpectNear(mouth->transform().position(), {-1, 0.5f, 0});
    EXPECT_TRUE(mouth->transform().mirrored());
    fish->transform().SetLocalRotationZ(30);
    EXPECT_NEAR(fish->transform().rotationZ(), 30, kEps);
}

TEST(TransformTest, ReparentingKeepsWorldPlacement) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform().SetLocalPosition({3, 4, 0});
    a->transform().SetLocalRotationZ(45);
    b->transform().SetLocalPosition({-2, 1, 0});
    b->transform().SetLocalRotationZ(-30);
    // Keeps the world placement by default, so the local values are recomputed against a.
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().position(), {-2, 1, 0});
    EXPECT_NEAR(b->transform().rotationZ(), -30, kEps);
    EXPECT_EQ(a->transform().Find("b"), &b->transform());
    // With false the local values are kept instead; without a parent they are the world values
    // too.
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().position(), b->transform().localPosition());
}

TEST(TransformTest, DeactivatingParentDeactivatesSubtree) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    a->SetActive(false);
    // The child's own flag stays set, which is what lets it come back with its parent.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(b->activeInHierarchy());
}
