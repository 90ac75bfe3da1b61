/*
 * Checks the result popup from the bonus arithmetic up to its layout and touch scrolling. A test
 * fills the view's trip, calls Show, steps simulated time until the tiles are listed and OK
 * appears, then reads the tiles and closes the popup. Closing pays the money and reports to the
 * unlock callback, so tests compare the balance before and after it. The layout tests measure
 * elements in canvas space, where y grows upwards, and create a headless device to set the screen
 * size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/result/PopupFixture.h"
#include "src/view/Result/IncomeBonus.h"
#include "src/view/Result/ResultItem.h"
#include "src/view/Result/ResultView.h"
#include "src/view/Result/Stars.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

TEST(IncomeBonusTest, RoundsTheBonusedAmountHalfToEven) {
    struct Case {
        int amount, roleBf, shipBf, expected;
    };
    // The two percentages are added before they are applied: 25 with 4 and 6 gives 25 × 1.10.
    // Exact halves go to the even neighbour, so both 27.5 and 28.5 would become 28. The case of 30
    // guards the float arithmetic: in double precision 31.5 would be a tie and round to 32.
    const Case cases[] = {
        {25, 4, 6, 28},                    // 27.5 → 28
        {75, 10, 0, 82},                   // 82.5 → 82
        {100, 15, 5, 120}, {2, 25, 0, 2},  // 2.5 → 2
        {6, 20, 5, 8},                     // 7.5 → 8
        {30, 5, 0, 31},                    // single precision: 1.05f lies just under 1.05, so 31.4999…
        {0, 50, 50, 0},    {7, 0, 0, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncomeBonus::Apply(c.amount, c.roleBf, c.shipBf), c.expected)
            << c.amount << " +" << c.roleBf << "+" << c.shipBf << "%";
}

namespace {
// Puts a fresh result view on the popup fixture's canvas for each test and counts how often the
// view asks for an unlock check.
class ResultViewTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        view = ResultView::Create(&canvas->transform());
        unlocks = 0;
        view->checkUnlock = [this] { ++unlocks; };
    }
    // Tiles stand in listing order: new fish first, then known catches, then the chests' tile. An
    // index past the end throws instead of reading a stale tile.
    ResultItem* tile(size_t i) const { return view->objs.at(i).Get()->GetComponent<ResultItem>(); }
    // An element's rectangle in canvas space, after a fresh layout.
    Rect CanvasRect(GameObject* go) const {
        // Sizes and positions depend on the layout, so it is brought up to date before the
        // rectangle is read.
        canvas->GetComponent<Canvas>()->UpdateLayout();
        auto* rt = go->GetComponent<RectTransform>();
        Rect r = rt->rect();
        Affine2 m = rt->CanvasMatrix();
        // Two opposite corners are enough because the elements measured here are not rotated.
        // Taking the minimum and the absolute difference keeps width and height positive even if
        // the matrix flips an axis.
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    bool okShown() const { return view->btnOK->gameObject()->activeSelf(); }

    ResultView* view = nullptr;
    int unlocks = 0;
};
}  // namespace

// Covers one new fish kind and one sea food kind with a 4% and a 6% bonus. OK must be hidden right
// after Show and present once both tiles are listed.
TEST_F(ResultViewTest, SeaFoodPaysWithTheSkinBonusAndFishPayNothing) {
    data().Buff().roleBf = 4;
    data().Buff().shipBf = 6;
    int before = data().Money();
    view->trip.maxDepth = 57.9f;
    view->trip.captureFishNew = {{101, 2}};
    view->trip.captureFish = {{102, 3}};
    view->Show();
    EXPECT_FALSE(okShown());
    StepSeconds(0.6f);
    ASSERT_EQ(view->objs.size(), 2u);
    EXPECT_TRUE(okShown());
    // The depth is cut to whole metres, not rounded: 57.9 reads 57.
    EXPECT_EQ(view->tMaxDepth->text(), "Deepest: <color=#F5D62E>57</color> m");

    ResultItem* fish = tile(0);
    EXPECT_TRUE(fish->newTip->activeSelf());
    EXPECT_EQ(fish->tNum->text(), "x2");
    EXPECT_FALSE(fish->coinBadgeShown());
    EXPECT_EQ(fish->star->shown(), 2);

    ResultItem* food = tile(1);
    EXPECT_FALSE(food->newTip->activeSelf());
    EXPECT_TRUE(food->coinBadgeShown());
    EXPECT_EQ(food->moneyLabel->text(), "28");  // one item: 25 × 1.1 = 27.5 → 28
    // The total is kept without the bonus: 3 × 25 = 75. The bonus is applied once to this sum at
    // closing, giving 82.5 and then 82. Adding up the rounded price on the badge would give 3 × 28
    // = 84, so the badge must not be used for the payment.
    EXPECT_EQ(view->totalReward, 75);

    view->ClickClose();
    EXPECT_EQ(data().Money() - before, 82);  // 82.5 → 82
    EXPECT_FALSE(view->content->activeSelf());
    EXPECT_EQ(unlocks, 1);
}

// Tries the three ways of closing, a key, ClickClose and the button itself, and expects a single
// payment of 14 and a single unlock check for one showing.
TEST_F(ResultViewTest, OkPaysOnceWhateverPressesIt) {
    int before = data().Money();
    view->trip.captureFish = {{104, 2}};
    view->Show();
    view->ClickClose();  // the listing has not finished: OK is not there yet
    EXPECT_TRUE(view->content->activeSelf());
    StepSeconds(0.5f);
    // Press and release are sent in separate frames, so the key is up again before the popup is
    // shown a second time.
    Input::QueueEvent({InputEventType::KeyDown, KeyCode::Return, 0, 0, {}});
    engine.StepFixed();
    Input::QueueEvent({InputEventType::KeyUp, KeyCode::Return, 0, 0, {}});
    engine.StepFixed();
    EXPECT_FALSE(view->content->activeSelf());
    view->ClickClose();
    view->btnOK->Click();
    EXPECT_EQ(data().Money() - before, 14);
    EXPECT_EQ(unlocks, 1);

    // The next trip pays again, and Escape closes it too.
    view->Show();
    StepSeconds(0.5f);
    Input::QueueEvent({InputEventType::KeyDown, KeyCode::Escape, 0, 0, {}});
    engine.StepFixed();
    EXPECT_FALSE(view->content->activeSelf());
    // The trip was not reset in between, so the second showing lists the same catch and pays
    // another 14, 28 in all.
    EXPECT_EQ(data().Money() - before, 28);
}

TEST_F(ResultViewTest, EmptyTripShowsTheEmptyPanelAndOkAfterASecond) {
    int before = data().Money();
    view->trip.captureFish = {{102, 1}};
    view->Show();
    StepSeconds(0.5f);
    view->ClickClose();
    // Closing hides the popup but leaves its tiles in place. They are removed by the next Show,
    // which the empty trip below relies on to prove the clean-up.
    ASSERT_EQ(view->objs.size(), 1u);

    view->trip = {};
    view->Show();
    engine.StepFixed();
    EXPECT_TRUE(view->objs.empty()) << "the previous tiles go";
    EXPECT_TRUE(view->panelNo->activeSelf());
    EXPECT_FALSE(view->panelGet->activeSelf());
    // With the single step above, about 0.92 s have passed here, just short of the second OK waits
    // for. The next 0.2 s bring it to about 1.12 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(okShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(okShown());
    int afterFirst = data().Money();
    view->ClickClose();
    EXPECT_EQ(data().Money(), afterFirst);
    // One sea food of 25 from the first trip accounts for the whole gain; closing the empty result
    // added nothing.
    EXPECT_EQ(afterFirst - before, 25);
}

// Runs the same two chests in the first area, where they are dropped from the list, and in the
// second, where they share one tile and bring 12 scales apiece.
TEST_F(ResultViewTest, DragonScaleChestsCountOnlyOutsideTheFirstArea) {
    for (int areaIndex : {0, 1}) {
        SCOPED_TRACE(areaIndex);
        UseArea(areaIndex);
        int cnob = data().LongMen().cnob;
        view->trip = {};
        view->trip.otherItems = {Record(501), Record(501)};
        view->Show();
        StepSeconds(0.6f);
        if (areaIndex == 0) {
            EXPECT_TRUE(view->objs.empty());
            EXPECT_EQ(data().LongMen().cnob, cnob);
        } else {
            ASSERT_EQ(view->objs.size(), 1u);
            EXPECT_EQ(tile(0)->tNum->text(), "x2");
            EXPECT_TRUE(tile(0)->dScaleBadgeShown());
            EXPECT_EQ(tile(0)->dScaleLabel->text(), "24");
            // Unlike the money, the scales are already credited while the popup is still open,
            // before ClickClose.
            EXPECT_EQ(data().LongMen().cnob, cnob + 24);
        }
        EXPECT_TRUE(okShown());
        view->ClickClose();
    }
}

// The board grows with the catch up to what the screen holds, then the list scrolls and follows the newest tile;
// a short last row is centred, and the title and OK never cover the list.
TEST_F(ResultViewTest, BoardFitsTheScreenAndKeepsItsTilesInTheWell) {
    std::vector<int> ids = AddFishKinds(13);
    // Thirteen added kinds and the four standard ones make 17 distinct ids, as many as the largest
    // case needs. Fewer would merge in the catch map and give too few tiles.
    ids.insert(ids.end(), {101, 102, 103, 104});
    struct Case {
        int screenHeight, tiles;
        bool scrolls;
    };
    // The cases sit on both sides of the limit: on the 1920 screen 12 tiles fit and 13 scroll,
    // while the 2340 screen still fits 13.
    const Case cases[] = {{1920, 1, false}, {1920, 4, false},  {1920, 6, false}, {1920, 12, false},
                          {1920, 13, true}, {2340, 13, false}, {2340, 17, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenHeight) + " tall, " + std::to_string(c.tiles) + " tiles");
        // Nothing is drawn with this device; it is there to give the layout its screen size.
        auto device = RenderDevice::CreateHeadless(1080, c.screenHeight);
        view->trip = {};
        for (int i = 0; i < c.tiles; ++i) view->trip.captureFish[ids[static_cast<size_t>(i)]] = 1;
        view->Show();
        StepSeconds(1.0f + 0.1f * static_cast<float>(c.tiles));  // every tile has grown in
        ASSERT_EQ(view->objs.size(), static_cast<size_t>(c.tiles));

        Rect screen{0, 0, 1080, static_cast<float>(c.screenHeight)};
        Rect board = CanvasRect(view->board->gameObject()), well = CanvasRect(view->well->gameObject());
        Rect list = CanvasRect(view->scroll->gameObject());
        EXPECT_TRUE(screen.Contains({board.x, board.y}) && screen.Contains({board.x + board.w, board.y + board.h}));
        // With y growing upwards, the depth text must start above the well's top edge, and OK must
        // end below its bottom edge.
        EXPECT_GE(CanvasRect(view->tMaxDepth->gameObject()).y, well.y + well.h) << "the depth runs into the list";
        Rect ok = CanvasRect(view->btnOK->gameObject());
        EXPECT_LE(ok.y + ok.h, well.y) << "OK covers the list";

        auto* content = view->panelGet->GetComponent<RectTransform>();
        // The list scrolls exactly when its content is taller than the visible part.
        EXPECT_EQ(content->size().y > list.h, c.scrolls);
        for (int i = 0; i < c.tiles; ++i) {
            Rect t = CanvasRect(view->objs[static_cast<size_t>(i)].Get());
            EXPECT_TRUE(t.x >= list.x && t.x + t.w <= list.x + list.w) << "tile " << i << " cut at the side";
            bool inSight = t.y >= list.y - 0.5f && t.y + t.h <= list.y + list.h + 0.5f;
            // In a scrolling list the earlier rows have moved out of view, so only the newest tile
            // has to be visible there. The half unit above absorbs rounding.
            if (!c.scrolls || i == c.tiles - 1) {
                EXPECT_TRUE(inSight) << "tile " << i << " out of sight";
            }
        }
        // Integer division drops the remainder and leaves the index of the last row's first tile.
        // With four columns, for example, 13 tiles would give 12 / 4 * 4 = 12, a row of one.
        int lastRow = (c.tiles - 1) / ResultView::kColumns * ResultView::kColumns;
        float left = CanvasRect(view->objs[static_cast<size_t>(lastRow)].Get()).x;
        Rect last = CanvasRect(view->objs.back().Get());
        // The middle of the row is taken between the first tile's left edge and the last tile's
        // right edge, so it holds for a row of any length.
        EXPECT_NEAR((left + last.x + last.w) * 0.5f, list.x + list.w * 0.5f, 1.0f) << "last row off centre";
        view->ClickClose();
    }
}

// A long catch scrolls under the finger, also when the drag starts on a tile, and rests inside its ends.
TEST_F(ResultViewTest, ALongCatchScrollsBackUpUnderAFingerDrag) {
    auto device = RenderDevice::CreateHeadless(540, 960);  // scale 0.5: pointer pixels are half reference units
    RenderSystem render(engine, *device);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    for (int id : AddFishKinds(13)) view->trip.captureFish[id] = 1;
    view->Show();
    StepSeconds(2.0f);
    auto* content = view->panelGet->GetComponent<RectTransform>();
    float atEnd = content->anchoredPosition().y;
    ASSERT_GT(atEnd, 100.0f) << "the list did not follow its newest tile";

    Rect list = CanvasRect(view->scroll->gameObject());
    Vec2 from = list.Center(), to = from + Vec2{0, -600};  // pull the list down, towards its first row
    // Turns canvas units into pointer pixels: half the size, with y counted from the top. The
    // canvas centre (540, 960) becomes (270, 480).
    auto px = [](Vec2 r) { return Vec2{r.x * 0.5f, (1920 - r.y) * 0.5f}; };
    Input::QueueEvent({InputEventType::MouseButtonDown, KeyCode::None, 0, 0, px(from)});
    engine.StepFixed();
    // The drag is spread over six frames of 100 units, so the list sees a moving finger and not
    // one jump.
    for (int i = 1; i <= 6; ++i) {
        Input::QueueEvent({InputEventType::MouseMove, KeyCode::None, 0, 0, px(Vec2::Lerp(from, to, i / 6.0f))});
        engine.StepFixed();
    }
    Input::QueueEvent({InputEventType::MouseButtonUp, KeyCode::None, 0, 0, px(to)});
    StepSeconds(2.0f);
    float rest = content->anchoredPosition().y;
    // The position falls as the list goes back towards its first row. The drag covers 600 units,
    // and at least 300 of them must remain after two seconds of settling.
    EXPECT_LT(rest, atEnd - 300.0f);
    EXPECT_GE(rest, -0.5f) << "rests past the first row";
    Destroy(cam);
}

// A tile names its catch under the frame and centres the stars it shows (hidden star slots take no room); the
// chests' tile has neither.
TEST_F(ResultViewTest, ATileNamesItsCatchAndCentresItsStars) {
    UseArea(1);
    view->trip.captureFish = {{101, 1}, {102, 2}, {103, 1}};  // 2, 1 and 3 stars
    view->trip.otherItems = {Record(501)};
    view->Show();
    StepSeconds(2.0f);
    ASSERT_EQ(view->objs.size(), 4u);
    // Follows the tile order: 101, 102 and 103, then the chests' tile, which shows no star.
    const int starsOf[] = {2, 1, 3, 0};
    const int ids[] = {101, 102, 103};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        ResultItem* t = tile(i);
        EXPECT_EQ(t->tNum->text(), i == 1 ? "x2" : "x1");
        EXPECT_EQ(t->tName->text(), i < 3 ? Record(ids[i]).FishName() : "");
        if (i < 3) {
            EXPECT_FALSE(t->tName->text().empty());
        }
        ASSERT_EQ(t->star->shown(), starsOf[i]);
        // Without a visible star the bounds below would keep their starting values and the centre
        // would mean nothing.
        if (starsOf[i] == 0) continue;
        Rect frame = CanvasRect(t->icon->transform().parent()->gameObject());
        float lo = 1e9f, hi = -1e9f;
        for (UIImage* s : t->star->stars) {
            // Hidden slots are left out of the bounds; counting them would shift the measured
            // centre away from the stars one can see.
            if (!s->gameObject()->activeSelf()) continue;
            Rect r = CanvasRect(s->gameObject());
            lo = std::min(lo, r.x);
            hi = std::max(hi, r.x + r.w);
        }
        EXPECT_NEAR((lo + hi) * 0.5f, frame.x + frame.w * 0.5f, 0.5f) << "stars off centre";
        Rect name = CanvasRect(t->tName->gameObject()), stars = CanvasRect(t->star->gameObject());
        // From top to bottom the order is frame, name, stars, so each upper edge is compared with
        // the lower edge of what stands above it.
        EXPECT_LE(name.y + name.h, frame.y + 0.5f) << "the name covers the frame";
        EXPECT_LE(stars.y + stars.h, name.y + 0.5f) << "the stars run into the name";
    }
}
