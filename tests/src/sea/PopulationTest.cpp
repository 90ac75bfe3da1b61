// Building and refreshing the sea: appearance rolls, band placement, eggs, chests and the gatekeeper chain.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/FishMove.h"
#include "tests/src/sea/SeaFixture.h"

using namespace kelpline;

using namespace kl;

namespace {
float DepthOf(const FishBase* f) { return (-f->transform().localPosition().y - 5.0f) / 0.7f; }
}  // namespace

TEST_F(SeaFixture, AppearanceRollsAndOneKindPerFrame) {
    // The checks below rely on these Row arguments: first the id, second the type, fourth the
    // health, then the band's top and bottom in metres, the greatest count and the appear value.
    tables["csv/0/FishConfig_0"] = FishHeader() + Row(101, 1, 0, 3, 100, 101, 4, 1) +  // always, depth 100
                                   Row(102, 1, 0, 1, 0, 50, 0, 1) +                    // maxCount 0: never
                                   Row(103, 1, 0, 1, 0, 50, 3, 0) +                    // appear 0: never
                                   Row(104, 2, 0, 1, 10, 20, 2, 1) +                   // festival over: skipped
                                   Row(105, 3, 0, 1, 200, 300, 5, 1);
    LoadArea(0);
    int frames = Build();
    // 101, 102, 103 and 105 each take a frame; the festival fish takes none.
    EXPECT_EQ(frames, 4);
    // Kinds 102 and 103 use up a frame each but leave no entry, so index 0 is 101 and index 1 is
    // 105. The placement loop below depends on that order.
    ASSERT_EQ(manager->fishLists.size(), 2u);
    EXPECT_EQ(manager->fishLists[0].fishId, 101);
    EXPECT_EQ(manager->fishLists[0].fishName, "n101 (4)");
    EXPECT_TRUE(CreaturesWithId(102).empty());
    EXPECT_TRUE(CreaturesWithId(103).empty());
    EXPECT_TRUE(CreaturesWithId(104).empty());
    auto band = CreaturesWithId(101);
    ASSERT_EQ(band.size(), 4u);
    for (FishBase* f : band) EXPECT_EQ(f->health, 3);
    // Placement, before anything swims: a band of [100, 101) always gives depth 100; others stay in band.
    for (int i = 0; i < 50; ++i) {
        // These creatures come on top of the four Build made, so the count of the band has to be
        // taken before this loop.
        FishBase* a = manager->CreateFish(manager->fishLists[0].fishConfig);
        EXPECT_NEAR(DepthOf(a), 100.0f, 1e-3f);
        EXPECT_LE(std::fabs(a->transform().localPosition().x), 25.0f);
        FishBase* b = manager->CreateFish(manager->fishLists[1].fishConfig);
        EXPECT_GE(DepthOf(b), 200.0f - 1e-3f);
        // The lower end of a band is exclusive, as with [100, 101) above, so a band of 200 to 300
        // reaches no deeper than 299.
        EXPECT_LE(DepthOf(b), 299.0f + 1e-3f);
    }
}

