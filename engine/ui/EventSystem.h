#pragma once
// Routes pointers to the UI. Hooked into the input module as the first pointer consumer: a press on a graphic
// that takes pointers is the UI's (the world below never sees it); a press on empty screen falls through to
// world picking. A press becomes a drag once it moves 12 reference units; a drag cancels the click.
#include <map>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandlers.h"

namespace kl {

class Canvas;
class Graphic;

class EventSystem {
public:
    static constexpr float kDragThreshold = 12.0f;
    // The event system of the current engine, created on first use.
    static EventSystem& Get();
    ~EventSystem();

    // The top-most graphic under a screen pixel, or nullptr (also gives the canvas hit).
    Graphic* Raycast(Vec2 screenPixels, Canvas** canvasOut = nullptr) const;
    // True while a pointer is pressed on some UI object.
    bool IsPointerOverUI(Vec2 screenPixels) const { return Raycast(screenPixels) != nullptr; }

private:
    EventSystem();
    bool HandlePointer(const PointerEvent& e);
    struct Press {
        Handle<GameObject> target;  // the object that got the press (nearest down/click handler)
        Handle<GameObject> hit;     // the object under the pointer at press time
        Handle<GameObject> drag;    // nearest drag handler
        Vec2 start, last;
        bool dragging = false;
    };
    std::map<int, Press> presses_;
    Handle<GameObject> hovered_;
    Input::ConsumerId consumer_ = 0;
};

}  // namespace kl
