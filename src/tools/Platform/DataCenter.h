#pragma once
// The game's single door to persistent storage: the settings store (small values such as the sea area, volumes,
// flags and timers) and whole text files in the private data folder (the save records), optionally encrypted
// with Encryption under the file key. The file key comes from the build setting KELPLINE_EN_KEY and may be
// overridden by the environment variable of the same name; it must stay the same for as long as files written
// with it are to be read, and it is never logged. Process-wide (DataCenter::instance()), main thread only.
#include <optional>
#include <string>
#include <string_view>

namespace kelpline {

enum class SaveFileStatus { Missing, Ok, Damaged };

struct SaveFileRead {
    SaveFileStatus status = SaveFileStatus::Missing;
    std::string text;  // the plain text when Ok
};

class DataCenter {
public:
    static DataCenter& instance();

    // Settings store; getters answer deft for an absent key (or one holding another type).
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name, int deft = 0);
    void SetString(std::string_view name, std::string_view value);
    std::string GetString(std::string_view name, std::string_view deft = {});
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float deft = 0.0f);
    // Stored as the integer 1 or 0; GetBool is true exactly when the stored integer is 1.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    bool HasKey(std::string_view name);
    void DeleteKey(std::string_view name);
    // Flushes the settings store to disk; false when that failed (logged).
    bool PlayerPrefsSave();

    // Files in the data folder; names are plain file names (see kl::AtomicFile).
    bool IsFileExist(std::string_view fileName);
    // The text, or empty text when the file is missing or cannot be read or decrypted.
    std::string LoadFileData(std::string_view fileName, bool isEncrypt);
    // Tells a missing file from one that cannot be read, decoded or decrypted.
    SaveFileRead LoadFileDataChecked(std::string_view fileName, bool isEncrypt);
    // The previous version kept by the last write ("name.bak"), read the same way.
    SaveFileRead LoadBackupChecked(std::string_view fileName, bool isEncrypt);
    // Writes atomically, keeping the previous version as the backup. False when the write failed (logged); the
    // old file is then untouched.
    bool SaveFileData(std::string_view fileName, std::string_view data, bool isEncrypt);
    // Deletes the file and its backup if they exist.
    void DeleteFile(std::string_view fileName);
    // Renames a file that could not be used to "name.damaged-YYYYMMDD-HHMMSS"; the new full path, or nothing.
    std::optional<std::string> MoveDamagedAside(std::string_view fileName);
    std::optional<std::string> MoveDamagedBackupAside(std::string_view fileName);
    std::string FilePath(std::string_view fileName) const;

    // The file key in use: $KELPLINE_EN_KEY when set and not empty, else the build's default.
    std::string enKey() const;

private:
    DataCenter() = default;
    SaveFileRead Decode(std::string_view path, bool readOk, bool missing, std::string text, bool isEncrypt) const;
};

}  // namespace kelpline
