#include "engine/storage/StorageDirs.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace kl {

namespace {
std::string gOverride;
unsigned gGeneration = 0;

std::string FromEnvironment(const char* xdgVar, const char* homeSuffix) {
    const char* xdg = std::getenv(xdgVar);
    if (xdg && *xdg == '/') return std::string(xdg) + "/kelpline";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + homeSuffix;
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("No HOME folder: keeping settings and saves in ./kelpline-data");
    }
    return "kelpline-data";
}
}  // namespace

void StorageDirs::SetDataDir(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    gOverride = std::move(dir);
    ++gGeneration;
}

std::string StorageDirs::ConfigDir() {
    return gOverride.empty() ? FromEnvironment("XDG_CONFIG_HOME", "/.config/kelpline") : gOverride;
}

std::string StorageDirs::DataDir() {
    return gOverride.empty() ? FromEnvironment("XDG_DATA_HOME", "/.local/share/kelpline") : gOverride;
}

unsigned StorageDirs::Generation() { return gGeneration; }

}  // namespace kl
