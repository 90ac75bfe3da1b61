/*
 * Checks how the bag popup turns the saved catch into two columns of entries. The tests write fish
 * or meat straight into the save data and call Show, which rebuilds the columns, the title and the
 * empty message from that data. Table records decide an entry's place and height: type 1 goes left
 * and type 3 goes right. The later tests cover the scroll position and closing by key.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/result/PopupFixture.h"
#include "src/view/Inventory/InventoryItem.h"
#include "src/view/Inventory/InventoryView.h"
#include "src/view/ViewStack.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
class InventoryViewTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        view = InventoryView::Create(&canvas->transform());
    }
    static std::string Label(const Handle<GameObject>& h) {
        // The columns hold handles to game objects, so the label is reached through the entry's
        // InventoryItem component.
        return h.Get()->GetComponent<InventoryItem>()->countLabel->text();
    }
    static float Height(const Handle<GameObject>& h) { return h.Get()->GetComponent<RectTransform>()->size().y; }
    InventoryView* view = nullptr;
};
}  // namespace

TEST_F(InventoryViewTest, FishEntriesAreCountedByKindAndSizedBySize) {
    // Equal ids merge into one entry, and the columns keep the order of first appearance: 101
    // (twice) and 103 on the left, 102 (three times) on the right.
    data().dataMap.unscaledFishes = {{101, 0}, {103, 0}, {101, 0}, {102, 0}, {102, 0}, {102, 0}};
    view->Show(InventoryType::Fish);
    EXPECT_EQ(view->titleLabel->text(), "Fish");
    ASSERT_EQ(view->leftObjs.size(), 2u);
    ASSERT_EQ(view->rightObjs.size(), 1u);
    EXPECT_EQ(Label(view->leftObjs[0]), "x2");
    EXPECT_FLOAT_EQ(Height(view->leftObjs[0]), 400);  // size 3 → 480, clamped
    EXPECT_EQ(Label(view->leftObjs[1]), "x1");
    EXPECT_FLOAT_EQ(Height(view->leftObjs[1]), 100);  // size 0.5 → 80, raised
    EXPECT_EQ(Label(view->rightObjs[0]), "x3");
    // Height is 160 per unit of size between the two limits, so 1.5 gives 240 unclamped.
    EXPECT_FLOAT_EQ(InventoryView::EntryHeight(1.5f), 240);
}

TEST_F(InventoryViewTest, MeatListsEveryPieceAndReopeningRebuilds) {
    // Opening the fish list first leaves an entry behind, which the meat list must drop; otherwise
    // the left column would hold three.
    data().dataMap.unscaledFishes = {{101, 0}};
    view->Show(InventoryType::Fish);
    data().dataMap.scaledFishes = {{101, 12}, {104, 5}, {103, 30}};
    view->Show(InventoryType::Food);
    engine.StepFixed();
    EXPECT_EQ(view->titleLabel->text(), "Fish meat") << "its own title, not the catch's sea food";
    ASSERT_EQ(view->leftObjs.size(), 2u);
    ASSERT_EQ(view->rightObjs.size(), 1u);
    // Meat shows the piece's own value, not a count of equal ids, and 101 and 103 stay left while
    // 104 goes right.
    EXPECT_EQ(Label(view->leftObjs[0]), "12");
    EXPECT_EQ(Label(view->leftObjs[1]), "30");
    EXPECT_EQ(Label(view->rightObjs[0]), "5");
}

// An empty list says what is missing instead of showing a bare well; the next opening with a catch hides it.
TEST_F(InventoryViewTest, AnEmptyListSaysSoUntilTheBagHoldsSomething) {
    view->Show(InventoryType::Fish);
    ASSERT_TRUE(view->emptyLabel->gameObject()->activeInHierarchy());
    // Kept as a copy, because the next Show writes new text into the same label.
    const std::string noFish = view->emptyLabel->text();
    EXPECT_FALSE(noFish.empty());
    view->Show(InventoryType::Food);
    EXPECT_TRUE(view->emptyLabel->gameObject()->activeInHierarchy());
    EXPECT_NE(view->emptyLabel->text(), noFish) << "the meat list speaks of meat";

    data().dataMap.unscaledFishes = {{101, 0}};
    view->Show(InventoryType::Fish);
    EXPECT_FALSE(view->emptyLabel->gameObject()->activeInHierarchy());
}

// A bag fuller than the well scrolls: the list covers its longer column and opens at its top.
TEST_F(InventoryViewTest, AFullBagScrollsFromItsTop) {
    // The added kinds 201 to 213 are all type 1 and of size 1, so they fill the left column with
    // 13 entries 160 high: 2080 before any spacing, more than the well holds.
    for (int id : AddFishKinds(13)) data().dataMap.unscaledFishes.push_back({id, 0});
    view->Show(InventoryType::Fish);
    ASSERT_EQ(view->leftObjs.size(), 13u);
    // Reached by walking up from an entry: its parent is the scrolled list, and the list's parent
    // is the viewport.
    auto* list = view->leftObjs.back().Get()->transform().parent()->gameObject()->GetComponent<RectTransform>();
    auto* viewport = list->parentRect();
    const RectTransform* last = view->leftObjs.back().Get()->GetComponent<RectTransform>();
    // Positions run downwards as negative y, so an entry at -1920 with height 160 ends at 1920 +
    // 160 = 2080.
    float lastBottom = -last->anchoredPosition().y + last->size().y;
    EXPECT_GE(list->size().y, lastBottom) << "the last entries lie beyond the list's end";
    EXPECT_GT(list->size().y, viewport->size().y);
    EXPECT_FLOAT_EQ(list->anchoredPosition().y, 0);

    data().dataMap.unscaledFishes = {{101, 0}};  // reopening with a short bag shows it from the top again
    // Stands in for a player's scrolling. The same list pointer is read after Show, which relies
    // on the list itself surviving while its entries are rebuilt.
    list->SetAnchoredPosition({0, 500});
    view->Show(InventoryType::Fish);
    EXPECT_FLOAT_EQ(list->anchoredPosition().y, 0);
}

// Escape (or Enter) closes the bag list through its close button, and the key reaches nothing behind it.
TEST_F(InventoryViewTest, EscapeOrEnterCloseTheListAndTheDeckStaysBlockedThatFrame) {
    // Both keys run on one view, so the second pass also shows that the popup opens again after
    // being closed.
    for (KeyCode key : {KeyCode::Escape, KeyCode::Return}) {
        view->Show(InventoryType::Fish);
        engine.StepFixed();
        ASSERT_TRUE(ViewStack::BlocksDeck());
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        EXPECT_TRUE(ViewStack::BlocksDeck()) << "open while it shrinks";
        // The release is queued before the wait, so the key is up again when the next pass begins.
        Input::QueueEvent({InputEventType::KeyUp, key});
        // Half a second covers the shrinking; the deck is free again once the content is inactive.
        StepSeconds(0.5f);
        EXPECT_FALSE(view->content->activeSelf()) << KeyCodeName(key);
        EXPECT_FALSE(ViewStack::BlocksDeck());
    }
}
