#include <algorithm>
#include <cmath>

#include "FishingFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

using namespace kl;
using namespace kl::test;

namespace {
class FishingTripTest : public FishingFixture {};
// A rod that sinks just under a metre per frame, so every whole metre is seen.
class FastRodTest : public FishingFixture {
protected:
    FastRodTest() { rodSpeed = "40"; }
};
}  // namespace

TEST_F(FishingTripTest, StartIsRefusedWithAFullBagOrNoBaitAndSpendsNothing) {
    struct Case {
        const char* what;
        int fishInBag;
        int bait;
        const char* tip;
        int baitViews;
    };
    for (const Case& c : {Case{"full bag", 10, 5, "backpacklimit", 0}, Case{"no bait", 0, 0, "insufficientbait", 1}}) {
        SCOPED_TRACE(c.what);
        data().dataMap.unscaledFishes.assign(static_cast<size_t>(c.fishInBag), FishData{});
        data().dataMap.bait = c.bait;
        tips.clear();
        baitViews = 0;

        logic->StartFishing();
        engine.StepFixed(5);

        EXPECT_FALSE(status->isFishing);
        EXPECT_EQ(hook(), nullptr);
        EXPECT_EQ(data().Bait(), c.bait);
        EXPECT_EQ(tips, std::vector<std::string>{c.tip});
        EXPECT_EQ(baitViews, c.baitViews);
    }
}

TEST_F(FishingTripTest, UnlimitedBaitStartsWithNoneLeftAndTheCountFallsBelowZero) {
    data().dataMap.bait = 0;
    data().SetIsBaitUnlimited(true);

    logic->StartFishing();

    EXPECT_TRUE(status->isFishing);
    ASSERT_NE(hook(), nullptr);
    EXPECT_EQ(data().Bait(), -1);
}

TEST_F(FishingTripTest, AWallAheadHoldsTheHookWithoutGrowingTheLineOrEndingTheTrip) {
    AddWall(-2.0f);  // the default hook looks 1.2 units ahead
    logic->StartFishing();
    engine.StepFixed(60);
    ASSERT_TRUE(logic->isHitWall);
    float heldAt = HookY();
    float line = logic->lineLength;

    engine.StepFixed(600);

    EXPECT_FLOAT_EQ(HookY(), heldAt);
    EXPECT_FLOAT_EQ(logic->lineLength, line);
    EXPECT_TRUE(status->isFishing);
    EXPECT_FALSE(status->isTakeBack);
    EXPECT_GT(heldAt, -0.8f - 1e-3f);  // stopped with the wall still a look-ahead away
}

TEST_F(FishingTripTest, TheHookSinksAtTheRodSpeedAndSteersAt200DegreesPerSecond) {
    logic->StartFishing();
    engine.StepFixed(60);
    EXPECT_NEAR(HookY(), -4.0f, 0.01f);  // speed 5 × 0.8 for one second
    EXPECT_NEAR(logic->lineLength, 4.0f / 0.7f, 0.01f);

    logic->ToRight(true);
    engine.StepFixed(30);
    EXPECT_NEAR(hook()->transform().localRotationZ(), 100.0f, 0.01f);
    logic->ToLeft(false);  // any release clears steering
    EXPECT_EQ(logic->direction, 0);
}

TEST_F(FishingTripTest, TheWaterSurfaceHoldsAHookSteeredUpwardUntilItIsSteeredDown) {
    logic->surfaceY = -1.0f;
    logic->StartFishing();
    engine.StepFixed(60);  // 4 units down
    // A little over half a turn: the hook heads up, back to the surface.
    logic->ToRight(true);
    engine.StepFixed(57);
    logic->ToRight(false);
    float highest = HookY();
    for (int i = 0; i < 600; ++i) {
        engine.StepFixed();
        highest = std::max(highest, HookY());
    }
    ASSERT_TRUE(logic->isHitWall) << "nothing stopped the hook under the surface";
    EXPECT_LT(highest, -1.0f) << "the hook rose out of the water";
    float line = logic->lineLength;
    engine.StepFixed(60);
    EXPECT_FLOAT_EQ(logic->lineLength, line);
    EXPECT_TRUE(status->isFishing);

    logic->ToLeft(true);  // back round to down
    engine.StepFixed(57);
    logic->ToLeft(false);
    engine.StepFixed(30);
    EXPECT_FALSE(logic->isHitWall);
    EXPECT_GT(logic->lineLength, line);
}

