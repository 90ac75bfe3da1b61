/*
 * Works out the settings and data folders on each request from an override, the environment and
 * the game's folder name. Nothing is cached here; instead a counter rises when the override or the
 * name is set, and SettingsStore compares it to know when to reload.
 */
#include "engine/storage/StorageDirs.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace kl {

namespace {
// Empty means no override.
std::string gOverride;
std::string gFolder = "game";
unsigned gGeneration = 0;

std::string FromEnvironment(const char* xdgVar, const char* homeSuffix) {
    const char* xdg = std::getenv(xdgVar);
    // A relative XDG path is ignored. With /cfg and the name "game" the result is /cfg/game.
    if (xdg && *xdg == '/') return std::string(xdg) + "/" + gFolder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + homeSuffix + gFolder;
    // Shared by both folder kinds, so the warning appears once per run.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("No HOME folder: keeping settings and saves in ./" + gFolder + "-data");
    }
    return gFolder + "-data";
}
}  // namespace

void StorageDirs::SetDataDir(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    gOverride = std::move(dir);
    ++gGeneration;
}

void StorageDirs::SetFolderName(std::string name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        Log::Error("Not a folder name for the settings and saves: \"" + name + "\"");
        return;
    }
    // Setting the same name again must not advance the counter, or holders would reload for
    // nothing.
    if (name == gFolder) return;
    gFolder = std::move(name);
    ++gGeneration;
}

const std::string& StorageDirs::FolderName() { return gFolder; }

std::string StorageDirs::ConfigDir() {
    return gOverride.empty() ? FromEnvironment("XDG_CONFIG_HOME", "/.config/") : gOverride;
}

std::string StorageDirs::DataDir() {
    return gOverride.empty() ? FromEnvironment("XDG_DATA_HOME", "/.local/share/") : gOverride;
}

unsigned StorageDirs::Generation() { return gGeneration; }

}  // namespace kl