// The sea's counts are planned per metre of a kind's band, so a kind must spread over its whole band: a narrow,
// a wide and a deep band, each filled from top to bottom.
TEST_F(SeaFixture, PlacementSpreadsAKindOverItsWholeBand) {
    struct Band {
        int id, lo, hi;
    };
    const Band bands[] = {{101, 0, 40}, {102, 160, 520}, {103, 1500, 2000}};
    std::string rows = FishHeader();
    for (const Band& b : bands) rows += Row(b.id, 1, 0, 1, b.lo, b.hi, 1, 1);
    tables["csv/0/FishConfig_0"] = rows;
    LoadArea(0);
    Build();
    for (const Band& b : bands) {
        const IFishConfig* record = ConfigInit::Instance().GetFishConfigData(b.id);
        ASSERT_NE(record, nullptr);
        float lowest = 1e9f, highest = -1e9f;
        int thirds[3] = {0, 0, 0};
        const int n = 300;
        for (int i = 0; i < n; ++i) {
            // Calling CreateFish directly passes by the row's count of 1 and gives 300 samples of
            // one kind.
            FishBase* f = manager->CreateFish(*record);
            float d = DepthOf(f);
            lowest = std::min(lowest, d);
            highest = std::max(highest, d);
            // In the band 160 to 520, depth 300 gives 3 * 140 / 360 = 1.17, so the middle third.
            // The clamp keeps a depth equal to hi, which gives 3, inside the array.
            int third = std::clamp(static_cast<int>(3.0f * (d - b.lo) / static_cast<float>(b.hi - b.lo)), 0, 2);
            ++thirds[third];
            Destroy(f->gameObject());
        }
        float height = static_cast<float>(b.hi - b.lo);
        EXPECT_GE(lowest, b.lo - 1e-3f) << b.id;
        EXPECT_LE(highest, b.hi + 1e-3f) << b.id;
        // For the band 0 to 40 the margin is 2 metres: some sample must lie above 2 metres and, by
        // the next check, some below 38.
        EXPECT_LT(lowest - b.lo, 0.05f * height) << b.id << ": the top of the band stays empty";
        EXPECT_GT(highest - b.lo, 0.95f * height) << b.id << ": the bottom of the band stays empty";
        // An even spread puts about 100 of the 300 samples in each third; the bound of 60 leaves
        // room for chance.
        for (int count : thirds) EXPECT_GT(count, n / 5) << b.id << ": one third of the band is thin";
    }
}

TEST_F(SeaFixture, CaughtCreaturesReturnAtTripStartAndSurvivorsHeal) {
    tables["csv/0/FishConfig_0"] = FishHeader() + Row(101, 1, 0, 5, 10, 20, 2, 1);
    LoadArea(0);
    Build();
    engine.StepFixed();
    auto fish = CreaturesWithId(101);
    ASSERT_EQ(fish.size(), 2u);
    // A fixed seed makes the draws from the "fish" stream the same on every run.
    Random::Stream("fish").Reseed(7);
    fish[0]->OnHitFish(2);
    EXPECT_EQ(fish[0]->health, 3);
    EXPECT_EQ(fish[0]->spriteRenderer->color, (Color{1, 0, 0, 1}));
    // The red tint set by the hit is temporary, and seven fixed steps are enough for it to return
    // to white.
    engine.StepFixed(7);
    EXPECT_EQ(fish[0]->spriteRenderer->color, Color::White());
    Catch(fish[1]);
    EXPECT_EQ(catches, 1);
    EXPECT_EQ(CreaturesWithId(101).size(), 1u);
    // One call does both jobs of a new trip: the survivor goes from 3 back to its full 5, and the
    // missing second creature is made again.
    manager->CheckFishs();
    EXPECT_EQ(fish[0]->health, 5);
    EXPECT_EQ(CreaturesWithId(101).size(), 2u);
}

TEST_F(SeaFixture, GatekeeperChainAdvancesAndTheDragonResetsIt) {
    tables["csv/1/FishConfig_1"] = FishHeader() + Row(201, 1, 1, 1, 100, 200, 1, 1) +
                                   Row(202, 1, 1, 1, 200, 300, 1, 1) + Row(203, 1, 2, 1, 300, 400, 1, 1);
    LoadArea(1);
    GameObject* den = GameObject::Create("longdong");
    manager->longdong = den;
    Build();
    // Only the rows with 1 as third argument join the chain, in table order; 203, with 2, is the
    // dragon and stays out of it.
    ASSERT_EQ(manager->GSLIDS, (std::vector<int>{201, 202}));
    EXPECT_EQ(CreaturesWithId(201).size(), 1u);
    EXPECT_TRUE(CreaturesWithId(202).empty());
    EXPECT_TRUE(den->activeSelf());
    engine.StepFixed();

    Catch(CreaturesWithId(201)[0]);
    // shgs counts the gatekeepers caught and so picks the next one: at 1 it stands for GSLIDS[1],
    // which is 202.
    EXPECT_EQ(GameData::single().SpecialFish().shgs, 1);
    EXPECT_TRUE(CreaturesWithId(202).empty()) << "the next gatekeeper waits for the next trip";
    manager->CheckFishs();
    ASSERT_EQ(CreaturesWithId(202).size(), 1u);
    engine.StepFixed();
    Catch(CreaturesWithId(202)[0]);
    // The second catch uses up the chain of two, which sets the dragon flag. The den is hidden
    // only by the CheckFishs call that follows.
    EXPECT_TRUE(GameData::single().SpecialFish().dragon);
    manager->CheckFishs();
    EXPECT_FALSE(den->activeSelf());
    EXPECT_TRUE(CreaturesWithId(201).empty());

    // Catching the dragon clears both the count and the flag, so the next CheckFishs starts again
    // with 201 and shows the den.
    Catch(CreaturesWithId(203)[0]);
    EXPECT_EQ(GameData::single().SpecialFish().shgs, 0);
    EXPECT_FALSE(GameData::single().SpecialFish().dragon);
    manager->CheckFishs();
    EXPECT_EQ(CreaturesWithId(201).size(), 1u);
    EXPECT_TRUE(den->activeSelf());
}

