/*
 * Runs the whole application with a small probe scene to check that losing window focus stops the
 * frames and that the pause does not show up as one long frame. The probe queues a focus-lost
 * event, a timer queues the focus-gained event, and the first frame after that records the real
 * time passed and the delta the game saw. The shutdown hook copies these values out, and the test
 * judges them after RunApplication returns.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"

namespace kl {
namespace {

using Clock = std::chrono::steady_clock;

void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// Called by SDL's timer, so it works even when no frames run. Returning 0 cancels the timer, which
// makes it fire just once.
Uint32 RegainFocus(Uint32, void*) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    return 0;
}

// Sends the window to the background on its tenth frame, brings it back 300 ms later from a timer (no frame runs
// in between to do it) and quits ten frames after that.
class FocusProbe : public Component {
public:
    bool windowed = false;
    int64_t lostFrame = -1, backFrame = -1;
    float backDelta = -1;
    double gapMs = 0;
    Clock::time_point lostAt;
    void Update() override {
        const int64_t frame = Time::frameCount();
        if (frame == 10) {
            windowed = RenderDevice::Current() && RenderDevice::Current()->window();
            if (!windowed) return Quit();
            lostFrame = frame;
            lostAt = Clock::now();
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            SDL_AddTimer(300, RegainFocus, nullptr);
        } else if (lostFrame >= 0 && backFrame < 0) {
            // The first frame after the loss, whatever let it run. With a working pause it comes
            // about 300 ms later; if frames kept running it would be the very next one, with a gap
            // of a few milliseconds.
            backFrame = frame;
            backDelta = Time::unscaledDeltaTime();
            gapMs = std::chrono::duration<double, std::milli>(Clock::now() - lostAt).count();
        } else if (backFrame >= 0 && frame == backFrame + 10) {
            Quit();
        }
        if (frame > 2000) Quit();  // never hang the test run
    }
    static void Quit() {
        SDL_Event q{};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
    }
};

TEST(FocusPause, AWindowInTheBackgroundRunsNoFramesAndComesBackWithoutAJump) {
    // A real window without a display: the offscreen driver.
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string data = (std::filesystem::temp_directory_path() / "kelpline-focus-test").string();
    FocusProbe result;
    GameDefinition game;
    game.title = "FocusPause";
    game.setup = [&](Engine& engine, const AppOptions&) {
        engine.scenes().Register("Probe", [] { GameObject::Create("Probe")->AddComponent<FocusProbe>(); });
    };
    // The probe belongs to the scene, so its values are copied while the scene can still be
    // reached.
    game.shutdown = [&] {
        auto roots = Engine::Current().scenes().GetActiveScene()->GetRootGameObjects();
        if (!roots.empty())
            if (auto* p = roots.front()->GetComponent<FocusProbe>()) {
                result.windowed = p->windowed;
                result.lostFrame = p->lostFrame;
                result.backFrame = p->backFrame;
                result.backDelta = p->backDelta;
                result.gapMs = p->gapMs;
            }
    };
    std::vector<std::string> args = {"focus-test", "--size", "270x480", "--data-dir", data, "--log-level", "error"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    EXPECT_EQ(RunApplication(static_cast<int>(argv.size()), argv.data(), game), 0);
    std::filesystem::remove_all(data);
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    if (!result.windowed) GTEST_SKIP() << "no window could be opened here";
    // The timer waits 300 ms; 250 leaves room for timing error. The delta must stay under 0.05 s,
    // far below the 0.3 s that passed.
    EXPECT_GE(result.gapMs, 250.0) << "frames ran while the window was in the background";
    EXPECT_LT(result.backDelta, 0.05f) << "the time spent in the background reached the game";
    EXPECT_FALSE(AudioDevice::IsPaused());
}

}  // namespace
}  // namespace kl
