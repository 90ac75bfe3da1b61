/*
 * Ties coroutines to the engine clock: a timed or conditional awaitable writes into the suspended
 * routine's promise what it waits for, while awaiting another routine nests that one as a child.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace kl {

// The exception stops here: the routine then counts as done, and a parent awaiting it goes on as
// after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
}

Routine::promise_type::~promise_type() {
    if (wait.child) wait.child.destroy();
}

// Runs the child at once up to its first wait. If it has already ended, returning false lets the
// parent continue without losing a frame; otherwise the parent's wait record takes over the
// child's handle.
bool Routine::await_suspend(Handle parent) {
    Handle child = Release();
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;
    }
    auto& w = parent.promise().wait;
    w = {};
    w.kind = WaitKind::Child;
    w.child = child;
    return true;
}

static void Suspend(Routine::Handle h, WaitKind kind, int64_t wakeUs) {
    auto& w = h.promise().wait;
    w.kind = kind;
    w.wakeUs = wakeUs;
    w.until = nullptr;
    w.suspendedFrame = Engine::Current().clock().frame;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::GameTime, Engine::Current().clock().timeUs + Time::SecondsToUs(seconds));
}
void WaitSecondsRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, WaitKind::RealTime, Engine::Current().clock().unscaledTimeUs + Time::SecondsToUs(seconds));
}
void NextFrame::await_suspend(Routine::Handle h) const { Suspend(h, WaitKind::NextFrame, 0); }
void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
    // A wait that begins while end-of-frame routines run resumes at the end of the next frame.
    Suspend(h, WaitKind::EndOfFrame, Engine::Current().inEndOfFrame() ? 1 : 0);
}
void WaitUntil::await_suspend(Routine::Handle h) {
    Suspend(h, WaitKind::Until, 0);
    h.promise().wait.until = std::move(condition);
}
void WaitWhile::await_suspend(Routine::Handle h) {
    Suspend(h, WaitKind::Until, 0);
    h.promise().wait.until = [c = std::move(condition)] { return !c(); };
}

}  // namespace kl
