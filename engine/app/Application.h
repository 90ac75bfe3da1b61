#pragma once
// Runs the game: parses the command line, sets up logging, random seeds, storage folders, the renderer (a
// portrait window, or a headless software surface), input and the frame loop, then hands the engine to the game's
// setup. Returns the process exit status (2 for a bad command line).
//
// The window opens at 540 × 960 (resizable; F11 toggles fullscreen) and the game pauses while it is not focused.
// A headless run draws 1080 × 1920 unless --size says otherwise and opens no audio device.
// The wall clock (dates) reads the system clock (moved by --clock-shift) every frame in a live window; headless,
// fixed-step, recorded and replayed runs take it from the frames instead, from the session file's start when
// replaying, so a replay sees the dates of its recording.
#include <functional>
#include <string>

#include "engine/app/CommandLine.h"

namespace kl {

class Engine;

struct GameDefinition {
    std::string title = "Game";
    std::string version = "0.0.0";
    // One word for the game's own folders and files: the settings and saves live in ~/.config/<id> and
    // ~/.local/share/<id>, and recorded sessions start with "# <id>-session".
    std::string id = "game";
    // An environment variable that may name the content folder when --content-dir does not (empty: none).
    std::string contentDirVariable;
    // Called once the engine, renderer and storage exist: register scenes and process-wide services.
    // The first registered scene is loaded after it returns.
    std::function<void(Engine&, const AppOptions&)> setup;
    // Called before the engine is torn down (flush settings and saves).
    std::function<void()> shutdown;
};

int RunApplication(int argc, char** argv, const GameDefinition& game);

}  // namespace kl
