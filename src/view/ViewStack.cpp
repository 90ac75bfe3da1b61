#include "src/view/ViewStack.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/common/GameInput.h"
#include "src/view/ViewBase.h"
#include "src/view/ViewFocus.h"

namespace kelpline {

using namespace kl;

namespace {

// After the input system and the UI's pointer pass (both earlier in BeginFrame), before any Update.
constexpr int kDispatchOrder = 100;
// Before the render pass (order 0).
constexpr int kHoldOrder = -100;

struct StackState {
    std::vector<ViewBase*> open;        // bottom first
    std::vector<ViewBase*> registered;  // creation order
    int64_t closedFrame = -1;
    int64_t warmFrame = -1;  // the frame held once under the loading cover
    Handle<GameObject> warmLiveFrom;
};

// The current engine's state, or nullptr when none was made (readers and removals never make one: a view
// destroyed with its engine must not hook a new system into it).
StackState* Existing() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->services().Find<StackState>() : nullptr;
}

// One state per engine, an engine service, so it dies with the engine.
StackState* State() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    return &engine->services().FindOrAdd<StackState>([] {
        return kl::Service<StackState>{std::make_shared<StackState>(),
                                       {{Phase::BeginFrame, kDispatchOrder, [](StackState&) {
                                             ViewStack::PrewarmNew();
                                             ViewStack::DispatchInput();
                                         }},
                                        // After every update and tween of the frame, so a view that opened or
                                        // closed in it counts in its drawing.
                                        {Phase::Render, kHoldOrder, [](StackState&) { ViewStack::HoldWorld(); }}}};
    });
}

bool ContentOpen(const ViewBase* v) { return v->content && v->content->activeInHierarchy(); }

bool Usable(const Button* b) { return b && b->interactable && b->enabled() && b->gameObject()->activeInHierarchy(); }

void Erase(std::vector<ViewBase*>& list, ViewBase* v) { std::erase(list, v); }

}  // namespace

std::vector<ViewBase*> ViewStack::OpenViews() {
    std::vector<ViewBase*> out;
    if (StackState* s = Existing())
        for (ViewBase* v : s->open)
            if (ContentOpen(v)) out.push_back(v);
    return out;
}

ViewBase* ViewStack::Top() {
    StackState* s = Existing();
    if (!s) return nullptr;
    for (auto it = s->open.rbegin(); it != s->open.rend(); ++it)
        if (ContentOpen(*it)) return *it;
    return nullptr;
}

bool ViewStack::BlocksDeck() {
    StackState* s = Existing();
    return s && (AnyOpen() || s->closedFrame == Time::frameCount());
}

std::vector<ViewBase*> ViewStack::Registered() {
    std::vector<ViewBase*> out;
    if (StackState* s = Existing())
        for (ViewBase* v : s->registered)
            if (v->stacked) out.push_back(v);
    return out;
}

void ViewStack::Push(ViewBase* view) {
    StackState* s = State();
    if (!s || !view || !view->stacked) return;
    Erase(s->open, view);
    s->open.push_back(view);
}

void ViewStack::Remove(ViewBase* view) {
    StackState* s = Existing();
    if (!s) return;
    auto before = s->open.size();
    Erase(s->open, view);
    if (s->open.size() != before) s->closedFrame = Time::frameCount();
}

void ViewStack::Register(ViewBase* view) {
    if (StackState* s = State()) s->registered.push_back(view);
}

void ViewStack::Unregister(ViewBase* view) {
    StackState* s = Existing();
    if (!s) return;
    Erase(s->registered, view);
    Remove(view);
}

