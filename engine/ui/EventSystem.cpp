/*
 * Turns raw pointer events into calls on UI components. Raycast picks the graphic under the
 * pointer, and HandlePointer then treats three cases in order: a mouse hovering with no button
 * held, a new press, and the moves and release that follow it. A press stores its target and drag
 * owner in presses_ under the pointer id, so later events go to the objects chosen at the start,
 * wherever the pointer has moved since.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace kl {
namespace {
// Walks from go up to the root and returns the first active component that implements I. owner is
// written only on success, so a caller's null stays null when nothing is found.
template <class I>
I* FindUp(GameObject* go, GameObject** owner = nullptr) {
    for (GameObject* g = go; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr) {
        for (auto& c : g->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* i = dynamic_cast<I*>(c.get())) {
                if (owner) *owner = g;
                return i;
            }
        }
    }
    return nullptr;
}

// One enabled group with interactable off blocks everything below it; a group nearer to go that
// allows interaction does not lift the block.
bool Interactable(GameObject* go) {
    for (GameObject* g = go; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
        if (auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    return true;
}

bool InsideMasks(GameObject* go, Vec2 canvasPoint) {
    for (GameObject* g = go; g; g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
        if (g->GetComponent<RectMask2D>())
            if (auto* rt = g->GetComponent<RectTransform>(); rt && !rt->ContainsCanvasPoint(canvasPoint)) return false;
    return true;
}
}  // namespace

EventSystem& EventSystem::Get() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        // Nothing to route without an engine; one idle system answers the queries.
        static EventSystem idle;
        return idle;
    }
    // An engine service: it ends with the engine and a new engine starts with a fresh one.
    return engine->services().FindOrAdd<EventSystem>(
        [] { return Service<EventSystem>{std::shared_ptr<EventSystem>(new EventSystem())}; });
}

EventSystem::EventSystem() {
    // The callback captures this, so the destructor has to remove it or the input module would
    // call into a destroyed object.
    consumer_ = Input::AddPointerConsumer(0, [this](const PointerEvent& e) { return HandlePointer(e); });
}

EventSystem::~EventSystem() { Input::RemovePointerConsumer(consumer_); }

Graphic* EventSystem::Raycast(Vec2 screenPixels, Canvas** canvasOut) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::all())
        if (c->isActiveAndEnabled()) canvases.push_back(c);
    // Highest layer first, then highest order: layer 1 order 0 comes before layer 0 order 50. Ties
    // keep the order of Canvas::all().
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        return a->sortingLayer != b->sortingLayer ? a->sortingLayer > b->sortingLayer
                                                  : a->sortingOrder > b->sortingOrder;
    });
    for (Canvas* c : canvases) {
        Vec2 p = c->ScreenToCanvas(screenPixels);
        const auto& list = c->raycastList();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            Graphic* g = *it;
            if (!Object::IsAlive(g->GetInstanceId()) || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
            RectTransform* rt = g->rectTransform();
            if (rt && rt->ContainsCanvasPoint(p) && InsideMasks(g->gameObject(), p) && g->IsRaycastLocationValid(p)) {
                if (canvasOut) *canvasOut = c;
                return g;
            }
        }
    }
    return nullptr;
}

bool EventSystem::HandlePointer(const PointerEvent& e) {
    Canvas* canvas = nullptr;
    Graphic* hit = Raycast(e.position, &canvas);
    Vec2 cp = canvas ? canvas->ScreenToCanvas(e.position) : e.referencePosition;
    PointerEventData data;
    data.pointerId = e.pointerId;
    data.position = cp;

    if (e.pointerId == PointerEvent::kMouse && e.phase == PointerPhase::Move && !e.pressed) {
        GameObject* now = hit ? hit->gameObject() : nullptr;
        if (now != hovered_.Get()) {
            // Exit goes out before enter. Moving between two children of one handler changes the
            // hit object, so that handler hears both.
            if (GameObject* old = hovered_.Get())
                if (auto* h = FindUp<IPointerExitHandler>(old)) h->OnPointerExit(data);
            if (now)
                if (auto* h = FindUp<IPointerEnterHandler>(now)) h->OnPointerEnter(data);
            hovered_ = now;
        }
        return hit != nullptr;
    }

    if (e.phase == PointerPhase::Down) {
        if (!hit) return false;
        GameObject* go = hit->gameObject();
        Press press;
        press.hit = go;
        press.start = press.last = cp;
        // Under a blocked group the press is still recorded and consumed, but without a target or
        // drag owner, so no handler hears it.
        if (Interactable(go)) {
            GameObject* owner = nullptr;
            if (auto* h = FindUp<IPointerDownHandler>(go, &owner)) {
                press.target = owner;
                data.pressPosition = cp;
                h->OnPointerDown(data);
            } else if (FindUp<IPointerClickHandler>(go, &owner)) {
                press.target = owner;
            }
            GameObject* dragOwner = nullptr;
            // Looked up separately from the target, so a press on a button inside a draggable
            // parent can still become that parent's drag.
            if (FindUp<IDragHandler>(go, &dragOwner)) press.drag = dragOwner;
        }
        presses_[e.pointerId] = press;
        return true;
    }

    auto it = presses_.find(e.pointerId);
    if (it == presses_.end()) return hit != nullptr;
    Press& press = it->second;
    data.pressPosition = press.start;
    data.delta = cp - press.last;
    data.pressed = press.target.Get();
    press.last = cp;

    if (e.phase == PointerPhase::Move) {
        if (GameObject* d = press.drag.Get()) {
            auto* h = FindUp<IDragHandler>(d);
            // Distance is measured from the press start, not the last event: from (100, 100), a
            // move to (107, 109) is 11.4 units and stays a press, while (109, 109) is 12.7 and
            // begins the drag. OnDrag then follows within the same event.
            if (h && !press.dragging && (cp - press.start).Length() >= kDragThreshold) {
                press.dragging = true;
                data.dragging = true;
                h->OnBeginDrag(data);
            }
            if (h && press.dragging) {
                data.dragging = true;
                h->OnDrag(data);
            }
        }
        return true;
    }

    // Up.
    data.dragging = press.dragging;
    if (GameObject* t = press.target.Get()) {
        if (auto* h = FindUp<IPointerUpHandler>(t)) h->OnPointerUp(data);
        bool stillOver = hit && hit->gameObject()->transform().IsChildOf(&t->transform());
        // Interactable is asked again because a group may have been switched off between press and
        // release.
        if (!press.dragging && stillOver && Interactable(t))
            if (auto* h = FindUp<IPointerClickHandler>(t)) h->OnPointerClick(data);
    }
    if (press.dragging)
        if (GameObject* d = press.drag.Get())
            if (auto* h = FindUp<IDragHandler>(d)) h->OnEndDrag(data);
    // press refers into this map entry, so the erase has to come after its last use.
    presses_.erase(it);
    return true;
}

}  // namespace kl
