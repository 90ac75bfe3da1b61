#pragma once
// The polite ways of asking a running game to stop: SIGTERM (the system shutting down), SIGINT (Ctrl+C in a
// terminal) and SIGHUP (the terminal or session going away). Each only raises a flag; the frame loop sees it at
// the top of the next frame and ends the way closing the window does, so the game's shutdown (the last save) runs.
// A second signal while the first is still being handled ends the process at once (a shutdown that hangs can
// still be interrupted).
namespace kl {

class QuitSignals {
public:
    // Installs the handlers (again after SDL_Init, which puts in its own for SIGINT and SIGTERM).
    static void Install();
    // The signal that asked to stop, or 0.
    static int Requested();
    // Forgets a request (tests).
    static void Clear();
};

}  // namespace kl
