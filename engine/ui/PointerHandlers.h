#pragma once
// What UI components implement to hear pointers. The event system finds, for each pointer, the top-most graphic
// under it and then, walking up from that object, the nearest component implementing each interface.
#include "engine/core/Math.h"

namespace kl {

class GameObject;

struct PointerEventData {
    int pointerId = -1;
    Vec2 position;                  // canvas space of the canvas that was hit (reference units, y up)
    Vec2 pressPosition;             // where the press began
    Vec2 delta;                     // movement since the last event
    GameObject* pressed = nullptr;  // object that received the press, if any
    bool dragging = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace kl