TEST_F(FishingTripTest, AboveTheWaterTheHookOnlyGoesDown) {
    logic->surfaceY = -3.0f;  // the rod tip (the origin) stands 3 units above the water
    logic->StartFishing();
    engine.StepFixed(6);
    logic->ToLeft(true);  // turn it sideways and up while it is still in the air
    engine.StepFixed(36);
    logic->ToLeft(false);
    float y = HookY();
    float line = logic->lineLength;
    engine.StepFixed(120);
    EXPECT_TRUE(logic->isHitWall);
    EXPECT_FLOAT_EQ(HookY(), y);
    EXPECT_FLOAT_EQ(logic->lineLength, line);
}

TEST_F(FishingTripTest, SinkerDescentIsFourTimesFasterIgnoresWallsAndSteeringAndCatchesNothing) {
    data().dataMap.maxDepth = 50;
    AddWall(-5.0f);
    logic->StartFishing();
    ASSERT_TRUE(logic->isSinkerDeep);
    EXPECT_FALSE(hook()->hookCollider->enabled());

    engine.StepFixed(15);
    EXPECT_NEAR(HookY(), -4.0f, 0.01f);  // a second's ordinary descent in a quarter second
    logic->ToLeft(true);
    EXPECT_EQ(logic->direction, 0);
    EXPECT_FLOAT_EQ(logic->lineLength, 0.0f);

    int frames = 0;
    while (logic->isSinkerDeep && frames < 600) {
        engine.StepFixed();
        ++frames;
        ASSERT_FLOAT_EQ(logic->lineLength, 0.0f);
        if (logic->isSinkerDeep) {
            ASSERT_FALSE(hook()->hookCollider->enabled());
        }
    }
    ASSERT_FALSE(logic->isSinkerDeep);
    EXPECT_GE(logic->currentDepth, 20.0f);  // passed through the wall at 7 m
    EXPECT_TRUE(hook()->hookCollider->enabled());
    EXPECT_FLOAT_EQ(logic->lineLength, 0.0f);
}

TEST_F(FastRodTest, EachWholeHundredIsAnnouncedOncePerTrip) {
    logic->StartFishing();
    while (logic->currentDepth < 350) engine.StepFixed();
    EXPECT_EQ(tips, (std::vector<std::string>{"arrival100 m", "arrival200 m", "arrival300 m"}));
}

TEST_F(FishingTripTest, ReelInTakesAtLeastOneSecondAndAtMostFive) {
    struct Case {
        float distance;
        float seconds;
    };
    for (Case c : {Case{30, 1.0f}, Case{250, 2.5f}, Case{800, 5.0f}}) {
        SCOPED_TRACE(c.distance);
        results = 0;
        logic->StartFishing();
        hook()->transform().SetLocalPosition({0, -c.distance, 0});
        logic->StopFishing();
        logic->StopFishing();  // a second stop while reeling in changes nothing
        int frames = RunUntilTripEnds(600);
        EXPECT_NEAR(frames / 60.0f, c.seconds, 1.5f / 60.0f);
        EXPECT_FALSE(status->isTakeBack);
        EXPECT_EQ(results, 1);
        EXPECT_GE(logic->maxDepth, 0.0f);
        engine.StepFixed();
        EXPECT_EQ(hook(), nullptr);
    }
}

TEST_F(FishingTripTest, BestDepthIsKeptAcrossShallowerTripsAndSaved) {
    logic->StartFishing();
    engine.StepFixed(120);  // 8 units
    logic->StopFishing();
    RunUntilTripEnds(600);
    float deep = logic->maxDepth;
    EXPECT_NEAR(deep, 8.0f / 0.7f, 0.1f);
    EXPECT_EQ(data().MaxDepth(), static_cast<int>(deep));

    logic->StartFishing();
    engine.StepFixed(30);
    logic->StopFishing();
    RunUntilTripEnds(600);
    EXPECT_FLOAT_EQ(logic->maxDepth, deep);
}

