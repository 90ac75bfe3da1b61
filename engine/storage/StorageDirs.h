#pragma once
// Where the game keeps what it persists. The settings store lies in the user's config folder
// ($XDG_CONFIG_HOME/<folder> or ~/.config/<folder>), whole files (the save records) in the private data folder
// ($XDG_DATA_HOME/<folder> or ~/.local/share/<folder>), <folder> being the game's folder name (SetFolderName,
// "game" until the game sets it). SetDataDir(dir) puts both directly in dir; it is meant for start-up (the
// --data-dir option) and for tests. Folders are created on the first write, not here.
#include <string>

namespace kl {

class StorageDirs {
public:
    // An empty dir returns to the default folders.
    static void SetDataDir(std::string dir);
    // The game's folder name under the user's folders: one path segment, no "/" and not "." or ".."; anything
    // else is refused with a log line and the name stays as it was.
    static void SetFolderName(std::string name);
    static const std::string& FolderName();
    static std::string ConfigDir();
    static std::string DataDir();
    // Changes with every SetDataDir, so holders of cached state can tell that the folders moved.
    static unsigned Generation();
};

}  // namespace kl
