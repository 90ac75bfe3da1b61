// Debris markers bunched at one edge of the view show one distance, the nearest, instead of printing over each
// other; a label comes back once its marker is clear of the others.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "src/game/MarkerDeclutter.h"

using namespace kelpline;
using namespace kl;

namespace {
TextRenderer* Marker(GameObject& parent, const std::string& text, Vec2 at) {
    GameObject* marker = GameObject::Create("arrow", &parent.transform());
    marker->transform().SetLocalPosition({at.x, at.y, 0});
    GameObject* label = GameObject::Create("distance", &marker->transform());
    return label->AddComponent<TextRenderer>(text, 0.5f);
}
}  // namespace

TEST(MarkerDeclutterTest, OverlappingLabelsShowOnlyTheNearestDebris) {
    Engine engine;
    GameObject* parent = GameObject::Create("Effects");
    parent->AddComponent<MarkerDeclutter>();
    TextRenderer* far = Marker(*parent, "120m", {0, -6});
    TextRenderer* near = Marker(*parent, "90m", {1, -5.8f});
    TextRenderer* apart = Marker(*parent, "300m", {4, -6});
    TextRenderer* close = Marker(*parent, "", {0.5f, -6});  // under 15 m: no label, and it hides nothing
    engine.StepFixed();
    EXPECT_TRUE(near->enabled());
    EXPECT_FALSE(far->enabled());
    EXPECT_TRUE(apart->enabled());
    EXPECT_TRUE(close->enabled());

    far->transform().parent()->SetLocalPosition({-3, -6, 0});
    engine.StepFixed();
    EXPECT_TRUE(far->enabled());
    EXPECT_TRUE(near->enabled());
}
