#pragma once
// The persistent key-value settings store: integer, float and text values under string keys, kept in memory and
// written to "settings.json" in StorageDirs::ConfigDir() by Save() (atomically, keeping the previous version as a
// backup). Loaded on first use and again after StorageDirs::SetDataDir. A getter answers its default when the key
// is absent or holds a value of another type. Keys and texts must be UTF-8: a setter given anything else logs and
// changes nothing. A settings file that cannot be parsed (or nests deeper than JsonNesting::kMaxDepth, or is not
// a file at all) is moved aside ("settings.json.damaged-…"), the backups are tried newest first, and the store
// otherwise starts empty; nothing is lost.
// Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kl {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    // The store of the current folders.
    static SettingsStore& Shared();

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int deft = 0);
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float deft = 0.0f);
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view deft = {});
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the store to disk when it changed since the last save. False when the write failed (logged).
    bool Save();

    // Drops the in-memory state so that the next access reads the file again (tests, folder changes).
    void Reload();

private:
    using Value = std::variant<int, float, std::string>;
    void EnsureLoaded();
    void Load();

    std::map<std::string, Value, std::less<>> values_;
    bool loaded_ = false;
    bool dirty_ = false;
    unsigned generation_ = 0;
    std::string dir_;
};

}  // namespace kl