TEST_F(SeaFixture, ChestsOnlyInAreaOne) {
    for (int area : {0, 1}) {
        SCOPED_TRACE(area);
        tables["csv/" + std::to_string(area) + "/FishConfig_" + std::to_string(area)] =
            FishHeader() + Row(area * 100 + 50, 5, 0, 1, 100, 200, 3, 1);
        LoadArea(area);
        Build();
        // The chest's record is kept in both areas, apart from fishLists; the area decides only
        // whether CheckDragonChest makes objects from it.
        EXPECT_EQ(manager->dragonChest.size(), 1u);
        EXPECT_TRUE(manager->fishLists.empty());
        manager->CheckDragonChest();
        EXPECT_EQ(manager->dragonChestObjs.size(), area == 1 ? 3u : 0u);
        // A second trip replaces the chests rather than adding to them.
        manager->CheckDragonChest();
        // The count is taken after a frame, so that chests removed by the second call are no
        // longer found: 3, not 6.
        engine.StepFixed();
        EXPECT_EQ(CreaturesWithId(area * 100 + 50).size(), area == 1 ? 3u : 0u);
    }
}

TEST_F(SeaFixture, FirstEggWaitsAt400Metres) {
    tables["csv/0/FishConfig_0"] = FishHeader();
    LoadArea(0);
    SeaContext::Current().aquariumLocked = true;
    manager->CheckEgg();
    EXPECT_TRUE(manager->Eggs.empty());

    SeaContext::Current().aquariumLocked = false;
    DataCenter::instance().SetBool("eggOwned", false);
    manager->CheckEgg();
    ASSERT_EQ(manager->Eggs.size(), 1u);
    FishBase* egg = manager->Eggs[0].Get();
    // At 0.7 units a metre, -280 is 400 metres. The 5 units that DepthOf takes off are not part of
    // an egg's position.
    EXPECT_FLOAT_EQ(egg->transform().localPosition().y, -280.0f);
    // The fish table holds only its header here, so the egg's record does not come from a table
    // row.
    EXPECT_EQ(egg->fishConfig.type, 6);
    EXPECT_EQ(egg->health, 1);
    EXPECT_EQ(egg->spriteRenderer->sprite.path(), "Image/prop/egg_0");

    // Once an egg was caught, area 0's ratio 0 still lets one in 10000 draws through: with 20 draws, none here.
    DataCenter::instance().SetBool("eggOwned", true);
    manager->CheckEgg();
    EXPECT_TRUE(manager->Eggs.empty());
    // The Eggs list is emptied at once, but the old egg's object needs a frame to go.
    engine.StepFixed();
    EXPECT_TRUE(Creatures().empty()) << "the eggs of the last trip are gone";
    DataCenter::instance().SetBool("eggOwned", false);
}

