/*
 * Turns queued input events into key, mouse, touch and pointer state for one frame. QueueEvent
 * just stores an event; at the start of a frame the state's BeginFrame clears the one-frame flags,
 * applies the events that are due, tells the listeners and finally offers the pointer events to
 * the consumers. The getters read what that pass left behind. The state is created in the engine's
 * services on first use, and without an engine the getters return empty values.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace kl {
namespace {

constexpr int kMouseButtons = 3;
constexpr int kInputSystemOrder = -1000;  // before every other BeginFrame system

struct TouchEntry {
    Touch touch;
    bool fresh = false;  // began this frame
};

struct InputState {
    std::vector<InputEvent> queue;
    // Ends of touches that began in the same frame, waiting for the next BeginFrame.
    std::vector<InputEvent> deferredEnds;
    // Indexed by key code; slot 0 stays false because KeyIndex uses 0 for "no key". held lasts
    // across frames, while down and up are cleared at each one.
    std::array<bool, kKeyCodeCount> held{}, down{}, up{};
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mouse{};
    Vec2 wheel{};
    std::string typed;
    bool textWanted = false;
    std::vector<TouchEntry> touches;
    InputDevice lastDevice = InputDevice::None;
    Vec2 referenceScale{1, 1};
    std::vector<PointerEvent> pointerEvents;
    // Pointers whose Down a consumer took, with that consumer: it alone hears their Move and Up.
    std::vector<std::pair<int, uint64_t>> capturedPointers;
    struct Consumer {
        Input::ConsumerId id;
        int order;
        Input::PointerConsumer fn;
    };
    // Sorted by order, lowest first; equal orders keep the order in which they were added.
    std::vector<Consumer> consumers;
    struct Listener {
        Input::ConsumerId id;
        Input::EventListener fn;
    };
    std::vector<Listener> listeners;
    // Shared by consumers and listeners, so an id is unique across both. Starts at 1 because 0 is
    // what the Add methods return without an engine.
    Input::ConsumerId nextId = 1;

    void BeginFrame(int64_t frame);
    void Apply(const InputEvent& e);
    void Pointer(int id, PointerPhase phase, Vec2 pos, bool pressed);
    void RunConsumers();
    TouchEntry* FindTouch(int fingerId);
};

// The state is a service of the engine: it dies with it, and a new engine starts from a clean state.
InputState* FindState() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->services().Find<InputState>() : nullptr;
}

// The first call also registers the BeginFrame system together with the state, so events are
// processed from then on. Use FindState where creating the state would be wrong.
InputState* TryState() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    return &engine->services().FindOrAdd<InputState>([] {
        return Service<InputState>{
            std::make_shared<InputState>(),
            {{Phase::BeginFrame, kInputSystemOrder, [](InputState& s) { s.BeginFrame(Time::frameCount()); }}}};
    });
}

const InputState* ReadState() { return TryState(); }

bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }
// Codes out of range become 0, which callers test as "no key" before indexing the arrays.
size_t KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeyCodeCount ? static_cast<size_t>(i) : 0;
}

// The pointer goes stale once touches grows or is erased from, so use it at once.
TouchEntry* InputState::FindTouch(int fingerId) {
    for (auto& t : touches)
        if (t.touch.fingerId == fingerId) return &t;
    return nullptr;
}

void InputState::Pointer(int id, PointerPhase phase, Vec2 pos, bool pressed) {
    PointerEvent p;
    p.pointerId = id;
    p.phase = phase;
    p.position = pos;
    // Scaled when the event is applied: x = 200 at scale 0.5 gives 100. Changing the scale later
    // leaves events already made as they were.
    p.referencePosition = {pos.x * referenceScale.x, pos.y * referenceScale.y};
    p.pressed = pressed;
    pointerEvents.push_back(p);
}

void InputState::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::KeyDown: {
            lastDevice = InputDevice::Keyboard;
            size_t k = KeyIndex(e.key);
            // A repeated KeyDown for a held key changes nothing, so key repeat doesn't raise down
            // again.
            if (k && !held[k]) held[k] = down[k] = true;
            break;
        }
        case InputEventType::KeyUp: {
            size_t k = KeyIndex(e.key);
            // An up without a matching down, for example after Reset, is ignored. Down and up in
            // one frame leave both flags set and held false.
            if (k && held[k]) {
                held[k] = false;
                up[k] = true;
            }
            break;
        }
        case InputEventType::MouseMove:
            mouse = e.position;
            // For the mouse, pressed follows the left button even when others are held.
            Pointer(PointerEvent::kMouse, PointerPhase::Move, mouse, mouseHeld[0]);
            break;
        case InputEventType::MouseButtonDown:
            mouse = e.position;
            if (!ValidButton(e.button) || mouseHeld[static_cast<size_t>(e.button)]) break;
            lastDevice = InputDevice::Mouse;
            mouseHeld[static_cast<size_t>(e.button)] = mouseDown[static_cast<size_t>(e.button)] = true;
            // Button 0 alone acts as a pointer; the other buttons just set their flags.
            if (e.button == 0) Pointer(PointerEvent::kMouse, PointerPhase::Down, mouse, true);
            break;
        case InputEventType::MouseButtonUp:
            mouse = e.position;
            if (!ValidButton(e.button) || !mouseHeld[static_cast<size_t>(e.button)]) break;
            mouseHeld[static_cast<size_t>(e.button)] = false;
            mouseUp[static_cast<size_t>(e.button)] = true;
            if (e.button == 0) Pointer(PointerEvent::kMouse, PointerPhase::Up, mouse, false);
            break;
        case InputEventType::Text:
            typed += e.text;
            break;
        case InputEventType::MouseWheel:
            wheel += e.wheel;
            break;
        case InputEventType::TouchBegan:
            lastDevice = InputDevice::Touch;
            // Ids must be unique in touches, since FindTouch returns the first match.
            if (e.fingerId < 0 || FindTouch(e.fingerId)) {
                Log::Warning("Input: touch " + std::to_string(e.fingerId) + " began twice or has a bad id; ignored");
                break;
            }
            touches.push_back({Touch{e.fingerId, e.position, {}, TouchPhase::Began}, true});
            Pointer(e.fingerId, PointerPhase::Down, e.position, true);
            break;
        case InputEventType::TouchMoved: {
            TouchEntry* t = FindTouch(e.fingerId);
            if (!t || t->touch.phase == TouchPhase::Ended) break;
            // Adds up all moves of the frame: 10 to 12 to 15 gives a delta of 5.
            t->touch.deltaPosition += e.position - t->touch.position;
            t->touch.position = e.position;
            // A touch that moves in its first frame keeps Began, so code polling the phase doesn't
            // miss the start.
            if (!t->fresh) t->touch.phase = TouchPhase::Moved;
            Pointer(e.fingerId, PointerPhase::Move, e.position, true);
            break;
        }
        case InputEventType::TouchEnded: {
            TouchEntry* t = FindTouch(e.fingerId);
            if (!t || t->touch.phase == TouchPhase::Ended) break;
            // A touch has a single phase, so ending it now would overwrite Began before anyone
            // read it. The end waits a frame: a tap in frame 7 reads Began in 7, Ended in 8 and is
            // gone in 9.
            if (t->fresh) {
                deferredEnds.push_back(e);
                break;
            }
            t->touch.deltaPosition += e.position - t->touch.position;
            t->touch.position = e.position;
            t->touch.phase = TouchPhase::Ended;
            Pointer(e.fingerId, PointerPhase::Up, e.position, false);
            break;
        }
    }
}

// Offers each event to the consumers in order until one returns true. A consumer that takes a Down
// captures the pointer, across frames too, until its Up, so a drag stays with whoever started it.
void InputState::RunConsumers() {
    for (auto& p : pointerEvents) {
        auto captured = std::find_if(capturedPointers.begin(), capturedPointers.end(),
                                     [&p](const auto& c) { return c.first == p.pointerId; });
        if (captured != capturedPointers.end()) {
            // Marked used whatever the owner returns, and even if the owner has been removed; the
            // event isn't offered to others.
            p.used = true;
            // Copied out first, because the erase on Up invalidates the iterator.
            uint64_t owner = captured->second;
            if (p.phase == PointerPhase::Up) capturedPointers.erase(captured);
            auto list = consumers;
            for (auto& c : list)
                if (c.id == owner && c.fn) c.fn(p);
            continue;
        }
        auto list = consumers;  // a consumer may add or remove consumers
        for (auto& c : list) {
            if (!c.fn || !c.fn(p)) continue;
            p.used = true;
            // Taking a Move or Up uses up that one event without capturing the pointer.
            if (p.phase == PointerPhase::Down) capturedPointers.emplace_back(p.pointerId, c.id);
            break;
        }
    }
}

void InputState::BeginFrame(int64_t frame) {
    down.fill(false);
    up.fill(false);
    mouseDown.fill(false);
    mouseUp.fill(false);
    wheel = {};
    typed.clear();
    pointerEvents.clear();
    // Touches that ended last frame have been readable for a whole frame. This must come before
    // the held-back ends are applied, or those touches would vanish without ever showing Ended.
    std::erase_if(touches, [](const TouchEntry& t) { return t.touch.phase == TouchPhase::Ended; });
    for (auto& t : touches) {
        // Must be cleared before the held-back ends are applied; a touch still marked fresh would
        // be deferred again.
        t.fresh = false;
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
    }
    // Ends held back from the frame in which their touch began; they were reported to listeners then.
    auto ends = std::move(deferredEnds);
    deferredEnds.clear();
    // Works on a moved-out list because Apply itself can add to deferredEnds.
    for (auto& e : ends) Apply(e);

    std::vector<InputEvent> due;
    std::vector<InputEvent> later;
    // A negative frame means "as soon as possible"; an event for frame 12 stays queued during
    // frame 11. Both lists keep the queue's order.
    for (auto& e : queue) (e.frame < 0 || e.frame <= frame ? due : later).push_back(e);
    // Replaced before the events are applied, so whatever a listener or consumer queues waits for
    // the next BeginFrame instead of disturbing this loop.
    queue = std::move(later);
    for (auto& e : due) {
        Apply(e);
        auto copy = listeners;  // a listener may remove itself
        for (auto& l : copy)
            if (l.fn) l.fn(e, frame);
    }
    // Comes after all due events, so a consumer that asks the getters sees the state of the full
    // frame.
    RunConsumers();
}

}  // namespace

void Input::QueueEvent(const InputEvent& event) {
    if (InputState* s = TryState()) s->queue.push_back(event);
}

bool Input::GetKey(KeyCode key) {
    const InputState* s = ReadState();
    return s && KeyIndex(key) && s->held[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    const InputState* s = ReadState();
    return s && KeyIndex(key) && s->down[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    const InputState* s = ReadState();
    return s && KeyIndex(key) && s->up[KeyIndex(key)];
}
InputDevice Input::lastDevice() {
    const InputState* s = ReadState();
    return s ? s->lastDevice : InputDevice::None;
}

bool Input::anyKey() {
    const InputState* s = ReadState();
    if (!s) return false;
    auto on = [](bool b) { return b; };
    // Mouse buttons count as keys here, as they do in anyKeyDown.
    return std::any_of(s->held.begin(), s->held.end(), on) || std::any_of(s->mouseHeld.begin(), s->mouseHeld.end(), on);
}
bool Input::anyKeyDown() {
    const InputState* s = ReadState();
    if (!s) return false;
    auto on = [](bool b) { return b; };
    return std::any_of(s->down.begin(), s->down.end(), on) || std::any_of(s->mouseDown.begin(), s->mouseDown.end(), on);
}

Vec2 Input::mousePosition() {
    const InputState* s = ReadState();
    return s ? s->mouse : Vec2{};
}
Vec2 Input::mouseReferencePosition() { return ScreenToReference(mousePosition()); }
bool Input::GetMouseButton(int button) {
    const InputState* s = ReadState();
    return s && ValidButton(button) && s->mouseHeld[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    const InputState* s = ReadState();
    return s && ValidButton(button) && s->mouseDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    const InputState* s = ReadState();
    return s && ValidButton(button) && s->mouseUp[static_cast<size_t>(button)];
}
Vec2 Input::mouseScrollDelta() {
    const InputState* s = ReadState();
    return s ? s->wheel : Vec2{};
}

// Refers to the live buffer, which the next BeginFrame clears; copy the text to keep it.
const std::string& Input::inputString() {
    static const std::string kNone;
    const InputState* s = ReadState();
    return s ? s->typed : kNone;
}
void Input::SetTextInputWanted(bool wanted) {
    // Letting go never creates the state: fields let go while their engine is being torn down.
    if (!wanted && !FindState()) return;
    if (InputState* s = TryState()) s->textWanted = wanted;
}
bool Input::textInputWanted() {
    const InputState* s = ReadState();
    return s && s->textWanted;
}

int Input::touchCount() {
    const InputState* s = ReadState();
    return s ? static_cast<int>(s->touches.size()) : 0;
}
// The index is a place in the list, not a finger id, and shifts when an earlier touch is removed.
// An index out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    const InputState* s = ReadState();
    if (!s || index < 0 || index >= static_cast<int>(s->touches.size())) return {};
    return s->touches[static_cast<size_t>(index)].touch;
}

void Input::SetReferenceScale(Vec2 scale) {
    // Written as negated comparisons so that NaN is refused too. ReferenceToScreen divides by
    // these values, so zero must never be stored.
    if (!(scale.x > 0) || !(scale.y > 0)) {
        Log::Warning("Input: reference scale must be positive; kept as it was");
        return;
    }
    if (InputState* s = TryState()) s->referenceScale = scale;
}
Vec2 Input::referenceScale() {
    const InputState* s = ReadState();
    return s ? s->referenceScale : Vec2{1, 1};
}
Vec2 Input::ScreenToReference(Vec2 screen) {
    Vec2 k = referenceScale();
    return {screen.x * k.x, screen.y * k.y};
}
Vec2 Input::ReferenceToScreen(Vec2 reference) {
    Vec2 k = referenceScale();
    return {reference.x / k.x, reference.y / k.y};
}

Input::ConsumerId Input::AddPointerConsumer(int order, PointerConsumer consumer) {
    InputState* s = TryState();
    if (!s) return 0;
    ConsumerId id = s->nextId++;
    InputState::Consumer c{id, order, std::move(consumer)};
    // upper_bound places a newcomer after its equals: adding order 10 to 0, 10, 20 gives 0, 10,
    // 10, 20 with the new one third.
    auto pos = std::upper_bound(
        s->consumers.begin(), s->consumers.end(), c,
        [](const InputState::Consumer& a, const InputState::Consumer& b) { return a.order < b.order; });
    s->consumers.insert(pos, std::move(c));
    return id;
}
void Input::RemovePointerConsumer(ConsumerId id) {
    // Uses FindState so that removing a consumer doesn't create the state.
    if (InputState* s = FindState()) std::erase_if(s->consumers, [id](const auto& c) { return c.id == id; });
}
const std::vector<PointerEvent>& Input::pointerEvents() {
    static const std::vector<PointerEvent> kNone;
    const InputState* s = ReadState();
    return s ? s->pointerEvents : kNone;
}

Input::ConsumerId Input::AddEventListener(EventListener listener) {
    InputState* s = TryState();
    if (!s) return 0;
    ConsumerId id = s->nextId++;
    s->listeners.push_back({id, std::move(listener)});
    return id;
}
void Input::RemoveEventListener(ConsumerId id) {
    if (InputState* s = TryState()) std::erase_if(s->listeners, [id](const auto& l) { return l.id == id; });
}

// Drops queued events, held keys, touches and pointer captures, but keeps registrations and
// settings. The kept members are moved out before the state is overwritten and put back after.
void Input::Reset() {
    InputState* s = TryState();
    if (!s) return;
    Vec2 scale = s->referenceScale;
    auto consumers = std::move(s->consumers);
    auto listeners = std::move(s->listeners);
    // Kept so that new ids can't match ones that callers still hold from before the reset.
    ConsumerId nextId = s->nextId;
    bool textWanted = s->textWanted;
    InputDevice device = s->lastDevice;
    *s = InputState{};
    s->textWanted = textWanted;
    s->lastDevice = device;
    s->referenceScale = scale;
    s->consumers = std::move(consumers);
    s->listeners = std::move(listeners);
    s->nextId = nextId;
}

}  // namespace kl
