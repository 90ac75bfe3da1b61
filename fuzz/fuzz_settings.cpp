// The settings store: any settings file loads (a damaged one is moved aside), answers every getter, takes a text
// value made of the input's bytes and is written and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Scratch scratch;
    static bool ready = (fuzz::QuietLog(), kl::StorageDirs::SetDataDir(scratch.dir()), true);
    (void)ready;
    const std::string text(fuzz::AsText(data, size));
    FILE* f = std::fopen(scratch.File(kl::SettingsStore::kFileName).c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);

    kl::SettingsStore& store = kl::SettingsStore::Shared();
    store.Reload();
    for (const char* key : {"AreaIndex", "MusicVolume", "LanguageName", "", "a"}) {
        store.GetInt(key, 7);
        store.GetFloat(key, 0.5f);
        store.GetString(key, "x");
        store.HasKey(key);
    }
    // Any text the game might be handed (a name typed in, a value from a download) must be stored safely.
    store.SetString("fuzzed", text.substr(0, 64));
    store.SetInt("AreaIndex", static_cast<int>(size));
    store.Save();
    store.Reload();
    store.GetString("fuzzed");
    scratch.Clear();
    store.Reload();
    return 0;
}
