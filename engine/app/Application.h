#pragma once
// Runs the game: parses the command line, sets up logging, random seeds, storage folders, the renderer (a
// portrait window, or a headless software surface), input and the frame loop, then hands the engine to the game's
// setup. Returns the process exit status (2 for a bad command line).
//
// The window opens at 540 × 960 (resizable; F11 toggles fullscreen) and the game pauses while it is not focused.
// A headless run draws 1080 × 1920 unless --size says otherwise and opens no audio device.
#include <functional>
#include <string>

#include "engine/app/CommandLine.h"

namespace kl {

class Engine;

struct GameDefinition {
    std::string title = "Game";
    std::string version = "0.0.0";
    // Called once the engine, renderer and storage exist: register scenes and process-wide services.
    // The first registered scene is loaded after it returns.
    std::function<void(Engine&, const AppOptions&)> setup;
    // Called before the engine is torn down (flush settings and saves).
    std::function<void()> shutdown;
};

int RunApplication(int argc, char** argv, const GameDefinition& game);

}  // namespace kl