TEST_F(SeaFixture, FarCreaturesRest) {
    tables["csv/0/FishConfig_0"] = FishHeader() + Row(101, 1, 0, 1, 100, 101, 1, 1) + Row(102, 1, 0, 1, 10, 11, 1, 1);
    LoadArea(0);
    Build();
    GameObject* camera = GameObject::Create("camera");
    // This is the height of depth 100, level with 101; 102 at depth 10 is 63 units higher, far
    // enough to rest.
    camera->transform().SetPosition({0, -0.7f * 100 - 5, 0});
    SeaContext::Current().followCamera = &camera->transform();
    SeaContext::Current().optimize = true;
    engine.StepFixed();
    FishBase* near = CreaturesWithId(101)[0];
    FishBase* far = CreaturesWithId(102)[0];
    Vec3 nearStart = near->transform().position(), farStart = far->transform().position();
    engine.StepFixed(30);
    EXPECT_GT(Vec3::Distance(near->transform().position(), nearStart), 0.5f);
    // The comparison is exact because a resting creature must not move at all, not merely slowly.
    EXPECT_EQ(far->transform().position(), farStart);
    // Without the rest rule the far one swims too.
    SeaContext::Current().optimize = false;
    engine.StepFixed(30);
    EXPECT_NE(far->transform().position(), farStart);
}

TEST_F(SeaFixture, ANegativeSavedGatekeeperCountStartsTheChainAgain) {
    tables["csv/1/FishConfig_1"] = FishHeader() + Row(201, 1, 1, 1, 100, 200, 1, 1) + Row(202, 1, 1, 1, 200, 300, 1, 1);
    LoadArea(1);
    // Set before Build, which has to bring the count back to 0 and still make the first
    // gatekeeper.
    GameData::single().SpecialFish().shgs = -2;
    Build();
    EXPECT_EQ(GameData::single().SpecialFish().shgs, 0);
    ASSERT_EQ(CreaturesWithId(201).size(), 1u);
    manager->CheckFishs();
    EXPECT_EQ(CreaturesWithId(201).size(), 1u) << "the living gatekeeper heals, no second one";

    GameData::single().SpecialFish().shgs = -5;
    // DestroyImmediate is needed because no frame runs before CheckFishs, which would otherwise
    // still find the old gatekeeper. This time CheckFishs itself must cope with the negative
    // count.
    DestroyImmediate(CreaturesWithId(201)[0]->gameObject());
    manager->CheckFishs();
    EXPECT_EQ(CreaturesWithId(201).size(), 1u);
    EXPECT_TRUE(CreaturesWithId(202).empty());
}

// A downloaded table asks for far too much: twenty kinds of 2147483647 giants. Each kind is held to 200, the sea
// to 3000 creatures with a log line, every creature is drawn at most ten times its size, and the physics steps.
TEST_F(SeaFixture, AHostileTableCannotOverfillTheSeaOrBreakThePhysics) {
    std::string fish = FishHeader();
    for (int id = 101; id <= 120; ++id) {
        std::string row = Row(id, 1, 0, 1, 0, 2000, 7, 1);
        // The search includes the commas around the field, and the + 1 keeps the leading one, so
        // only the size is replaced.
        row.replace(row.find(",1,i,") + 1, 1, "1e20");    // size
        // The count 7 serves as a marker: no earlier field of the row is a lone 7, and ids such as
        // 107 do not match with the commas included.
        row.replace(row.find(",7,"), 3, ",2147483647,");  // maxCount
        fish += row;
    }
    tables["csv/0/FishConfig_0"] = fish;
    LoadArea(0);
    std::vector<std::string> warnings;
    kl::Log::Sink previous = kl::Log::SetSink([&](kl::LogLevel level, std::string_view line) {
        if (level == kl::LogLevel::Warning) warnings.emplace_back(line);
    });
    Build();
    // The sink holds a reference to the local warnings, so the previous one is put back before
    // that vector goes out of scope.
    kl::Log::SetSink(previous);
    std::vector<FishBase*> all = Creatures();
    // Twenty kinds at 200 each would be 4000. The first fifteen, 101 to 115, fill the 3000 places,
    // so 116 is the first to get none, as the warning says.
    EXPECT_EQ(all.size(), 3000u);
    for (FishBase* f : all) ASSERT_LE(f->transform().localScale().x, 10.0f);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "The sea is full at 3000 creatures: 116 gets 0 of its 200"),
              warnings.end());
    engine.StepFixed(30);
    EXPECT_EQ(Creatures().size(), 3000u);
}
