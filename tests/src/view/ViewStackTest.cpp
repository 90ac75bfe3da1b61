#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBuild.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/ViewBase.h"
#include "src/view/ViewFocus.h"
#include "src/view/ViewStack.h"

using namespace kelpline;
using namespace kl;

namespace {

// A popup with a row of buttons that count their presses; the first is the default, the last the close button.
struct TestPopup {
    ViewBase* view = nullptr;
    std::vector<Button*> buttons;
    std::vector<int> presses;
};

class ViewStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = CreateUIRoot();
        popups.reserve(8);  // references handed out stay valid
    }

    TestPopup& MakePopup(const std::string& name, int buttonCount) {
        auto& p = popups.emplace_back();
        GameObject* root = CreateStretched(name, &canvas->transform());
        p.view = root->AddComponent<ViewBase>();
        GameObject* content = CreateStretched("Content", &root->transform());
        p.view->content = content;
        p.presses.assign(static_cast<size_t>(buttonCount), 0);
        for (int i = 0; i < buttonCount; ++i) {
            GameObject* b = CreateUIObject("B" + std::to_string(i), &content->transform(), {0.5f, 0.5f},
                                           {static_cast<float>(i - 1) * 300.0f, 0}, {240, 140});
            size_t index = popups.size() - 1;
            p.buttons.push_back(AddButton(b, Sprite(), [this, index, i] { ++popups[index].presses[size_t(i)]; }));
        }
        p.view->defaultButton = p.buttons.front();
        p.view->closeButton = p.buttons.back();
        content->SetActive(false);
        return p;
    }
    void Tap(KeyCode key) {
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, key});
        engine.StepFixed();
    }
    static bool RingOn(const TestPopup& p, int i) {
        Transform* ring = p.buttons[size_t(i)]->transform().Find("FocusRing");
        return ring && ring->gameObject()->activeSelf();
    }

    Engine engine;
    GameObject* canvas = nullptr;
    std::vector<TestPopup> popups;
};

TEST_F(ViewStackTest, TheLastShownIsOnTopAndOnlyTheTopAnswersTheKeys) {
    TestPopup& a = MakePopup("A", 2);
    TestPopup& b = MakePopup("B", 2);
    engine.StepFixed();
    EXPECT_EQ(ViewStack::Top(), nullptr);
    a.view->ShowWithoutAnim();
    b.view->ShowWithoutAnim();
    EXPECT_EQ(ViewStack::Top(), b.view);
    EXPECT_EQ(ViewStack::OpenViews(), (std::vector<ViewBase*>{a.view, b.view}));

    Tap(KeyCode::Return);
    EXPECT_EQ(b.presses, (std::vector<int>{1, 0})) << "Enter presses the top view's default button";
    EXPECT_EQ(a.presses, (std::vector<int>{0, 0})) << "the view under it hears nothing";
    Tap(KeyCode::Escape);
    EXPECT_EQ(b.presses, (std::vector<int>{1, 1})) << "Escape presses its close button";

    b.view->HideWithoutAnim();
    EXPECT_EQ(ViewStack::Top(), a.view);
    a.view->ShowWithoutAnim();  // shown again: still one entry, on top
    b.view->ShowWithoutAnim();
    a.view->ShowWithoutAnim();
    EXPECT_EQ(ViewStack::OpenViews(), (std::vector<ViewBase*>{b.view, a.view}));

    // A view whose content is switched off behind its back, or that is destroyed, leaves the stack.
    a.view->content->SetActive(false);
    EXPECT_EQ(ViewStack::Top(), b.view);
    Destroy(b.view->gameObject());
    engine.StepFixed();
    EXPECT_EQ(ViewStack::Top(), nullptr);
    EXPECT_EQ(ViewStack::Registered(), (std::vector<ViewBase*>{a.view}));
}

TEST_F(ViewStackTest, TheDeckIsBlockedWhileAViewIsOpenAndInTheFrameItCloses) {
    TestPopup& a = MakePopup("A", 1);
    a.buttons[0]->AddListener([&] { a.view->HideWithoutAnim(); });
    engine.StepFixed();
    EXPECT_FALSE(ViewStack::BlocksDeck());
    a.view->ShowWithoutAnim();
    EXPECT_TRUE(ViewStack::BlocksDeck());

    // The frame Enter closes the popup, the deck still sees it blocked; the next frame it is free.
    std::vector<bool> blocked;
    GameObject* deck = GameObject::Create("Deck");
    struct Probe : Component {
        std::vector<bool>* out = nullptr;
        void Update() override { out->push_back(ViewStack::BlocksDeck()); }
    };
    deck->AddComponent<Probe>()->out = &blocked;
    engine.StepFixed();
    blocked.clear();
    Input::QueueEvent({InputEventType::KeyDown, KeyCode::Return});
    engine.StepFixed();
    EXPECT_FALSE(a.view->content->activeSelf());
    EXPECT_EQ(a.presses[0], 1);
    engine.StepFixed();
    EXPECT_EQ(blocked, (std::vector<bool>{true, false}));
}

