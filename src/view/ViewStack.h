#pragma once
// The stack of open screens and popups. A stacked ViewBase (every view but the hub's deck) is pushed when it is
// shown and leaves when it is hidden, disabled or destroyed; the last shown is on top. Once a frame, right after
// the input and the UI's pointer pass, the top view receives the keyboard:
//   Confirm (Enter) presses its focused button, else its default button;
//   Cancel (Escape, later the phone's Back) presses its close button, else its default button;
//   Navigate (arrows, Tab) moves a visible focus ring between its buttons (ViewFocus).
// A view that is busy (a hide animation runs) or was shown in this frame gets nothing, so the key that opened a
// popup does not also press its button. Views under the top one get no keys; popups swallow taps behind them with
// their backdrop.
//
// The deck (walking, station taps, the action and stop buttons, steering) asks BlocksDeck() and stays still while
// any view is open and in the frame one closed, so the key or tap that closed a popup starts nothing behind it.
//
// While an open view holds the world (ViewBase::holdsWorld), every camera but the UI's holds its frame
// (kl::Camera::holdFrame): the sea under the popup's dim is the picture of the moment it opened, copied each frame.
//
// A view made in one frame has its pictures rasterised in that frame's draw, hidden (Canvas::Prewarm), so its first
// opening costs no rasterising. The stack also lists every stacked view alive (registered as it is made), for the
// benchmark and the tests that open them all. State lives with the current engine: a new engine starts with an empty
// stack.
#include <cstdint>
#include <vector>

#include "src/view/ViewBase.h"

namespace kelpline {

class ViewStack {
public:
    // Open views, bottom first; only views whose content is active count.
    static std::vector<ViewBase*> OpenViews();
    static ViewBase* Top();
    static bool AnyOpen() { return Top() != nullptr; }
    // True while a view is open, and in the frame the last one closed.
    static bool BlocksDeck();
    // Every stacked view alive, in the order they were made.
    static std::vector<ViewBase*> Registered();
    // The first registered view of a kind, or nullptr: how a button reaches the screen it opens.
    template <class T>
    static T* Find() {
        for (ViewBase* v : Registered())
            if (auto* t = dynamic_cast<T*>(v)) return t;
        return nullptr;
    }

    // ViewBase calls these; nothing else needs to.
    static void Push(ViewBase* view);
    static void Remove(ViewBase* view);
    static void Register(ViewBase* view);
    static void Unregister(ViewBase* view);

    // Asks the canvas of every view made since the last call to rasterise the view's pictures and texts in its
    // next draw (Canvas::Prewarm), so a screen's first opening does not rasterise in its frame. Runs by itself
    // once a frame, before the keys.
    static void PrewarmNew();
    // Off: views are not prewarmed (the benchmark compares the two). On by default.
    static inline bool prewarmEnabled = true;
    // Hands this frame's Confirm / Cancel / Navigate to the top view. Runs by itself once a frame after the
    // pointer pass; tests may call it directly.
    static void DispatchInput();
    // Holds the world cameras while an open view asks for it, else lets them go. Runs by itself once a frame
    // before the drawing.
    static void HoldWorld();
    // Holds the world in the next drawing only: under the loading cover, so that the first popup does not pay for
    // making the held picture (its target and the renderer's first drawing into it).
    // liveFrom: the cover itself, so the canvases under it are drawn into the held picture too.
    static void WarmHeldWorld(kl::GameObject* liveFrom = nullptr);
    // Off: the world is drawn live under every view (the benchmark compares the two). On by default.
    static inline bool holdEnabled = true;
};

}  // namespace kelpline
