/*
 * Exercises a pool that hands out instances of a template, grouped by the template's name. An
 * object is given back simply by deactivating it; GetObj reuses an inactive one, makes another
 * while the pool is below maxCount, and otherwise returns null. The fixture steps the engine once
 * before a test asks for objects, because Start destroys the children it finds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioTestUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/manager/PoolManager.h"

using namespace kelpline;

namespace {
using kl::test::LogCatcher;

// Builds a new Prefab on each call, so the pool can match repeated requests by name but not by the
// template's address.
kl::Prefab Spark() {
    return kl::Prefab{"spark", [](kl::GameObject& root) { root.transform().SetLocalPosition({0, 2, 0}); }};
}

class PoolManagerTest : public ::testing::Test {
protected:
    kl::Engine engine;
    PoolManager* pool = nullptr;

    void SetUp() override {
        auto* go = kl::GameObject::Create("PoolManager");
        pool = go->AddComponent<PoolManager>();
        engine.StepFixed(1);  // Start
    }
};

TEST_F(PoolManagerTest, ObjectsAreChildrenNamedAsTheTemplateAndActive) {
    EXPECT_EQ(PoolManager::Instance, pool);
    kl::GameObject* a = pool->GetObj(Spark());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "spark");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pool->transform());
    // The height of 2 set by the template's build function survives being parented to the pool.
    EXPECT_FLOAT_EQ(a->transform().localPosition().y, 2);
    kl::GameObject* b = pool->GetObj(Spark());
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->childCount, 2);
}

TEST_F(PoolManagerTest, FullPoolGivesNothingUntilOneIsGivenBackThenThatSameOne) {
    pool->maxCount = 3;
    std::vector<kl::GameObject*> made;
    for (int i = 0; i < 3; ++i) made.push_back(pool->GetObj(Spark()));
    EXPECT_FALSE(pool->GetObj(Spark()));
    EXPECT_EQ(pool->childCount, 3);

    made[1]->SetActive(false);
    EXPECT_EQ(pool->GetObj(Spark()), made[1]);
    EXPECT_FALSE(pool->GetObj(Spark()));

    // The first inactive one in creation order is handed out.
    made[2]->SetActive(false);
    made[0]->SetActive(false);
    EXPECT_EQ(pool->GetObj(Spark()), made[0]);
    EXPECT_EQ(pool->childCount, 3);
}

TEST_F(PoolManagerTest, EachTemplateNameHasItsOwnPoolAndANewPoolIsLogged) {
    LogCatcher log;
    // The limit counts per template name: with 1 allowed, one spark and one bubble both succeed.
    pool->maxCount = 1;
    ASSERT_TRUE(pool->GetObj(Spark()));
    ASSERT_TRUE(pool->GetObj(kl::Prefab{"bubble", {}}));
    // The spark pool exists and is full, so this call returns null and must add no further log
    // line.
    pool->GetObj(Spark());
    std::vector<std::string> info;
    for (const auto& [level, line] : log.lines)
        if (level == kl::LogLevel::Info && line.rfind("缓存字典信息：", 0) == 0) info.push_back(line);
    EXPECT_EQ(info, (std::vector<std::string>{"缓存字典信息：spark", "缓存字典信息：bubble,spark"}));
}

TEST_F(PoolManagerTest, AnObjectDestroyedElsewhereFreesItsPlace) {
    pool->maxCount = 1;
    kl::GameObject* a = pool->GetObj(Spark());
    kl::Destroy(a);
    // Destruction is completed by the engine step; before it the old object could still hold the
    // only place.
    engine.StepFixed(1);
    kl::GameObject* b = pool->GetObj(Spark());
    ASSERT_TRUE(b);
    // A size of 1 shows that the dead entry was dropped, not kept beside the new object.
    EXPECT_EQ(pool->Pool("spark")->size(), 1u);
}

TEST(PoolManagerStartTest, StartDestroysTheChildrenTheObjectAlreadyHad) {
    kl::Engine engine;
    auto* go = kl::GameObject::Create("PoolManager");
    // The handle turns false once its object is destroyed, where a raw pointer would dangle.
    kl::Handle<kl::GameObject> leftover = kl::GameObject::Create("leftover", &go->transform());
    auto* pool = go->AddComponent<PoolManager>();
    engine.StepFixed(2);
    EXPECT_FALSE(leftover);
    EXPECT_EQ(go->transform().childCount(), 0);
    EXPECT_EQ(pool->childCount, 0);
}

}  // namespace