TEST_F(ViewStackTest, AViewGetsNoKeysInTheFrameItIsShownNorWhileItShrinks) {
    TestPopup& a = MakePopup("A", 1);
    engine.StepFixed();
    // A key press that opens the popup in its frame (as the deck's action button does) does not press it too.
    struct Opener : Component {
        ViewBase* view = nullptr;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Return)) view->ShowWithoutAnim();
        }
    };
    GameObject::Create("Opener")->AddComponent<Opener>()->view = a.view;
    engine.StepFixed();
    Tap(KeyCode::Return);
    EXPECT_TRUE(a.view->content->activeSelf());
    EXPECT_EQ(a.presses[0], 0);

    a.view->anim = &a.view->content->transform();
    a.view->AnimPopupHide(nullptr);
    Input::QueueEvent({InputEventType::KeyDown, KeyCode::Escape});
    engine.StepFixed();
    EXPECT_EQ(a.presses[0], 0) << "a shrinking popup takes no key";
    EXPECT_TRUE(ViewStack::BlocksDeck());
}

TEST_F(ViewStackTest, ArrowsAndTabMoveAVisibleFocusAndEnterPressesTheFocusedButton) {
    TestPopup& a = MakePopup("A", 3);
    engine.StepFixed();
    a.view->ShowWithoutAnim();
    engine.StepFixed();
    EXPECT_FALSE(RingOn(a, 0)) << "no ring before the keyboard is used";

    struct Step {
        KeyCode key;
        int focused;
    };
    // The first key shows the focus on the default button; arrows stop at the row's ends; Tab goes round.
    for (const Step& s : {Step{KeyCode::RightArrow, 0}, Step{KeyCode::RightArrow, 1}, Step{KeyCode::RightArrow, 2},
                          Step{KeyCode::RightArrow, 2}, Step{KeyCode::UpArrow, 2}, Step{KeyCode::LeftArrow, 1},
                          Step{KeyCode::Tab, 2}, Step{KeyCode::Tab, 0}, Step{KeyCode::Tab, 1}}) {
        Tap(s.key);
        ASSERT_EQ(a.view->focusedButton(), a.buttons[size_t(s.focused)]) << KeyCodeName(s.key);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(RingOn(a, i), i == s.focused) << KeyCodeName(s.key) << " ring " << i;
    }
    Tap(KeyCode::Return);
    EXPECT_EQ(a.presses, (std::vector<int>{0, 1, 0}));

    // A hidden button is skipped; hiding the view drops the focus and its ring.
    a.buttons[2]->gameObject()->SetActive(false);
    Tap(KeyCode::Tab);
    EXPECT_EQ(a.view->focusedButton(), a.buttons[0]);
    a.view->HideWithoutAnim();
    EXPECT_EQ(a.view->focusedButton(), nullptr);
    EXPECT_FALSE(RingOn(a, 0));
    a.view->ShowWithoutAnim();
    engine.StepFixed();
    Tap(KeyCode::Return);
    EXPECT_EQ(a.presses, (std::vector<int>{1, 1, 0})) << "reopened, Enter is back on the default button";
}

}  // namespace