TEST_F(FishingTripTest, AFullHookStopsTheTripWhenTheCaptureEndsEvenAgainstAWall) {
    AddWall(-2.0f);
    logic->StartFishing();
    engine.StepFixed(60);
    ASSERT_TRUE(logic->isHitWall);
    for (int i = 0; i < 3; ++i) logic->AddFish(101, 1);
    engine.StepFixed(24);              // the capture animation
    EXPECT_FALSE(status->isTakeBack);  // the held hook tests no limit by itself

    EXPECT_TRUE(logic->CheckIsFishStop());
    EXPECT_TRUE(status->isTakeBack);
    EXPECT_EQ(data().FishCount(), 3);
}

TEST_F(FishingTripTest, AFullHookStopsTheTripInTheNextDescentFrame) {
    logic->StartFishing();
    engine.StepFixed(10);
    for (int i = 0; i < 3; ++i) logic->AddFish(101, 1);
    engine.StepFixed();
    EXPECT_TRUE(status->isTakeBack);
}

TEST_F(FishingTripTest, CatchesNotYetInTheAlbumAreTalliedAsNew) {
    logic->StartFishing();
    logic->AddFish(101, 1);  // entered in the album just before the tally: counts as known
    logic->AddFish(102, 2);  // activity fish never enter the album
    logic->AddFish(102, 2);
    logic->AddFish(7, 6);  // eggs are left to AddOtherItem
    EXPECT_EQ(logic->captureFish, (std::map<int, int>{{101, 1}}));
    EXPECT_EQ(logic->captureFishNew, (std::map<int, int>{{102, 2}}));
    EXPECT_EQ(logic->currentFishCount, 3);
}

TEST_F(FastRodTest, TheDarknessGrowsWithDepthUpToItsCap) {
    GameObject* dark = GameObject::Create("deepLight");
    logic->deepLight = dark->AddComponent<SpriteRenderer>();
    logic->StartFishing();
    ASSERT_TRUE(dark->activeSelf());
    float seen = 0;
    for (int i = 0; i < 500; ++i) {
        engine.StepFixed();
        float a = logic->deepLight->material().GetColor("_Color").a;
        if (logic->currentDepth < 150) {
            EXPECT_FLOAT_EQ(a, 0.0f);
        }
        seen = std::max(seen, a);
    }
    EXPECT_FLOAT_EQ(seen, FishingLogic::kDarknessCap);
}

TEST(HookStrikeTest, OneStrikePerHalfSecondSharedByAllCreatures) {
    Engine engine;
    std::vector<std::string> struck;
    Hook::OnHitFish() = [&](GameObject& fish, int damage) {
        struck.push_back(fish.name);
        EXPECT_EQ(damage, 2);
    };
    GameObject* hookObject = Instantiate(Hook::DefaultPrefab());
    hookObject->GetComponent<Hook>()->hookConfig.damage = 2;
    hookObject->transform().SetPosition({-20, 0, 0});
    for (auto [name, x] : {std::pair{"a", 0.0f}, {"b", 5.0f}, {"c", 10.0f}, {"rock", 15.0f}}) {
        GameObject* fish = GameObject::Create(name);
        fish->tag = std::string(name) == "rock" ? "Untagged" : "Fish";
        fish->transform().SetPosition({x, 0, 0});
        fish->AddComponent<CircleCollider2D>()->SetTrigger(true);
    }
    engine.StepFixed();
    auto touch = [&](float x, int frames) {
        hookObject->transform().SetPosition({x, 0, 0});
        engine.StepFixed(frames);
    };
    touch(0, 18);  // a
    touch(5, 18);  // b, 0.3 s later: ignored
    touch(15, 1);  // not a creature
    touch(10, 1);  // c, 0.6 s after a
    EXPECT_EQ(struck, (std::vector<std::string>{"a", "c"}));
    Hook::OnHitFish() = nullptr;
}

namespace {

// A rod table of huge numbers once aborted in the physics at the first cast: its speed is held to the column's
// largest, 100 (a descent of 80 units a second), and the trip runs.
class HugeRodTrip : public FishingFixture {
protected:
    HugeRodTrip() { rodSpeed = "3e38"; }
};

TEST_F(HugeRodTrip, TheFirstCastSinksAtTheLargestSpeedInstead) {
    logic->StartFishing();
    engine.StepFixed(60);
    EXPECT_NEAR(HookY(), -80.0f, 0.1f);
    EXPECT_TRUE(status->isFishing);
}

}  // namespace
