/*
 * Plays the scraping field with queued mouse events and checks what the tiles report to the
 * counting host and what state they are left in. A test makes a knife, sets the durability on the
 * host, builds the model and waits 0.7 s, because contacts in the first 0.6 s do not count. Sweeps
 * from left to right then damage, pop or tear the tiles, depending on the knife's damage and on
 * whether the drag is faster than the knife's speed.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/scale/PlayfieldFixture.h"

using namespace kl;
using namespace kl::test;

namespace {
constexpr float kSlow = 30;  // px per frame: 1800 px/s, under every knife's speed
constexpr float kFast = 60;  // 3600 px/s, over a 2500 px/s knife
}  // namespace

TEST_F(PlayfieldFixture, TheTilemapCountsItsTilesOnceAndVariesTheirColours) {
    MakeKnife(2500, 1);
    ScrapeModels::TilemapLook look;
    look.tile = "sprites/scrape/0/11001/scale";
    look.mask = ScaleMask::Grid(6, 3, 512, 256);
    // Blanks one of the 18 cells, so the count of 17 shows that tiles are counted and not grid
    // cells.
    look.mask.cells[1][2] = '.';
    look.randRotation = true;
    look.mask.tint.assign(3, std::vector<std::optional<Color>>(6, Color{0.5f, 0.5f, 0.5f, 1}));
    GameObject* root = GameObject::Create("model", world->modelParent);
    model = ScrapeModels::BuildTilemapModel(*root, look);
    engine.StepFixed(2);
    // Comparing the whole list also proves that the count was sent once, although two frames have
    // run.
    ASSERT_EQ(host.counts, std::vector<int>{17});
    Tilemap& map = *model->fishScalesTilemap->tilemap;
    bool someTurned = false;
    for (Vec2Int c : map.OccupiedCells()) {
        Color col = map.GetColor(c);
        // The tint is 0.5 in each channel and may vary by 0.2 either way, with a tiny allowance
        // for float error. Alpha must stay at 1.
        for (float v : {col.r, col.g, col.b}) {
            EXPECT_GE(v, 0.3f - 1e-5f);
            EXPECT_LE(v, 0.7f + 1e-5f);
        }
        EXPECT_EQ(col.a, 1.0f);
        Affine2 m = map.GetTransformMatrix(c);
        // Reads the angle back from the cell's matrix. The limit of 60 degrees would also hold if
        // no tile were turned, hence the separate check that at least one was.
        float deg = std::atan2(m.b, m.a) * 180.0f / 3.14159265f;
        EXPECT_LE(std::abs(deg), 60.0f + 1e-3f);
        someTurned |= std::abs(deg) > 1;
    }
    EXPECT_TRUE(someTurned);
    // Each tile object sits on its cell at the cell's size.
    for (auto& h : model->fishScalesTilemap->tileObjects) {
        Vec3 s = h->transform().localScale();
        EXPECT_FLOAT_EQ(s.x, map.cellSize.x);
        EXPECT_FLOAT_EQ(s.y, map.cellSize.y);
    }
}

// Damage 3 is more than durability 2, so one contact is enough. The drag runs at 3600 px/s against
// a limit of 2500 and the tear chance is 1, yet the scales pop and none tears.
TEST_F(PlayfieldFixture, AStrongKnifePopsEveryScaleInOnePassAndNeverTearsOne) {
    MakeKnife(2500, 3);
    host.durability = 2;
    MakeScales(6, 3, 1.0f);  // a tear would be certain if the tiles were at risk
    StepSeconds(0.7f);
    SweepRows(3, kFast);
    EXPECT_EQ(host.popped, 18);
    EXPECT_EQ(host.actioned, 0);
    EXPECT_EQ(model->fishScalesTilemap->tilemap->tileCount(), 0);
    // Popped tiles stay in the list as inactive objects, so they can still be asked for their
    // state.
    for (FishTileItem* t : Tiles()) {
        EXPECT_FALSE(t->GetIsBroken());
        EXPECT_FALSE(t->gameObject()->activeSelf());
    }
    EXPECT_GE(Sounds("PopOff"), 1);
}

// With damage 1 the durability goes from 3 to 2 to 1, and the third pass pops all 18. The tear
// chance of 1 has no effect at 1800 px/s, below the knife's 2500.
TEST_F(PlayfieldFixture, AWeakKnifeNeedsOnePassPerPointOfDurability) {
    MakeKnife(2500, 1);
    host.durability = 3;
    MakeScales(6, 3, 1.0f);
    StepSeconds(0.7f);
    SweepRows(3, kSlow);  // slower than the knife: never torn
    EXPECT_EQ(host.popped, 0);
    for (FishTileItem* t : Tiles()) EXPECT_EQ(t->Durability(), 2);
    SweepRows(3, kSlow);
    EXPECT_EQ(host.popped, 0);
    SweepRows(3, kSlow);
    EXPECT_EQ(host.popped, 18);
    EXPECT_EQ(host.actioned, 0);
    EXPECT_GE(Sounds("scrape_1"), 1);  // the tiles that held said so
}

TEST_F(PlayfieldFixture, DraggingAWeakKnifeTooFastTearsTheScalesItIsAtRiskOn) {
    struct Case {
        float chance;
        int torn;
    };
    for (Case c : {Case{1.0f, 18}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.chance);
        MakeKnife(2500, 1);
        // Replacing the host sets its counters back to zero but also clears its knife pointer. The
        // knife just made is therefore fetched again as the last child of the knife parent.
        host = CountingHost{};
        host.knife =
            world->knifeParent->GetChild(world->knifeParent->childCount() - 1)->gameObject()->GetComponent<KnifeMove>();
        host.knife->config = {};
        host.knife->config.speed = 2500;
        host.knife->config.damage = 1;
        host.durability = 3;
        MakeScales(6, 3, c.chance);
        StepSeconds(0.7f);
        SweepRows(3, kFast);
        int torn = 0;
        for (FishTileItem* t : Tiles()) {
            torn += t->GetIsBroken();
            if (t->GetIsBroken()) {
                Vec2Int cell = t->cell;
                // A torn scale keeps its cell, painted red, but loses its collider, so later
                // sweeps cannot reach it.
                EXPECT_EQ(model->fishScalesTilemap->tilemap->GetColor(cell), Color::Red());
                EXPECT_EQ(t->myCollider, nullptr);
            }
        }
        EXPECT_EQ(torn, c.torn);
        EXPECT_EQ(host.brokenTips, c.torn);
        // Holds for both cases: one pass of damage 1 cannot use up a durability of 3.
        EXPECT_EQ(host.popped, 0);
        if (c.torn) {
            EXPECT_GE(Count("forcevalue"), 1);
        }
        Destroy(model->gameObject());
        Destroy(host.knife->gameObject());
        engine.StepFixed();
        // The tips belong to the fixture and not to the host, so the new host in the next pass
        // would not clear them.
        tips.clear();
    }
}

// Damage 5 against durability 1 would pop every scale in the right direction, so an untouched
// durability and an empty tip list show that the direction alone stops it.
TEST_F(PlayfieldFixture, RightToLeftDoesNothing) {
    MakeKnife(2500, 5);
    MakeScales(6, 3, 0.0f);
    StepSeconds(0.7f);
    SweepRows(3, kSlow, false);
    EXPECT_EQ(host.popped, 0);
    for (FishTileItem* t : Tiles()) EXPECT_EQ(t->Durability(), 1);
    EXPECT_TRUE(tips.empty());
}

TEST_F(PlayfieldFixture, ContactsInTheFirstSixTenthsOfASecondAreIgnored) {
    MakeKnife(2500, 5);
    MakeScales(6, 1, 0.0f);
    // The press lands at about 0.43 s, when the triggers are armed, and the sweep is over before 0.6 s.
    StepSeconds(0.37f);
    // At 200 px per frame with one frame of rest the sweep is short enough to end before 0.6 s,
    // which the next check confirms.
    Sweep(-6, 6, 0, 200, 1);
    EXPECT_LT(Time::time(), 0.6f);
    EXPECT_EQ(host.popped, 0);
    StepSeconds(0.2f);
    // The same row now pops, so the first sweep failed because of its timing and not its path. The
    // drag is over the knife's speed, but the tear chance is 0.
    Sweep(-6, 6, 0, 150);
    EXPECT_EQ(host.popped, 6);
}

TEST_F(PlayfieldFixture, TilesStayAsleepWithoutAnythingToScrape) {
    MakeKnife(2500, 5);
    // An empty durability, as opposed to a number, keeps the colliders of the tiles switched off
    // even after the starting delay.
    host.durability = std::nullopt;
    MakeScales(6, 1, 0.0f);
    StepSeconds(0.7f);
    Sweep(-6, 6, 0, kSlow);
    EXPECT_EQ(host.popped, 0);
    for (FishTileItem* t : Tiles()) EXPECT_FALSE(t->myCollider->enabled());
}

TEST_F(PlayfieldFixture, AWaitingScreenAndAHoveringMouseScrapeNothing) {
    MakeKnife(2500, 5);
    MakeScales(6, 1, 0.0f);
    StepSeconds(0.7f);
    host.waiting = true;
    Sweep(-6, 6, 0, kSlow);
    EXPECT_EQ(host.popped, 0);
    host.waiting = false;
    // 48 steps of 0.25 units lead from -6 to 6, the full width of a sweep.
    for (int i = 0; i <= 48; ++i) {  // the same path without the button down
        Mouse(InputEventType::MouseMove, ScreenOf({-6.0f + 0.25f * static_cast<float>(i), 0}));
        engine.StepFixed();
    }
    EXPECT_EQ(host.popped, 0);
    // The closing sweep pops all six, which proves that the tiles could be scraped and that
    // waiting and hovering were what held them back.
    Sweep(-6, 6, 0, kSlow);
    EXPECT_EQ(host.popped, 6);
}

TEST_F(PlayfieldFixture, OnlyOneScrapingTipASecond) {
    MakeKnife(2500, 1);
    // High enough that two passes of damage 1 pop nothing, so the scales go on giving tips.
    host.durability = 50;
    MakeScales(6, 3, 0.0f);
    StepSeconds(0.7f);
    const float start = Time::time();
    SweepRows(3, kSlow);
    SweepRows(3, kSlow);
    const float seconds = Time::time() - start;
    ASSERT_GT(seconds, 2.0f);
    // Rounding up allows one tip for a second that has just begun: 2.4 s may hold three. The lower
    // bound of two keeps the test from passing with hardly any tips.
    EXPECT_LE(static_cast<float>(tips.size()), std::ceil(seconds));
    EXPECT_GE(tips.size(), 2u);
    for (const std::string& t : tips) EXPECT_TRUE(t == "doitagain" || t == "upgradescraper") << t;
}

TEST_F(PlayfieldFixture, TheKnifeHoldsItsPeakSpeedForAFifthOfASecondAndWhooshesWhenFast) {
    MakeKnife(2500, 1);
    Mouse(InputEventType::MouseMove, {100, 900});
    // 100 frames are about 1.67 s, longer than the 1.5 s between two whooshes.
    engine.StepFixed(100);  // past the whoosh of that first jump and its cooldown
    sounds.clear();
    EXPECT_EQ(host.knife->GetMouseSpeed(), 0);
    Mouse(InputEventType::MouseMove, {400, 900});  // 300 px in 1/60 s: 18000 px/s
    engine.StepFixed();
    EXPECT_NEAR(host.knife->GetMouseSpeed(), 18000, 1);
    EXPECT_EQ(Sounds("knife_1"), 1);
    engine.StepFixed(10);  // resting: the peak holds
    EXPECT_NEAR(host.knife->GetMouseSpeed(), 18000, 1);
    // Thirteen frames after the jump, about 0.22 s, the peak is past its hold of 0.2 s; after ten,
    // about 0.17 s, it still stood.
    engine.StepFixed(3);
    EXPECT_EQ(host.knife->GetMouseSpeed(), 0);
    // Fast again within 1.5 s: no second whoosh; after it, one more.
    Mouse(InputEventType::MouseMove, {700, 900});
    engine.StepFixed();
    EXPECT_EQ(Sounds("knife_1"), 1);
    StepSeconds(1.5f);
    // This jump goes left and still makes a sound, so the whoosh depends on speed and not on
    // direction.
    Mouse(InputEventType::MouseMove, {100, 900});
    engine.StepFixed();
    EXPECT_FALSE(host.knife->IsMovingLeftToRight());
    EXPECT_EQ(Sounds("knife_1"), 2);
}

class UrchinTest : public PlayfieldFixture {
protected:
    // Unlike MakeScales it leaves the tear chance as built, so a test that needs certain tears
    // sets it on the spikes itself.
    void MakeUrchin(int spikes) {
        GameObject* root = GameObject::Create("urchin", world->modelParent);
        model = ScrapeModels::BuildUrchinModel(*root, spikes);
        ScrapeWord::SetLayer(*root);
    }
};

TEST_F(UrchinTest, SpikesLieOnASpiralPointingOutwards) {
    MakeKnife(2500, 1);
    MakeUrchin(40);
    engine.StepFixed(2);
    EXPECT_EQ(host.counts, std::vector<int>{40});
    EXPECT_FALSE(model->thorns->ci->activeSelf());
    std::vector<FishTileItem*> spikes = Tiles();
    ASSERT_EQ(spikes.size(), 40u);
    for (size_t i = 0; i < spikes.size(); ++i) {
        Transform& t = spikes[i]->transform();
        Vec3 p = t.localPosition();
        float dist = std::sqrt(p.x * p.x + p.y * p.y);
        // The distance grows with the square root of the index: spike 10 of 40 lies at 0.2 + 2 ×
        // 0.5 = 1.2. The depth grows by 0.0001 per spike, which gives neighbours distinct depths.
        EXPECT_NEAR(dist, 0.2f + 2.0f * std::sqrt(static_cast<float>(i) / 40.0f), 1e-4f);
        EXPECT_NEAR(p.z, static_cast<float>(i) * 0.0001f - 0.1f, 1e-6f);
        if (dist > 0.01f) {
            Vec2 up = t.up();
            // The dot product of the spike's up axis and the direction from the centre is 1 when
            // it points straight outwards.
            EXPECT_NEAR((up.x * p.x + up.y * p.y) / dist, 1.0f, 1e-3f) << i;
        }
        EXPECT_GE(t.localScale().y, 0.5f);
        EXPECT_LE(t.localScale().y, 1.0f);
    }
}

TEST_F(UrchinTest, ATornSpikeStaysRedAndInPlaceWhileAPoppedOneFalls) {
    MakeKnife(2500, 1);
    host.durability = 1;
    MakeUrchin(12);
    StepSeconds(0.7f);
    std::vector<FishTileItem*> spikes = Tiles();
    // Damage and durability are both 1 here, and the fast sweeps must still tear the spikes
    // instead of popping them.
    for (FishTileItem* s : spikes) s->breakScaleChance = 1.0f;
    for (float y : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) Sweep(-4, 4, y, kFast);
    int torn = 0;
    for (FishTileItem* s : spikes) {
        if (!s->GetIsBroken()) continue;
        ++torn;
        EXPECT_EQ(s->spriteRenderer->color, Color::Red());
        ASSERT_NE(s->myCollider, nullptr);
        // A torn spike keeps its collider, where a torn scale loses it, and gets no rigid body, so
        // it does not fall.
        EXPECT_TRUE(s->myCollider->enabled());
        EXPECT_EQ(s->GetComponent<Rigidbody2D>(), nullptr);
    }
    EXPECT_GT(torn, 6);
    EXPECT_EQ(host.popped, 0);

    // A gentle pass on a fresh crown pops spikes: they fall, half clear, and are gone three seconds later.
    Destroy(model->gameObject());
    engine.StepFixed();
    MakeUrchin(12);
    StepSeconds(0.7f);
    for (float y : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) Sweep(-4, 4, y, kSlow);
    ASSERT_GT(host.popped, 6);
    int falling = 0;
    // The tiles are fetched again because the earlier pointers belong to the destroyed crown.
    for (FishTileItem* s : Tiles())
        if (s->GetComponent<Rigidbody2D>()) {
            ++falling;
            EXPECT_FLOAT_EQ(s->spriteRenderer->color.a, 0.5f);
        }
    // Spikes popped by the first sweeps may already be gone, so the missing ones are added to
    // those still falling. With 10 popped and 3 gone, 9 remain and 7 of them fall: 7 + 3 = 10.
    EXPECT_EQ(falling + (12 - static_cast<int>(Tiles().size())), host.popped);
    StepSeconds(3.1f);
    EXPECT_EQ(static_cast<int>(Tiles().size()), 12 - host.popped);
}
