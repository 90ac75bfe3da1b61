/*
 * Drives the hub screen over a working fishing bench and checks what the player sees and can do.
 * Tests change the station, click, tap keys or queue raw input, step the engine, then read back
 * the view's widgets, the trip's status and logic, or the collected tips. Control runs from the
 * hub's action button into the trip and returns through the logic's signals, which switch panels
 * and fill the read-outs. Queued input and animations need engine steps before a check, and
 * measured rectangles need a fresh canvas layout. Tests of translated texts set the language and
 * data source before they initialise the texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "src/main/HubFixture.h"
#include "src/modules/localization/LocalInit.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Main/HoldButton.h"

using namespace kelpline;

using namespace kl;
using namespace kl::test;

namespace {
HoldButton* Hold(UIImage* arrow) { return arrow->gameObject()->GetComponent<HoldButton>(); }
// An element's rectangle in canvas space (as of the last layout).
Rect CanvasRect(RectTransform* rt) {
    Rect r = rt->rect();
    Affine2 m = rt->CanvasMatrix();
    // Two opposite corners are enough as long as the matrix only moves, scales or mirrors. A
    // mirrored element swaps its corners, so the minimum and the absolute difference keep the
    // origin at the lower left and the size positive.
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
}  // namespace

TEST_F(HubFixture, ActionButtonFollowsTheStationAndTheCustomer) {
    struct Case {
        Station station;
        bool needHelp;
        int actionIndex;
        const char* icon;
        const char* caption;
        bool feedWithAd;
        float scale;
    };
    // The order matters, because each row runs on the view as the row before left it. The last row
    // expects the icon and caption of the Help row just above it.
    const Case cases[] = {
        {Station::Rod, false, 1, "Image/rod/yugan_1", "Fish", false, 1},
        {Station::Bench, false, 2, "Image/knife/dao_1", "Scrape", false, 1},
        {Station::FeedingSpot, false, 3, "ui/icons/meat", "Feed", true, 1},
        {Station::FeedingSpot, true, 4, "sprites/scrape/barnacle", "Help", false, 1},
        {Station::None, false, 0, "sprites/scrape/barnacle", "Help", false,
         0},  // leaving keeps the last look, hides the button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.station));
        status->needHelp = c.needHelp;
        view->RefreshActionUI(c.station);
        // The button's scale is animated, so these 18 steps let it arrive at 0 or 1 before it is
        // compared.
        StepSeconds(0.3f);
        EXPECT_EQ(view->actionIndex, c.actionIndex);
        EXPECT_EQ(view->actionIcon->sprite.path(), c.icon);
        EXPECT_EQ(view->tAction->text(), c.caption);
        EXPECT_EQ(view->feedWithAd->activeSelf(), c.feedWithAd);
        EXPECT_FLOAT_EQ(ActionScale(), c.scale);
    }
}

TEST_F(HubFixture, ActionCaptionIsLocalisedAndFollowsALanguageChange) {
    // gofish: "Fish" / "钓鱼"; scrape: "Scrape" / "刮鳞" (texts in base64, as the language file keeps them).
    auto* texts = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    // Both the language and the data source have to be in place before Init, which works from
    // them.
    texts->deviceLanguage = [] { return SystemLanguage::English; };
    texts->dataSource = [] {
        return std::optional<std::string>(
            "key,English,ChineseSimplified\ngofish,RmlzaA==,6ZKT6bG8\n"
            "scrape,U2NyYXBl,5Yiu6bOe\n");
    };
    texts->Init({});
    MainView* hub = MainViewBuilder::Create(&canvas->transform());  // a hub that starts with the texts ready
    engine.StepFixed();
    hub->RefreshActionUI(Station::Bench);
    EXPECT_EQ(hub->tAction->text(), "Scrape");
    texts->language = SystemLanguage::ChineseSimplified;
    // Setting the language field is not enough; Refresh passes the change on. The station isn't
    // refreshed in between, so the caption must change on its own.
    texts->Refresh();
    EXPECT_EQ(hub->tAction->text(), "刮鳞") << "the caption stayed in the old language";
    EXPECT_TRUE(hub->tAction->style.chinese);
    // A caption chosen after the change must also come out in the new language, not just the one
    // already on show.
    hub->RefreshActionUI(Station::Rod);
    EXPECT_EQ(hub->tAction->text(), "钓鱼");
    Destroy(hub->gameObject());
    engine.StepFixed();
    texts->Refresh();  // a destroyed hub hears nothing
}

// The locked missions and aquarium buttons say at what depth they open, in the player's language; the table's
// text about unlocking a sea does not belong to them.
TEST_F(HubFixture, ALockedButtonTellsTheDepthThatOpensIt) {
    // depthunlock: "Unlocks at {0} m" / "到达{0}米解锁"; mapcandition: the sea's text.
    auto* texts = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    texts->deviceLanguage = [] { return SystemLanguage::English; };
    texts->dataSource = [] {
        return std::optional<std::string>(
            "key,English,ChineseSimplified\ndepthunlock,VW5sb2NrcyBhdCB7MH0gbQ==,5Yiw6L6+ezB957Gz6Kej6ZSB\n"
            "mapcandition,UmVhY2ggdGhlIHJlcXVpcmVkIGRlcHRoIHRvIHVubG9jayB0aGlzIHNlYQ==,"
            "6L6+5Yiw5oyH5a6a5rex5bqm5ZCO6Kej6ZSB6K+l5rW35Z+f\n");
    };
    texts->Init({});
    view->ClickLocked(400);
    texts->language = SystemLanguage::ChineseSimplified;
    texts->Refresh();
    view->ClickLocked(600);
    // Whole sentences are compared, so both the wrong table text and a depth missing from the {0}
    // place would fail. The second tip also shows that the text is looked up at the click, in the
    // language of that moment.
    EXPECT_EQ(tips, (std::vector<std::string>{"Unlocks at 400 m", "到达600米解锁"}));
}

// The stop button's caption is written once, beside its icon (a second, centred copy used to run across the icon);
// no other hub button repeats its caption either.
TEST_F(HubFixture, EveryButtonWritesItsCaptionOnce) {
    // reelin: "Reel in".
    auto* texts = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    texts->deviceLanguage = [] { return SystemLanguage::English; };
    texts->dataSource = [] {
        return std::optional<std::string>("key,English,ChineseSimplified\nreelin,UmVlbCBpbg==,5pS257q/\n");
    };
    texts->Init({});
    MainView* hub = MainViewBuilder::Create(&canvas->transform());
    hub->Show();
    hub->GoFishing(true);  // the trip panel, where the stop button is
    engine.StepFixed();
    auto captions = [](kl::Button* button) {
        std::vector<std::string> found;
        for (Text* t : button->gameObject()->GetComponentsInChildren<Text>(true))
            if (!t->text().empty()) found.push_back(t->text());
        // Sorting puts equal captions side by side, which the search for neighbours below relies
        // on: "A", "B", "A" would pass unsorted.
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(captions(hub->btnStop), (std::vector<std::string>{"Reel in"}));
    for (kl::Button* button : hub->gameObject()->GetComponentsInChildren<kl::Button>(true)) {
        std::vector<std::string> found = captions(button);
        // A button without any caption passes too, as the search through an empty list returns its
        // end.
        EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end())
            << button->gameObject()->name << " writes a caption twice";
    }
    Destroy(hub->gameObject());
    engine.StepFixed();
}

TEST_F(HubFixture, ANewCustomerRemakesTheFeedOrHelpChoiceWithoutLeaving) {
    int feeds = 0, helps = 0;
    view->clickFeed = [&] { ++feeds; };
    view->clickHelp = [&] { ++helps; };
    view->RefreshActionUI(Station::FeedingSpot);
    view->ClickGoFishing();
    status->needHelp = true;
    // The station stays the same and only the customer's need has changed, so the choice is made
    // again in place: action 3 becomes 4 and the next click goes to help.
    view->JustSetFeedIcon();
    EXPECT_EQ(view->actionIndex, 4);
    EXPECT_FALSE(view->feedWithAd->activeSelf());
    view->ClickGoFishing();
    EXPECT_EQ(feeds, 1);
    EXPECT_EQ(helps, 1);
    // Away from the feeding spot a new customer changes nothing.
    view->RefreshActionUI(Station::Rod);
    status->needHelp = false;
    view->JustSetFeedIcon();
    // The station is still the rod, so the action stays 1; switching to feeding here would put the
    // wrong action under the button.
    EXPECT_EQ(view->actionIndex, 1);
}

TEST_F(HubFixture, ScrapingStationRefusesAnEmptyBagOrAFullMeatStore) {
    struct Case {
        int fish, meat;
        const char* tipPart;  // nothing: the scraping screen opens
    };
    // The store holds 10 pieces. With 9 there is still room for one, so the last row must open the
    // screen, while 10 is refused even with fish in the bag.
    const Case cases[] = {{0, 0, "No fish"}, {2, 10, "meat store is full"}, {2, 9, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fish * 100 + c.meat);
        // The player's data carries over between rows, so both stores are emptied before they are
        // filled to the row's numbers.
        data().ClearFish();
        data().ClearMeat();
        for (int i = 0; i < c.fish; ++i) data().AddFish(101, false);
        for (int i = 0; i < c.meat; ++i) data().AddMeat(101, 5);
        tips.clear();
        int opened = 0;
        view->openScrape = [&] { ++opened; };
        // Opening the scraping screen hides the hub, so it is shown again to give every row the
        // same start.
        view->Show();
        view->RefreshActionUI(Station::Bench);
        // Despite its name, this is the click of the one action button, and the station set before
        // it decides what happens.
        view->ClickGoFishing();
        if (c.tipPart) {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_NE(tips[0].find(c.tipPart), std::string::npos) << tips[0];
            EXPECT_EQ(opened, 0);
            EXPECT_TRUE(view->IsShow());
        } else {
            EXPECT_EQ(opened, 1);
            EXPECT_FALSE(view->IsShow());
        }
    }
}

TEST_F(HubFixture, SpaceCastsAtTheRodAndStopsTheTrip) {
    TapKey(KeyCode::Space);  // no station: nothing happens
    EXPECT_FALSE(status->isFishing);
    view->RefreshActionUI(Station::Rod);
    StepSeconds(0.3f);
    TapKey(KeyCode::Space);
    ASSERT_TRUE(status->isFishing);
    // A cast costs one bait, here from 5 down to 4. The second Space below must leave it at 4,
    // which tells a stop from another cast.
    EXPECT_EQ(data().Bait(), 4);
    EXPECT_TRUE(view->fishPanel->activeSelf());
    EXPECT_FALSE(view->mainPanel->activeSelf());
    StepSeconds(0.5f);
    TapKey(KeyCode::Space);  // during a trip Space is the stop button
    EXPECT_TRUE(status->isTakeBack);
    EXPECT_EQ(data().Bait(), 4);
    RunUntilTripEnds(600);
    EXPECT_FALSE(status->isFishing);
    EXPECT_TRUE(view->mainPanel->activeSelf());
    EXPECT_FALSE(view->fishPanel->activeSelf());
    // Enter works as well on deck; a tap while a trip runs never casts a second hook.
    TapKey(KeyCode::Return);
    ASSERT_TRUE(status->isFishing);
    // Calls the click directly, past any key handling, so the refusal must come from the click
    // itself. Two casts have taken the bait from 5 to 3, and a third would leave 2.
    view->ClickGoFishing();
    EXPECT_EQ(data().Bait(), 3);
}

TEST_F(HubFixture, EnterThatClosesTheDialogDoesNotAlsoCast) {
    Tips* overlay = Tips::Create();
    ASSERT_NE(overlay, nullptr);
    engine.StepFixed();
    view->RefreshActionUI(Station::Rod);
    StepSeconds(0.3f);
    int oks = 0;
    overlay->ShowDialog(
        "m", [&] { ++oks; }, nullptr, "", "", "", false);
    engine.StepFixed();
    // The dialog and the hub can both see the same key press. With the rod ready, a hub that
    // ignored the dialog would cast here and spend a bait.
    TapKey(KeyCode::Return);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(status->isFishing);
    EXPECT_EQ(data().Bait(), 5);
    // Only the press that closed the dialog is used up. The next one must reach the hub, or the
    // keyboard would stay dead after any dialog.
    TapKey(KeyCode::Return);
    EXPECT_TRUE(status->isFishing);
    Destroy(overlay->gameObject());
}

TEST_F(HubFixture, HeldArrowsSteerTheHookAndShowThePress) {
    view->RefreshActionUI(Station::Rod);
    view->ClickGoFishing();
    engine.StepFixed();
    ASSERT_TRUE(status->isFishing);
    Hold(view->leftArrow)->Press(true);
    // The direction is -1 for left, 1 for right and 0 when no arrow is held.
    EXPECT_EQ(logic->direction, -1);
    EXPECT_FLOAT_EQ(view->leftArrow->color.a, 0.5f);
    EXPECT_FLOAT_EQ(view->leftArrow->transform().localScale().x, 0.8f);
    StepSeconds(0.5f);
    // Half a second of holding has turned the hook close to -100 degrees; the tolerance leaves
    // room for the last steps of the turn.
    EXPECT_NEAR(hook()->transform().localRotationZ(), -100.0f, 5.0f);
    PointerEventData up;
    // The release goes through the pointer event, as a lifted finger would, instead of a direct
    // Press(false). It must undo the direction, the fading and the shrinking together.
    Hold(view->leftArrow)->OnPointerUp(up);
    EXPECT_EQ(logic->direction, 0);
    EXPECT_FLOAT_EQ(view->leftArrow->color.a, 1.0f);
    EXPECT_FLOAT_EQ(view->leftArrow->transform().localScale().x, 1.0f);

    // An arrow hidden while held (sinker hint, end of trip) lets go of the steering.
    Hold(view->rightArrow)->Press(true);
    EXPECT_EQ(logic->direction, 1);
    // No release event follows, so hiding the arrow has to clear the direction, the held flag and
    // the scale by itself. Otherwise the hook would go on turning right with nobody pressing.
    view->ShowSinkerTip(true);
    EXPECT_EQ(logic->direction, 0);
    EXPECT_FALSE(Hold(view->rightArrow)->held());
    EXPECT_FLOAT_EQ(view->rightArrow->transform().localScale().x, 1.0f);
}

TEST_F(HubFixture, ReadOutsFollowTheDescent) {
    view->RefreshActionUI(Station::Rod);
    view->ClickGoFishing();
    StepSeconds(1.0f);
    ASSERT_TRUE(status->isFishing);
    // The length is cut to whole metres, not rounded, so 7.9 reads as 7.
    EXPECT_EQ(view->tDepth->text(), Format("{0}/1000 m", static_cast<int>(logic->lineLength)));
    // Guards the check above: if the line hadn't moved, a read-out stuck at 0 would match as well.
    EXPECT_GT(static_cast<int>(logic->lineLength), 0);
    EXPECT_EQ(view->tMaxFish->text(), "0/3");
    // The gauge takes the depth in whole metres and is full at 1500.
    EXPECT_NEAR(view->rightSlider->value(), static_cast<int>(logic->currentDepth) / 1500.0f, 1e-4f);
}

TEST_F(HubFixture, SinkerDescentShowsItsHintInsteadOfTheArrows) {
    // A best depth of 60 m is past the 50 m that unlock the sinker, so the next cast begins with a
    // sinker descent.
    data().SetMaxDepth(60);  // beyond the sinker's unlock depth
    view->RefreshActionUI(Station::Rod);
    view->ClickGoFishing();
    StepSeconds(0.5f);
    ASSERT_TRUE(logic->isSinkerDeep);
    EXPECT_TRUE(view->sinkerTip->activeInHierarchy());
    EXPECT_FALSE(view->leftAction->activeSelf());
    EXPECT_FALSE(view->moveTip->activeSelf());
    EXPECT_EQ(view->tSinkerTip->text(), Format("{0} m", static_cast<int>(logic->currentDepth)));
    StepSeconds(2.0f);  // 16 units/s reaches 20 m in under a second
    ASSERT_FALSE(logic->isSinkerDeep);
    EXPECT_FALSE(view->sinkerTip->activeSelf());
    EXPECT_TRUE(view->leftAction->activeSelf());
    // The read-out has to end on the target itself and not on a value from the step before the
    // sinker let go.
    EXPECT_EQ(view->tSinker->text(), "20/20 m");
}

TEST_F(HubFixture, DepthGaugeAndBandMarks) {
    struct Case {
        int depth;
        float value;
        float alphas[3];
    };
    // 499 and 500 sit on either side of the first mark, which lights at its exact depth. 3000
    // would give 2 and is held at 1, and -20 is held at 0. As the rows share one view, the last
    // one also checks that lit marks go dim again.
    const Case cases[] = {{0, 0, {0.5f, 0.5f, 0.5f}},
                          {499, 499 / 1500.0f, {0.5f, 0.5f, 0.5f}},
                          {500, 500 / 1500.0f, {1, 0.5f, 0.5f}},
                          {1000, 1000 / 1500.0f, {1, 1, 0.5f}},
                          {3000, 1, {1, 1, 1}},
                          {-20, 0, {0.5f, 0.5f, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        view->RefreshRightDeep(c.depth);
        EXPECT_FLOAT_EQ(view->rightSlider->value(), c.value);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(view->rightGroups[static_cast<size_t>(i)]->alpha, c.alphas[i]);
    }
}

// The gauge's marks sit where its fill ends at their depth, so "reached" lights up as the fill passes the mark.
TEST_F(HubFixture, BandMarksSitWhereTheFillEndsAtTheirDepth) {
    view->GoFishing(true);
    auto* gauge = view->rightSlider->gameObject();
    std::vector<RectTransform*> ticks;
    // Only direct children named "Tick" are taken, in child order. That order has to match
    // kBandDepths and rightGroups, as the loop below pairs all three by index.
    for (int i = 0; i < gauge->transform().childCount(); ++i)
        if (GameObject* child = gauge->transform().GetChild(i)->gameObject(); child->name == "Tick")
            ticks.push_back(child->GetComponent<RectTransform>());
    ASSERT_EQ(ticks.size(), 3u);
    auto* fill = view->rightSlider->fill;
    for (size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(MainView::kBandDepths[i]);
        view->RefreshRightDeep(MainView::kBandDepths[i]);
        // The rectangles come from the last layout, so it is brought up to date before anything is
        // measured.
        canvas->GetComponent<Canvas>()->UpdateLayout();
        Rect area = CanvasRect(fill->gameObject()->GetComponent<RectTransform>());
        // Canvas y grows upwards and area.y is the bottom edge. At 500 m the fill is a third, so
        // in a gauge 900 units high it ends 600 above the bottom.
        float fillEnd = area.y + area.h * (1 - fill->fillAmount);  // filled from the top
        EXPECT_NEAR(CanvasRect(ticks[i]).Center().y, fillEnd, 1.0f);
        EXPECT_TRUE(view->rightGroups[i]->alpha == 1.0f);
    }
}

// A tall phone moves the deck's top and bottom rows in from the edges (notch, home bar), on the deck and during
// a trip; at 16:9 they sit at the plain margins.
TEST_F(HubFixture, TallScreensKeepTheTopAndBottomRowsClearOfTheEdges) {
    struct Case {
        int height;
        float extraTop, extraBottom;  // at least this much beyond the margins
        bool exact;
    };
    // At 1920 the rows must sit exactly on the margins. At 2340 only a lower bound is set, so the
    // extra distance may grow without breaking the test.
    for (const Case& c : {Case{1920, 0, 0, true}, Case{2340, 80, 40, false}}) {
        SCOPED_TRACE(c.height);
        // The device sets the screen size that the layout works with, so it has to exist for the
        // whole pass.
        auto device = RenderDevice::CreateHeadless(1080, c.height);
        for (bool trip : {false, true}) {
            view->GoFishing(trip);
            engine.StepFixed();
            canvas->GetComponent<Canvas>()->UpdateLayout();
            GameObject* panel = trip ? view->fishPanel : view->mainPanel;
            // The deck and the trip have different rows at the edges: bait and action button on
            // one, depth and left arrow on the other.
            Rect top = CanvasRect(
                panel->transform().Find(trip ? "Depth" : "Bait")->gameObject()->GetComponent<RectTransform>());
            Rect bottom = CanvasRect(
                panel->transform().Find(trip ? "LeftAction" : "Action")->gameObject()->GetComponent<RectTransform>());
            // With y counted from the bottom, the lower gap is simply the rectangle's y, while the
            // upper gap is the screen height less the top edge. A row with its top edge at 2200 on
            // a 2340 screen has a gap of 140.
            float topGap = static_cast<float>(c.height) - (top.y + top.h), bottomGap = bottom.y;
            const float wantTop = MainViewBuilder::kTopMargin + c.extraTop;
            const float wantBottom = MainViewBuilder::kBottomMargin + c.extraBottom;
            if (c.exact) {
                EXPECT_NEAR(topGap, wantTop, 0.5f) << (trip ? "trip" : "deck");
                EXPECT_NEAR(bottomGap, wantBottom, 0.5f) << (trip ? "trip" : "deck");
            } else {
                EXPECT_GE(topGap, wantTop) << (trip ? "trip" : "deck");
                EXPECT_GE(bottomGap, wantBottom) << (trip ? "trip" : "deck");
            }
        }
    }
}

TEST_F(HubFixture, LampHintStaysTwoSecondsOfRealTimeEvenWhilePaused) {
    // A timer that follows game time would stand still at scale 0 and never hide the hint.
    Time::SetTimeScale(0);
    view->ShowDeepLightTip();
    EXPECT_TRUE(view->deepTip->activeSelf());
    // 1.8 seconds are 108 steps and the next 0.3 bring the total to 126, so the two checks close
    // in on the limit of 120 from both sides.
    StepSeconds(1.8f);
    EXPECT_TRUE(view->deepTip->activeSelf());
    StepSeconds(0.3f);
    EXPECT_FALSE(view->deepTip->activeSelf());
    // The time scale is shared by the whole process and would otherwise slow down the tests that
    // run after this one.
    Time::SetTimeScale(1);
}

TEST_F(HubFixture, RefreshShowsBagEnlargementsBestDepthAndLocks) {
    struct Case {
        int capacity;
        const char* count;
        bool button;
    };
    // The bag starts at 10 and each enlargement adds 10, so a capacity of 30 means two of four. At
    // 50 none are left and the button goes away.
    for (const Case& c : {Case{10, "0/4", true}, Case{30, "2/4", true}, Case{50, "4/4", false}}) {
        data().dataMap.bagCapacity = c.capacity;
        view->RefreshUI();
        EXPECT_EQ(view->tCapAdCount->text(), c.count);
        EXPECT_EQ(view->btnDoubleBag->activeSelf(), c.button);
    }
    data().SetMaxDepth(432);
    status->taskLocked = false;  // missions open at 400 m, the aquarium at 600 m
    status->aquariumLocked = true;
    view->RefreshUI();
    // The number stands inside a colour tag, so the closing tag is part of the text that is
    // searched for.
    EXPECT_NE(view->tMaxDepth->text().find(">432</color> m"), std::string::npos) << view->tMaxDepth->text();
    EXPECT_TRUE(view->btnTask->activeSelf());
    // Of each button and its locked twin exactly one may show, so both halves are checked for
    // missions and for the aquarium.
    EXPECT_FALSE(view->btnTaskLock->activeSelf());
    EXPECT_FALSE(view->btnAquarium->activeSelf());
    EXPECT_TRUE(view->btnAquariumLock->activeSelf());
    EXPECT_NE(view->btnAquariumLock->GetComponentInChildren<Text>()->text().find("600"), std::string::npos);
}

// The steering hint speaks of keys after a key press and of the on-screen arrows after a touch.
TEST_F(HubFixture, SteeringHintFollowsTheInputLastUsed) {
    // tutorialsteer: "arrows" / "箭头"; steerhint_keys: "keys" / "键" (base64, as the language file keeps them).
    auto* texts = GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    texts->deviceLanguage = [] { return SystemLanguage::English; };
    texts->dataSource = [] {
        return std::optional<std::string>(
            "key,English,ChineseSimplified\ntutorialsteer,YXJyb3dz,566t5aS0\nsteerhint_keys,a2V5cw==,6ZSu\n");
    };
    texts->Init({});
    view->RefreshActionUI(Station::Rod);
    view->ClickGoFishing();
    engine.StepFixed();
    ASSERT_TRUE(status->isFishing);
    Text* hint = view->moveTip->GetComponentInChildren<Text>();
    ASSERT_NE(hint, nullptr);

    // An event is only queued at first; the step that follows lets the hub see it.
    auto press = [&](InputEvent e) {
        Input::QueueEvent(e);
        engine.StepFixed();
    };
    InputEvent key;
    key.type = InputEventType::KeyDown;
    // The hint depends on the kind of device used last, so this key needn't be one that steers.
    key.key = KeyCode::Z;
    press(key);
    EXPECT_EQ(hint->text(), "keys");
    // The key is released first, so the touch below is judged without a key still held down.
    key.type = InputEventType::KeyUp;
    press(key);

    InputEvent touch;
    touch.type = InputEventType::TouchBegan;
    touch.fingerId = 3;
    touch.position = {5, 5};
    press(touch);
    EXPECT_EQ(hint->text(), "arrows");
    touch.type = InputEventType::TouchEnded;
    press(touch);

    texts->language = SystemLanguage::ChineseSimplified;
    texts->Refresh();
    // The touch was the last input, so a change of language must keep the arrows wording and only
    // translate it.
    EXPECT_EQ(hint->text(), "箭头");
    key.type = InputEventType::KeyDown;
    press(key);
    EXPECT_EQ(hint->text(), "键");
}

TEST_F(HubFixture, TheTripIsHeardByTheSceneAndTheHubAlikeAndADestroyedHubDropsOut) {
    std::vector<bool> sceneHeard;
    Connection scene = logic->signals.goFishing.Connect([&](bool fishing) { sceneHeard.push_back(fishing); });
    view->Connect();  // the scene links the hub again when an area arrives: this replaces, never doubles
    view->Connect();
    // One listener is the scene's and one the hub's, while the depth has the hub alone. If Connect
    // added instead of replacing, the repeated calls would raise both numbers and the hub would
    // handle every signal more than once.
    EXPECT_EQ(logic->signals.goFishing.listenerCount(), 2u);
    EXPECT_EQ(logic->signals.setDepth.listenerCount(), 1u);

    view->RefreshActionUI(Station::Rod);
    view->ClickGoFishing();
    ASSERT_TRUE(status->isFishing);
    EXPECT_TRUE(view->fishPanel->activeSelf());
    // Ends the trip at once, without reeling in, and the signal it sends must close the hub's
    // panel and reach the scene as false.
    logic->ReelInComplete();
    EXPECT_FALSE(view->fishPanel->activeSelf());
    EXPECT_EQ(sceneHeard, (std::vector<bool>{true, false}));
    EXPECT_EQ(results, 1);

    // The hub sits under the canvas and goes with it, so from here on view must not be used and
    // the trip is driven through logic alone.
    DestroyImmediate(canvas);
    engine.StepFixed();
    // Only the scene's listener is left, so a dying hub must remove its own and nobody else's.
    EXPECT_EQ(logic->signals.goFishing.listenerCount(), 1u);
    logic->StartFishing();  // the hub's listeners are gone with it (the sanitizer run would see a call)
    engine.StepFixed(10);
    logic->ReelInComplete();
    EXPECT_EQ(sceneHeard, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(results, 2);
}

// The depth tip of a trip ("Reached 100 m", 300 units up) stays clear of the depth gauge and its band labels.
TEST_F(HubFixture, TheDepthTipKeepsClearOfTheDepthGauge) {
    Tips* overlay = Tips::Create();
    ASSERT_NE(overlay, nullptr);
    for (int height : {1920, 2340}) {
        SCOPED_TRACE(height);
        auto device = RenderDevice::CreateHeadless(1080, height);
        view->GoFishing(true);
        StepSeconds(1.0f);
        GameObject* tip = overlay->ShowTip("Reached 100 m", 300);
        ASSERT_NE(tip, nullptr);
        // The tip grows as it appears, and measuring it earlier would give a rectangle that is too
        // small to show an overlap.
        StepSeconds(0.5f);  // popped in to its full size
        canvas->GetComponent<Canvas>()->UpdateLayout();
        // The tip lies on the overlay's own canvas, so that one needs a fresh layout as well.
        overlay->GetComponent<Canvas>()->UpdateLayout();
        Rect t = CanvasRect(tip->GetComponent<RectTransform>());
        std::vector<RectTransform*> gauge{view->rightSlider->gameObject()->GetComponent<RectTransform>()};
        for (CanvasGroup* band : view->rightGroups) gauge.push_back(band->gameObject()->GetComponent<RectTransform>());
        for (RectTransform* part : gauge) {
            Rect g = CanvasRect(part);
            // Two rectangles overlap only if they do so on both axes. The comparisons are strict,
            // so touching is allowed: a tip from 100 to 500 is clear of a part that begins at 500.
            EXPECT_FALSE(t.x < g.x + g.w && g.x < t.x + t.w && t.y < g.y + g.h && g.y < t.y + t.h)
                << part->gameObject()->name << " under the tip";
        }
        // Each height gets a new tip, so the old one is removed before the next pass.
        Destroy(tip);
    }
    Destroy(overlay->gameObject());
}
