#pragma once
// Where the game keeps what it persists. The settings store lies in the user's config folder
// ($XDG_CONFIG_HOME/kelpline or ~/.config/kelpline), whole files (the save records) in the private data folder
// ($XDG_DATA_HOME/kelpline or ~/.local/share/kelpline). SetDataDir(dir) puts both directly in dir; it is meant
// for start-up (the --data-dir option) and for tests. Folders are created on the first write, not here.
#include <string>

namespace kl {

class StorageDirs {
public:
    // An empty dir returns to the default folders.
    static void SetDataDir(std::string dir);
    static std::string ConfigDir();
    static std::string DataDir();
    // Changes with every SetDataDir, so holders of cached state can tell that the folders moved.
    static unsigned Generation();
};

}  // namespace kl
