/*
 * Runs one session from command line to exit status. Options, replay, script and output files are
 * checked first, then the random seed is set and SDL, the renderer and audio are opened. Each
 * round of the loop queues SDL events as input, chooses a frame length and passes it to
 * Engine::Step. A recording keeps these lengths with the seed and the input, and a replay feeds
 * them back in place of the clock and live events. The engine lives in an inner block so that it
 * is gone before the device, audio and SDL are closed.
 */
#include "engine/app/Application.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/app/FramePacer.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/SdlKeys.h"
#include "engine/app/SessionFile.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/ContentPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/StorageDirs.h"

namespace kl {
namespace {

constexpr int kWindowWidth = 540, kWindowHeight = 960;
constexpr int kHeadlessWidth = 1080, kHeadlessHeight = 1920;
constexpr int64_t kMaxFrameUs = 100000;  // a long stall counts as one tenth of a second of game time

// Translates one SDL event and hands it to Input. Event types without a case here, and keys that
// map to None, are dropped by returning early.
void QueueSdlEvent(const SDL_Event& e, RenderDevice& device) {
    // Mouse positions arrive in window points; the renderer draws in pixels (they differ on high-DPI screens).
    auto toPixels = [&device](int x, int y) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(device.window(), &ww, &wh);
        // A window 540 points wide drawn at 1080 pixels gives sx = 2, so x = 100 becomes 200. A
        // size of 0 falls back to a scale of 1 instead of dividing by zero.
        float sx = ww > 0 ? static_cast<float>(device.width()) / ww : 1.0f;
        float sy = wh > 0 ? static_cast<float>(device.height()) / wh : 1.0f;
        return Vec2{x * sx, y * sy};
    };
    InputEvent ev;
    switch (e.type) {
        case SDL_KEYDOWN:
            // SDL repeats the key-down event while a key is held; only the first press is passed
            // on.
            if (e.key.repeat) return;
            ev.type = InputEventType::KeyDown;
            ev.key = KeyFromSdl(e.key.keysym.sym);
            if (ev.key == KeyCode::None) return;
            break;
        case SDL_KEYUP:
            ev.type = InputEventType::KeyUp;
            ev.key = KeyFromSdl(e.key.keysym.sym);
            if (ev.key == KeyCode::None) return;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as finger events
            ev.type = InputEventType::MouseMove;
            ev.position = toPixels(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp;
            // Left is 0 and right is 1; the middle button and any further ones all become 2.
            ev.button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            ev.position = toPixels(e.button.x, e.button.y);
            break;
        case SDL_TEXTINPUT:
            ev.type = InputEventType::Text;
            ev.text = e.text.text;
            if (ev.text.empty()) return;
            break;
        case SDL_MOUSEWHEEL:
            ev.type = InputEventType::MouseWheel;
            ev.wheel = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ev.type = e.type == SDL_FINGERDOWN ? InputEventType::TouchBegan
                      : e.type == SDL_FINGERUP ? InputEventType::TouchEnded
                                               : InputEventType::TouchMoved;
            // SDL finger ids are 64 bits wide. The mask keeps the low 31 bits, so the int cannot
            // turn negative.
            ev.fingerId = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
            // SDL gives finger positions as fractions of the window, so they scale straight to
            // pixels: 0.5 on a 1080 wide device is 540.
            ev.position = {e.tfinger.x * device.width(), e.tfinger.y * device.height()};
            break;
        default:
            return;
    }
    Input::QueueEvent(ev);
}

// True when path can be written; an existing file is left as it is and a new one is not left behind.
bool CanWriteFile(const std::string& path) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    // Append mode creates a missing file but does not cut an existing one, which is why existed
    // has to be read before this call.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    if (!existed) std::filesystem::remove(path, ec);
    return true;
}

}  // namespace