TEST(ViewStackHold, TheWorldHoldsStillWhileAViewThatAsksForItIsOpenAndTheUIStaysLive) {
    Engine engine;
    GameObject* canvas = CreateUIRoot();
    auto* worldCam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    worldCam->cullingMask = ~(1u << kUILayer);
    Camera* uiCam = nullptr;
    for (Camera* c : Camera::all())
        if (c != worldCam) uiCam = c;
    ASSERT_NE(uiCam, nullptr);
    auto makeView = [&](const char* name, bool holds) {
        GameObject* root = CreateStretched(name, &canvas->transform());
        auto* view = root->AddComponent<ViewBase>();
        view->content = CreateStretched("Content", &root->transform());
        view->content->SetActive(false);
        view->holdsWorld = holds;
        return view;
    };
    ViewBase* popup = makeView("Popup", true);
    ViewBase* tutorial = makeView("Tutorial", false);  // played through: the world stays live under it
    engine.StepFixed();
    EXPECT_FALSE(worldCam->holdFrame);

    tutorial->ShowWithoutAnim();
    engine.StepFixed();
    EXPECT_FALSE(worldCam->holdFrame);
    popup->ShowWithoutAnim();  // over the tutorial: held from the frame it opens
    engine.StepFixed();
    EXPECT_TRUE(worldCam->holdFrame);
    EXPECT_FALSE(uiCam->holdFrame);
    tutorial->HideWithoutAnim();  // still held while the popup is open
    engine.StepFixed();
    EXPECT_TRUE(worldCam->holdFrame);
    popup->HideWithoutAnim();
    engine.StepFixed();
    EXPECT_FALSE(worldCam->holdFrame);

    // Every popup on the scaffold has the dim backdrop, so it asks for it, and holds the canvases under its board
    // too once it is fully shown; fading in, the canvases stay live.
    auto* framed = PopupFrame::Make<ViewBase>(&canvas->transform(), "Framed");
    PopupFrame::Build(*framed, {.title = "Framed"});
    EXPECT_TRUE(framed->holdsWorld);
    ASSERT_NE(framed->holdFrom, nullptr);
    EXPECT_EQ(&framed->holdFrom->transform(), framed->anim);
    framed->ShowWithoutAnim();
    engine.StepFixed();
    EXPECT_TRUE(worldCam->holdFrame);
    EXPECT_TRUE(uiCam->holdFrame);
    EXPECT_EQ(uiCam->liveFrom.Get(), framed->holdFrom);
    // The board's solid middle is left out of the held picture's copy: centred on the board, its rope trim kept.
    {
        auto* board = framed->holdFrom->GetComponent<RectTransform>();
        Canvas* c = board->canvas();
        const Rect r = board->rect();
        const Vec2 centre = c->CanvasToScreen(board->CanvasMatrix().Apply({r.x + r.w / 2, r.y + r.h / 2}));
        const Rect hole = uiCam->heldHole;
        EXPECT_NEAR(hole.x + hole.w / 2, centre.x, 1.0f);
        EXPECT_NEAR(hole.y + hole.h / 2, centre.y, 1.0f);
        EXPECT_NEAR(hole.w, (r.w - 2 * PopupFrame::kBoardOpaqueInset) * c->scaleFactor(), 1.0f);
        EXPECT_NEAR(hole.h, (r.h - 2 * PopupFrame::kBoardOpaqueInset) * c->scaleFactor(), 1.0f);
    }
    framed->canvasGroup = framed->content->AddComponent<CanvasGroup>();
    framed->canvasGroup->alpha = 0.5f;
    engine.StepFixed();
    EXPECT_TRUE(worldCam->holdFrame);
    EXPECT_FALSE(uiCam->holdFrame);
    EXPECT_LE(uiCam->heldHole.w, 0.0f) << "a fading board hides nothing";
    framed->HideWithoutAnim();
    engine.StepFixed();
    EXPECT_FALSE(uiCam->holdFrame);
    EXPECT_EQ(uiCam->liveFrom.Get(), nullptr);
}

// A view is filled with the game's state once, right before its pictures and texts are prepared, and never again
// by the stack; with preparing off it is not filled either.
TEST(ViewStackPrewarm, AViewIsFilledOnceJustBeforeItIsPrepared) {
    struct Counting : ViewBase {
        int fills = 0;
        void FillForPrewarm() override { ++fills; }
    };
    Engine engine;
    GameObject* canvas = CreateUIRoot();
    auto make = [&](const char* name) {
        GameObject* root = CreateStretched(name, &canvas->transform());
        auto* view = root->AddComponent<Counting>();
        view->content = CreateStretched("Content", &root->transform());
        view->content->SetActive(false);
        return view;
    };
    Counting* view = make("Filled");
    engine.StepFixed(3);
    EXPECT_EQ(view->fills, 1);
    view->ShowWithoutAnim();
    view->HideWithoutAnim();
    engine.StepFixed(2);
    EXPECT_EQ(view->fills, 1);

    ViewStack::prewarmEnabled = false;
    Counting* later = make("NotPrepared");
    engine.StepFixed(2);
    ViewStack::prewarmEnabled = true;
    EXPECT_EQ(later->fills, 0);
}