void ViewStack::PrewarmNew() {
    StackState* s = Existing();
    if (!s || !prewarmEnabled) return;
    for (ViewBase* v : s->registered) {
        if (v->prewarmed_ || !v->content) continue;
        auto* rt = v->content->GetComponent<RectTransform>();
        Canvas* canvas = rt ? rt->canvas() : nullptr;
        if (!canvas) continue;  // not under a canvas yet: next frame
        v->prewarmed_ = true;
        v->FillForPrewarm();
        // A popup grows from half size with a small overshoot: each step of the texture caches' sizes
        // (2^(1/4) apart) on the way is prepared, so no frame of the animation rasterises.
        if (v->anim)
            canvas->Prewarm(v->content, {0.5f, 0.5946f, 0.7071f, 0.8409f, 1.0f, 1.1892f});
        else
            canvas->Prewarm(v->content);
    }
}

namespace {
// The output pixels (y down) of an element's rectangle shrunk by `inset` canvas units, as it is placed now (a
// growing popup included); empty when it is turned or not under a canvas.
Rect OpaquePixels(GameObject* element, float inset) {
    auto* rt = element ? element->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas || inset < 0) return {};
    const Affine2 m = rt->CanvasMatrix();
    if (std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f) return {};
    const Rect r = rt->rect();
    if (m.a <= 0 || m.d <= 0 || r.w <= 2 * inset || r.h <= 2 * inset) return {};
    const Vec2 a = canvas->CanvasToScreen(m.Apply({r.x + inset, r.y + inset}));
    const Vec2 b = canvas->CanvasToScreen(m.Apply({r.x + r.w - inset, r.y + r.h - inset}));
    const Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return px;
}
}  // namespace

void ViewStack::HoldWorld() {
    bool hold = false;
    GameObject* liveFrom = nullptr;
    Rect hole{};
    if (holdEnabled) {
        for (ViewBase* v : OpenViews()) {
            if (!v->holdsWorld) continue;
            hold = true;
            // The canvases are held under the topmost such view once it is fully shown (a fading dim is not).
            const bool shown = !v->isWaiting() && (!v->canvasGroup || v->canvasGroup->alpha >= 0.999f);
            liveFrom = shown ? v->holdFrom : nullptr;
            hole = liveFrom ? OpaquePixels(liveFrom, v->holdFromOpaqueInset) : Rect{};
        }
        StackState* s = Existing();
        if (s && s->warmFrame == Time::frameCount()) {
            hold = true;
            if (!liveFrom) liveFrom = s->warmLiveFrom.Get();
        }
    }
    for (Camera* camera : Camera::all()) {
        if (!(camera->cullingMask & (1u << kUILayer))) {
            camera->holdFrame = hold;
        } else {
            camera->holdFrame = hold && liveFrom;
            camera->liveFrom = hold ? liveFrom : nullptr;
            camera->heldHole = hold && liveFrom ? hole : Rect{};
        }
    }
}

void ViewStack::WarmHeldWorld(GameObject* liveFrom) {
    if (StackState* s = State()) {
        s->warmFrame = Time::frameCount();
        s->warmLiveFrom = liveFrom;
    }
}

void ViewStack::DispatchInput() {
    ViewBase* top = Top();
    if (!top || top->isWaiting() || top->shownFrame() == Time::frameCount()) return;
    if (GameInput::Down(GameAction::Confirm)) {
        Button* target = top->focusedButton();
        if (!Usable(target)) target = top->defaultButton;
        if (Usable(target)) target->Click();
        return;
    }
    if (GameInput::Down(GameAction::Cancel)) {
        Button* target = Usable(top->closeButton) ? top->closeButton : top->defaultButton;
        if (Usable(target)) target->Click();
        return;
    }
    if (GameInput::Down(GameAction::NavigateNext)) return ViewFocus::Next(*top);
    if (GameInput::Down(GameAction::NavigateUp)) return ViewFocus::Move(*top, {0, 1});
    if (GameInput::Down(GameAction::NavigateDown)) return ViewFocus::Move(*top, {0, -1});
    if (GameInput::Down(GameAction::NavigateLeft)) return ViewFocus::Move(*top, {-1, 0});
    if (GameInput::Down(GameAction::NavigateRight)) return ViewFocus::Move(*top, {1, 0});
}

}  // namespace kelpline
