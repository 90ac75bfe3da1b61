/*
 * One handler stores the first signal's number, which Requested returns until Clear resets it.
 */
#include "engine/app/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace kl {

namespace {
volatile std::sig_atomic_t gRequested = 0;

void OnQuitSignal(int sig) {
    // A second signal gets the default action back before raise, or raising would only enter this
    // handler again.
    if (gRequested != 0) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    gRequested = sig;
}
}  // namespace

void QuitSignals::Install() {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGHUP, SIGINT, SIGTERM}) sigaction(sig, &sa, nullptr);
}

int QuitSignals::Requested() { return gRequested; }

void QuitSignals::Clear() { gRequested = 0; }

}  // namespace kl
