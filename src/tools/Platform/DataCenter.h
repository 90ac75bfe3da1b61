#pragma once
// The game's single door to persistent storage: the settings store (small values such as the sea area, volumes,
// flags and timers) and whole text files in the private data folder (the save records), optionally encrypted
// with Encryption under the file key. The file key comes from the build setting KELPLINE_EN_KEY and may be
// overridden by the environment variable of the same name; it must stay the same for as long as files written
// with it are to be read, and it is never logged. Process-wide (DataCenter::instance()), main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelpline {

// Unusable: something that is not a file (a folder, a FIFO, a device, a symbolic-link loop) is at the name.
enum class SaveFileStatus { Missing, Ok, Damaged, Unusable };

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

    // Files in the data folder; names are plain file names (see kl::AtomicFile). Each file keeps up to
    // kl::AtomicFile::kBackupCount backups, "name.bak" being the newest.
    bool IsFileExist(std::string_view fileName);
    // The text, or empty text when the file is missing or cannot be read or decrypted.
    std::string LoadFileData(std::string_view fileName, bool isEncrypt);
    // Tells a missing file from one that cannot be read, decoded or decrypted, and from something that is no file.
    SaveFileRead LoadFileDataChecked(std::string_view fileName, bool isEncrypt);
    // A backup generation (1 = newest, "name.bak") read the same way.
    SaveFileRead LoadBackupChecked(std::string_view fileName, bool isEncrypt, int generation = 1);
    // A file set aside earlier, by its name in the data folder (see DamagedNames).
    SaveFileRead LoadAsideChecked(std::string_view asideName, bool isEncrypt);
    // Writes atomically, the replaced version becoming the newest backup. False when the write failed (logged);
    // the old file is then untouched.
    bool SaveFileData(std::string_view fileName, std::string_view data, bool isEncrypt);
    // Writes atomically and leaves the backups alone: a record restored from one of them goes back in place.
    bool RestoreFileData(std::string_view fileName, std::string_view data, bool isEncrypt);
    // Deletes the file and its backups if they exist.
    void DeleteFile(std::string_view fileName);
    // Renames whatever is at the name (a damaged file, or a folder, FIFO or link in its place) to
    // "name.damaged-YYYYMMDD-HHMMSS"; the new full path, or nothing.
    std::optional<std::string> MoveDamagedAside(std::string_view fileName);
    std::optional<std::string> MoveDamagedBackupAside(std::string_view fileName, int generation = 1);
    // Keeps a copy of a damaged file under such a name and leaves the file in place (to be replaced by a good one).
    std::optional<std::string> KeepDamagedCopy(std::string_view fileName);
    // Names of the damaged files set aside for fileName, newest first.
    std::vector<std::string> DamagedNames(std::string_view fileName);
    bool HasAnyBackup(std::string_view fileName);
    // Anything is at the name, a file or not.
    bool IsOccupied(std::string_view fileName);
    std::string FilePath(std::string_view fileName) const;
    // The data folder in use.
    std::string Folder() const;

    // The file key in use: $KELPLINE_EN_KEY when set and not empty, else the build's default.
    std::string enKey() const;

private:
    DataCenter() = default;
    SaveFileRead ReadStored(std::string_view storedName, bool isEncrypt) const;
};

}  // namespace kelpline