int RunApplication(int argc, char** argv, const GameDefinition& game) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string program = argc > 0 ? std::string(argv[0]) : game.title;
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), parsed.error.c_str(), Usage(program).c_str());
        return 2;
    }
    AppOptions opt = parsed.options;
    if (opt.help) {
        std::printf("%s %s\n\n%s", game.title.c_str(), game.version.c_str(), Usage(program).c_str());
        return 0;
    }
    if (opt.version) {
        std::printf("%s %s\n", game.title.c_str(), game.version.c_str());
        return 0;
    }
    Log::SetLevel(opt.logLevel);

    std::optional<SessionFile> replay;
    if (opt.replay) {
        replay = SessionFile::Load(*opt.replay, game.id);
        if (!replay) {
            std::fprintf(stderr, "%s: cannot replay '%s' (see the log above)\n", program.c_str(), opt.replay->c_str());
            return 2;
        }
        // The recorded seed and size replace those of the command line, because random results and
        // pointer positions depend on them. A recorded width of 0 leaves the size options alone.
        opt.seed = replay->seed;
        if (replay->width > 0) {
            opt.width = replay->width;
            opt.height = replay->height;
        }
        // An explicit --frames still wins; otherwise the run ends with the last recorded frame.
        if (!opt.frames) opt.frames = static_cast<int64_t>(replay->frameUs.size());
    }
    std::optional<InputScript> script;
    if (opt.inputScript) {
        script = InputScript::Load(*opt.inputScript);
        if (!script) {
            std::fprintf(stderr, "%s: cannot read the input script '%s'\n", program.c_str(), opt.inputScript->c_str());
            return 2;
        }
    }
    // Files written after the last frame are checked now, so a long session is not played for nothing.
    for (const auto* out : {&opt.record, &opt.screenshot}) {
        if (*out && !CanWriteFile(**out)) {
            std::fprintf(stderr, "%s: cannot write '%s'\n", program.c_str(), (*out)->c_str());
            return 2;
        }
    }

    // Without --seed the clock's tick count serves as one. It is kept in a variable because a
    // recording has to store the seed that was really used.
    uint64_t seed =
        opt.seed ? *opt.seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::Seed(seed);
    SetContentDirVariable(game.contentDirVariable);
    if (opt.contentDir) SetContentDir(*opt.contentDir);
    StorageDirs::SetFolderName(game.id);
    if (opt.dataDir) StorageDirs::SetDataDir(*opt.dataDir);

    // The last argument 0 of setenv keeps a driver that the environment already names. This has to
    // happen before SDL starts.
    if (opt.headless) {
        // A headless run never needs a display or a sound card.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) Log::Error(std::string("SDL_Init: ") + SDL_GetError());

    std::unique_ptr<RenderDevice> device;
    if (opt.headless) {
        device = RenderDevice::CreateHeadless(opt.width > 0 ? opt.width : kHeadlessWidth,
                                              opt.height > 0 ? opt.height : kHeadlessHeight);
    } else {
        device = RenderDevice::CreateWindowed(game.title, opt.width > 0 ? opt.width : kWindowWidth,
                                              opt.height > 0 ? opt.height : kWindowHeight, true, true);
        if (!device) {
            Log::Warning("No window could be opened; running headless instead");
            // Setting the option makes the rest of the run act as if --headless had been given: no
            // audio device, dates taken from frames, and fixed frame lengths.
            opt.headless = true;
            device = RenderDevice::CreateHeadless(kHeadlessWidth, kHeadlessHeight);
        }
    }
    if (!device) {
        std::fprintf(stderr, "%s: no renderer could be created\n", program.c_str());
        return 1;
    }

    // With --headless no sound device is opened: every sound stays silent.
    if (!opt.headless) AudioDevice::Open();

    int status = 0;
    {
        Engine engine;
        WallClock& wallClock = engine.wallClock();
        wallClock.SetShift(opt.clockShiftSeconds * 1'000'000);
        // SystemReading gets the shift set above, so --clock-shift also moves the starting date of
        // these runs unless the session file supplies one.
        if (replay || opt.record || opt.headless || opt.fixedStep) {
            // A session file from before the clock was recorded replays from today's date.
            wallClock.FollowFrames(replay && replay->wallClockStart ? *replay->wallClockStart
                                                                    : WallClock::SystemReading(wallClock.shift()),
                                   engine.clock().unscaledTimeUs);
        } else {
            wallClock.SetSource({});
        }
        RenderSystem renderSystem(engine, *device);
        if (game.setup) game.setup(engine, opt);
        if (engine.scenes().sceneCount() > 0) engine.scenes().LoadScene(0);

        InputRecorder recorder;
        SessionFile session;
        session.tag = game.id;
        // Start date, seed and size are taken before the first frame, as a replay must begin from
        // the same state. Frame lengths are added in the loop and the input after it.
        if (opt.record) {
            session.wallClockStart = wallClock.start();
            session.seed = seed;
            session.width = device->width();
            session.height = device->height();
            recorder.Start();
        }
        if (replay) replay->input.Play();
        if (script) script->Play();

        // SDL starts with text input on; it runs only while a text field is focused (it opens the IME).
        bool textInputOn = false;
        SDL_StopTextInput();
        bool running = true, focused = true, fullscreen = false;
        // From here on SIGHUP, SIGINT and SIGTERM end the loop like closing the window, so the shutdown save runs.
        QuitSignals::Install();
        auto last = std::chrono::steady_clock::now();
        FramePacer pacer;
        auto steadyUs = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        int64_t frame = 0;
        while (running) {
            // Tested before stepping, so --frames 0 steps nothing and --frames 3 steps frames 0, 1
            // and 2.
            if (opt.frames && frame >= *opt.frames) break;
            if (int sig = QuitSignals::Requested()) {
                Log::Warning(std::string("Quitting on signal SIG") + sigabbrev_np(sig) + ": saving first");
                break;
            }
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) running = false;
                if (device->window() && e.type == SDL_WINDOWEVENT) {
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        focused = false;
                        // Keys and buttons may be released while another window has the focus, and
                        // those releases would not arrive here.
                        Input::Reset();
                    }
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) device->RefreshSize();
                }
                // Handled ahead of the replay check below, so F11 works during a replay too.
                // Ignoring repeats keeps a held key from flipping the mode back and forth.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && device->window() && !e.key.repeat) {
                    fullscreen = !fullscreen;
                    SDL_SetWindowFullscreen(device->window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                    device->RefreshSize();
                }
                // Live input is left out while a replay or script plays, since extra events would
                // change the outcome.
                if (!replay && !script) QueueSdlEvent(e, *device);
            }
            if (!running) break;
            // A window in the background holds the game and its sounds; scripted runs with --frames never wait.
            const bool paused = !focused && !opt.headless && !opt.frames;
            if (paused != AudioDevice::IsPaused()) AudioDevice::SetPaused(paused);
            if (paused) {
                // With a null event SDL only waits and leaves the event queued for the poll above.
                // The 100 ms limit lets the loop notice a quit signal even when no event comes.
                SDL_WaitEventTimeout(nullptr, 100);
                // Moves the reference time along, so the time spent in the background is not
                // counted in the next frame.
                last = std::chrono::steady_clock::now();
                continue;
            }
            bool lastFrame = opt.frames && frame + 1 >= *opt.frames;
            // The last frame is held back from the window so that the screenshot can be taken
            // first; Present is called by hand after SavePng.
            if (lastFrame && opt.screenshot && device->window()) renderSystem.presentOnRender = false;

            // Only a window waits for its frame rate; headless and fixed-step runs go as fast as they can.
            if (device->window() && !opt.fixedStep) {
                int fps = engine.targetFrameRate();
                if (int64_t wait = pacer.WaitUs(steadyUs(), fps); wait > 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(wait));
                // The clock is read again after the sleep, so the pacer learns when the frame
                // really began and not when it was due.
                pacer.FrameStarted(steadyUs());
            }
            int64_t dtUs;
            // Recorded lengths come first. If --frames asks for more frames than were recorded,
            // the rest use fixed or measured time.
            if (replay && static_cast<size_t>(frame) < replay->frameUs.size()) {
                dtUs = replay->frameUs[static_cast<size_t>(frame)];
            } else if (opt.fixedStep || opt.headless) {
                int64_t n = engine.clock().frame;
                // A sixtieth of a second is not a whole number of microseconds. Subtracting
                // rounded totals gives 16666, 16667, 16667 and so on, which adds up to exactly
                // 1000000 every 60 frames, where a constant 16666 would drift.
                dtUs = (n + 1) * 1000000 / 60 - n * 1000000 / 60;
            } else {
                auto now = std::chrono::steady_clock::now();
                dtUs = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
                last = now;
                // last has already moved to now, so the time cut off here is dropped and not
                // carried into the next frame.
                if (dtUs > kMaxFrameUs) dtUs = kMaxFrameUs;
            }
            // Stored after the limit is applied, so a replay steps by the same lengths the engine
            // received.
            if (opt.record) session.frameUs.push_back(dtUs);
            engine.Step(dtUs);
            ++frame;
            // Compared after the step, in which a text field may have gained or lost the focus;
            // SDL is called only when the answer changes.
            if (Input::textInputWanted() != textInputOn) {
                textInputOn = !textInputOn;
                if (textInputOn)
                    SDL_StartTextInput();
                else
                    SDL_StopTextInput();
            }
            if (lastFrame && opt.screenshot) {
                if (!device->SavePng(*opt.screenshot)) status = 1;
                if (device->window()) device->Present();
            }
        }
        // Without --frames no frame is known to be the last until the loop has ended.
        if (opt.screenshot && !opt.frames) device->SavePng(*opt.screenshot);
        if (opt.record) {
            recorder.Stop();
            session.input = recorder.script();
            // A failed save changes the exit status but does not skip the game's shutdown below.
            if (!session.Save(*opt.record)) status = 1;
        }
        if (game.shutdown) game.shutdown();
    }
    // The device goes before SDL_Quit because its window belongs to SDL.
    device.reset();
    AudioDevice::Close();
    SDL_Quit();
    return status;
}

}  // namespace kl
