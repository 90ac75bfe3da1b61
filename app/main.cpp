/*
 * Runs the game's definition through the engine, whose result becomes the exit code.
 */
#include "engine/app/Application.h"
#include "src/game/KelplineGame.h"

using namespace kelpline;

int main(int argc, char** argv) { return kl::RunApplication(argc, argv, kelpline::GameDefinition()); }
