// Each sea's own deck scenery: the abyss's night sky, the dragon sea's pillars and lanterns, and the storm's sky
// flash that answers every lightning bolt and fades out again.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/SeaDecor.h"

using namespace kelpline;

using namespace kl;

namespace {
class SeaDecorTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* root = GameObject::Create("Scene_x");

    // The path is resolved from the scene root, and a slash steps into a child, as in
    // "LanternHinge0/Lantern". A missing object gives null, so a test asserts the result before it
    // reads a colour or size through it.
    SpriteRenderer* Sprite(const char* path) {
        Transform* t = root->transform().Find(path);
        return t ? t->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    }
};
}  // namespace

TEST_F(SeaDecorTest, TheAbyssHasAMoonAndTwinklingStarsAboveTheWater) {
    SeaDecor::AddNightSky(*root);
    engine.StepFixed();
    ASSERT_NE(Sprite("Moon"), nullptr);
    SpriteRenderer* stars = Sprite("Stars0");
    ASSERT_NE(stars, nullptr);
    EXPECT_GT(Sprite("Moon")->transform().position().y, 2.0f) << "the moon sits in the sky, over the waves";
    float first = stars->color.a;
    // The first sample is taken after one frame, so the twinkle has already set the alpha. The
    // comparison is exact: a twinkle that came back to the same alpha after 60 frames would fail
    // here.
    for (int i = 0; i < 60; ++i) engine.StepFixed();
    EXPECT_NE(stars->color.a, first) << "the stars twinkle";
}

TEST_F(SeaDecorTest, TheDragonSeaHasCarvedPillarsWithSwingingLanternsAndLanternsOnTheWater) {
    SeaDecor::AddDragonShore(*root);
    engine.StepFixed();
    for (const char* name : {"Pillar0", "Pillar1", "FloatingLantern0", "LanternHinge0/Lantern"})
        EXPECT_NE(Sprite(name), nullptr) << name;
    Transform* hinge = root->transform().Find("LanternHinge0");
    ASSERT_NE(hinge, nullptr);
    float before = hinge->localRotationZ();
    for (int i = 0; i < 45; ++i) engine.StepFixed();
    EXPECT_NE(hinge->localRotationZ(), before) << "the lantern swings";
    // The pillars stand in the water: their feet are under the surface, their crowns above it.
    for (const char* name : {"Pillar0", "Pillar1"}) {
        SpriteRenderer* p = Sprite(name);
        float y = p->transform().position().y;
        // Half the height either way from the centre gives feet and crown: a pillar centred at y 1
        // and 4 high spans -1 to 3 and passes both checks. This counts on an unscaled sprite
        // centred on its transform.
        EXPECT_LT(y - p->size.y * 0.5f, 0.0f) << name;
        EXPECT_GT(y + p->size.y * 0.5f, 2.5f) << name;
    }
}

TEST_F(SeaDecorTest, TheSkyFlashesWithEachBoltAndFadesOut) {
    GameObject* bolts = GameObject::Create("Lightning", &root->transform());
    GameObject* bolt = GameObject::Create("flash0", &bolts->transform());
    // The bolt is switched off before the flash is attached, so the first frame has no bolt to
    // answer.
    bolt->SetActive(false);
    SeaDecor::AddSkyFlash(*root, *bolts);
    SpriteRenderer* wash = Sprite("SkyFlash");
    ASSERT_NE(wash, nullptr);
    engine.StepFixed();
    EXPECT_FLOAT_EQ(wash->color.a, 0.0f) << "no flash without a bolt";

    bolt->SetActive(true);
    engine.StepFixed();
    EXPECT_GT(wash->color.a, 0.3f) << "the bolt lights the sky";
    // The bolt stays active through these 30 frames, so the alpha must fall to zero although the
    // bolt is still on: the flash answers the switching on, not the active state.
    for (int i = 0; i < 30; ++i) engine.StepFixed();
    EXPECT_FLOAT_EQ(wash->color.a, 0.0f) << "the flash is over after half a second";

    // One whole frame with the bolt off lets the flash notice the gap; without it the second
    // activation could not be told from the first.
    bolt->SetActive(false);
    engine.StepFixed();
    bolt->SetActive(true);
    engine.StepFixed();
    EXPECT_GT(wash->color.a, 0.3f) << "the next bolt flashes again";
}
