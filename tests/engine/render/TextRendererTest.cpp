// World labels: drawn centred on their object, as tall as `height` world units at any output size, and moved with
// the object (and its camera) like the sprites around them.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/text/TextRenderer.h"

using namespace kl;
using namespace kl::test;

namespace {
// The bounding box (output pixels) of pixels brighter than the black background.
struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool any() const { return right >= 0; }
    float cx() const { return 0.5f * static_cast<float>(left + right); }
    float cy() const { return 0.5f * static_cast<float>(top + bottom); }
    int height() const { return bottom - top + 1; }
};
Ink InkOf(const Image& img) {
    Ink ink;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.At(x, y)[0] > 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}
}  // namespace

TEST_F(RenderFixture, AWorldLabelIsCentredOnItsObjectAndAsTallAsItsHeight) {
    struct Case {
        Vec2 at;
        float height;
    };
    GameObject* go = GameObject::Create("label");
    auto* label = go->AddComponent<TextRenderer>("250 m", 2.0f);
    for (Case c : {Case{{0, 0}, 2.0f}, Case{{2, -5}, 1.5f}, Case{{-1, 4}, 3.0f}}) {
        SCOPED_TRACE(c.height);
        go->transform().SetPosition({c.at.x, c.at.y, 0});
        label->height = c.height;
        Ink ink = InkOf(Frame());
        ASSERT_TRUE(ink.any()) << "nothing drawn";
        Vec3 centre = camera->WorldToScreen({c.at.x, c.at.y, 0});
        EXPECT_NEAR(ink.cx(), centre.x, 3.0f);
        EXPECT_NEAR(ink.cy(), static_cast<float>(kHeight) - centre.y, 0.3f * c.height * 24);
        // Digits fill most of a line of the font: about 0.5 to 1 height.
        EXPECT_GT(ink.height(), 0.5f * c.height * 24);
        EXPECT_LT(ink.height(), 1.0f * c.height * 24);
    }
    label->SetText("");
    EXPECT_FALSE(InkOf(Frame()).any());
}
