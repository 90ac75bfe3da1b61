#pragma once
// A fresh storage folder for the game's save files and settings while a scenario runs, removed at the end, so a
// benchmark never reads or writes the player's own progress.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"

namespace kl::bench {

class ScratchData {
public:
    // name: a word for the folder, e.g. "census" makes /tmp/kelpline-census-XXXXXX.
    explicit ScratchData(const char* name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("kelpline-") + name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "bench: cannot make a scratch folder from %s\n", pattern.c_str());
            std::exit(1);
        }
        path_ = pattern;
        StorageDirs::SetDataDir(path_);
        SettingsStore::Shared().Reload();
    }
    ~ScratchData() {
        StorageDirs::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

private:
    std::string path_;
};

}  // namespace kl::bench
