#include <vector>

#include "UIFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace kl;

namespace {
class DropdownTest : public UIFixture {
protected:
    // A dropdown 600 × 120 centred at (540, y) with `count` options "0", "1", …
    Dropdown* Make(float y, int count) {
        GameObject* go = CreateUIObject("dropdown", &canvas->transform(), {0, 0}, {540, y}, {600, 120});
        go->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        AddImage(go, Sprite());
        auto* d = go->AddComponent<Dropdown>();
        std::vector<Dropdown::OptionData> options;
        for (int i = 0; i < count; ++i) options.push_back({std::to_string(i), Sprite(), Color::White()});
        d->AddOptions(options);
        d->AddListener([this](int v) { picked.push_back(v); });
        engine.StepFixed();
        return d;
    }
    std::vector<int> picked;
};
}  // namespace

TEST_F(DropdownTest, TapOpensTheListAndPickingARowSetsTheValueAndCloses) {
    Dropdown* d = Make(1200, 3);
    Tap({540, 1200});
    ASSERT_TRUE(d->isShown());
    engine.StepFixed();  // the list is drawn, so it takes taps
    // Rows of 110 hang below the dropdown's bottom edge (1140): row 2 is centred at 1140 - 275.
    Tap({540, 1140 - 275});
    EXPECT_FALSE(d->isShown());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(picked, std::vector<int>{2});
    engine.StepFixed();
    Tap({540, 1140 - 55});  // the list is gone: the tap reaches nothing
    EXPECT_EQ(d->value(), 2);
    Tap({540, 1200});
    EXPECT_TRUE(d->isShown());  // left open: the scene is torn down with the list up
}

TEST_F(DropdownTest, ATapOutsideClosesWithoutAChangeAndReachesNothingBelow) {
    int below = 0;
    AddButton(CreateUIObject("below", &canvas->transform(), {0.5f, 0.5f}, {0, -700}, {400, 200}), Sprite(),
              [&] { ++below; });
    Dropdown* d = Make(1200, 3);
    Tap({540, 1200});
    engine.StepFixed();
    Tap({540, 260});  // over the button, but the blocker is on top
    EXPECT_FALSE(d->isShown());
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(picked.empty());
    engine.StepFixed();
    Tap({540, 260});
    EXPECT_EQ(below, 1);
}

TEST_F(DropdownTest, ALongListScrollsAndOpensAboveWhenThereIsNoRoomBelow) {
    Dropdown* d = Make(300, 20);
    d->SetValueWithoutNotify(15);
    Tap({540, 300});
    ASSERT_TRUE(d->isShown());
    auto* list = d->listObject()->GetComponent<RectTransform>();
    engine.StepFixed();
    Rect r = list->rect();
    Vec2 bottom = list->CanvasMatrix().Apply({r.x, r.y});
    EXPECT_NEAR(bottom.y, 360, 0.5f);  // on top of the dropdown
    EXPECT_NEAR(r.h, d->maxListHeight, 0.5f);
    auto* scroll = d->listObject()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->content->anchoredPosition().y, 0);  // scrolled towards the chosen row
    // The chosen row (15) is in view: its centre lies inside the list.
    GameObject* row = scroll->content->gameObject()->transform().ownedChildren()[15].get();
    Vec2 c = row->GetComponent<RectTransform>()->CanvasMatrix().Apply({0, 0});
    EXPECT_TRUE(list->ContainsCanvasPoint(c));
    Tap(c);
    EXPECT_EQ(d->value(), 15);
    EXPECT_TRUE(picked.empty());  // the same value: no change to tell
    EXPECT_FALSE(d->isShown());
}
