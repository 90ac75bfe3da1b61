/*
 * Checks the tween helpers for sprites, texts, images and canvas groups: which field each one
 * changes, and what happens to the tween when its GameObject is killed off or its tweens are ended
 * early. Components are set to known values, tweens are started, and the fields are read back
 * after a fixed number of 1/60 s steps. Tweens::ActiveCount() at the end shows that none is left
 * running.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UITweens.h"

namespace kl::test {
namespace {

using UITweenTest = TweenWorld;

TEST_F(UITweenTest, EachHelperMovesItsOwnFieldHalfwayAndLandsOnTheEnd) {
    GameObject* go = MakeObject("Panel");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* tinted = MakeObject("Tinted")->AddComponent<SpriteRenderer>();
    auto* text = MakeObject("Label")->AddComponent<Text>();
    auto* image = MakeObject("Bar")->AddComponent<UIImage>();
    auto* group = MakeObject("Group")->AddComponent<CanvasGroup>();
    sprite->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    text->color = Color(1, 0, 0, 0);
    image->fillAmount = 0;

    // read is a function rather than a stored value because the same table is checked twice, at
    // the middle and at the end. Rows with equal middle and end guard a channel that the tween
    // must leave alone.
    struct Case {
        const char* label;
        std::function<float()> read;
        float middle, end;
    };
    const Case cases[] = {
        {"sprite fade", [&] { return sprite->color.a; }, 0.5f, 0.0f},
        {"sprite fade keeps red", [&] { return sprite->color.r; }, 0.2f, 0.2f},
        {"sprite tint green", [&] { return tinted->color.g; }, 0.75f, 0.5f},
        {"text fade in", [&] { return text->color.a; }, 0.5f, 1.0f},
        {"text keeps red", [&] { return text->color.r; }, 1.0f, 1.0f},
        {"image fill", [&] { return image->fillAmount; }, 0.5f, 1.0f},
        {"group fade", [&] { return group->alpha; }, 0.6f, 0.2f},
    };
    // All five last 12 frames with linear ease, so after 6 frames each is at the mean of start and
    // end. The group goes from 1 to 0.2 and reads 0.6.
    UITweens::Fade(*sprite, 0.0f, 0.2f).SetEase(Ease::Linear);
    UITweens::Tint(*tinted, Color(1, 0.5f, 1, 1), 0.2f).SetEase(Ease::Linear);
    UITweens::Fade(*text, 1.0f, 0.2f).SetEase(Ease::Linear);
    UITweens::Fill(*image, 1.0f, 0.2f).SetEase(Ease::Linear);
    UITweens::Fade(*group, 0.2f, 0.2f).SetEase(Ease::Linear);

    engine.StepFixed(6);
    for (const auto& c : cases) EXPECT_NEAR(c.read(), c.middle, 1e-4f) << c.label;
    engine.StepFixed(6);
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.read(), c.end) << c.label;
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(UITweenTest, TweensBelongToTheGameObjectAndDieWithIt) {
    GameObject* panel = MakeObject("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* image = panel->AddComponent<UIImage>();
    image->fillAmount = 0;
    // Shared by all three tweens: the first two raise it to 2, and it must stay there once the
    // third loses its object.
    int completions = 0;
    UITweens::Fade(*group, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    UITweens::Fill(*image, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    engine.StepFixed(3);

    // Only 3 of 60 frames have run, so the end values can come only from the completing kill. It
    // finds tweens by GameObject, hence one call ends those of both components and returns 2.
    EXPECT_EQ(Tweens::KillTweensOf(panel, /*complete=*/true), 2);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->fillAmount, 1.0f);
    EXPECT_EQ(completions, 2);

    auto* label = MakeObject("Label")->AddComponent<Text>();
    UITweens::Fade(*label, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    engine.StepFixed(3);
    Destroy(label->gameObject());
    // Two seconds, twice the fade's length, so a surviving tween would have had time to complete.
    engine.StepFixed(120);  // the tween must neither write into the freed text nor complete
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace kl::test
