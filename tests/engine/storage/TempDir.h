#pragma once
// A fresh folder under /tmp that the storage layer uses for the length of one test.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"

namespace kl::test {

class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelpline-storage-XXXXXX").string();
        path = mkdtemp(pattern.data());
        StorageDirs::SetDataDir(path);
        SettingsStore::Shared().Reload();
    }
    ~TempDataDir() {
        StorageDirs::SetDataDir({});
        SettingsStore::Shared().Reload();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

}  // namespace kl::test
