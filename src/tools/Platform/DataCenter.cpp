/*
 * Passes small values to the shared SettingsStore and whole files to AtomicFile in the data
 * folder, with optional encryption in between. Each load goes through ReadStored, which turns the
 * file status and the decryption result into one SaveFileStatus; both writers go through Encode,
 * which must succeed before the disk is touched. Current, backup and set-aside files differ just
 * in the name handed to ReadStored. A caller has to pass the same isEncrypt for reading as for
 * writing, since the flag is not recorded with the file.
 */
#include "src/tools/Platform/DataCenter.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageDirs.h"
#include "src/modules/encryption/Encryption.h"

#ifndef KELPLINE_EN_KEY_DEFAULT
#define KELPLINE_EN_KEY_DEFAULT "Kelpline@26"
#endif

namespace kelpline {
using namespace kl;

namespace {
SettingsStore& Prefs() { return SettingsStore::Shared(); }
}  // namespace

DataCenter& DataCenter::instance() {
    static DataCenter single;
    return single;
}

std::string DataCenter::enKey() const {
    const char* env = std::getenv("KELPLINE_EN_KEY");
    return env && *env ? std::string(env) : std::string(KELPLINE_EN_KEY_DEFAULT);
}

void DataCenter::SetInt(std::string_view name, int value) { Prefs().SetInt(name, value); }
int DataCenter::GetInt(std::string_view name, int deft) { return Prefs().GetInt(name, deft); }
void DataCenter::SetString(std::string_view name, std::string_view value) { Prefs().SetString(name, value); }
std::string DataCenter::GetString(std::string_view name, std::string_view deft) {
    return Prefs().GetString(name, deft);
}
void DataCenter::SetFloat(std::string_view name, float value) { Prefs().SetFloat(name, value); }
float DataCenter::GetFloat(std::string_view name, float deft) { return Prefs().GetFloat(name, deft); }
void DataCenter::SetBool(std::string_view name, bool value) { Prefs().SetInt(name, value ? 1 : 0); }
bool DataCenter::GetBool(std::string_view name) { return Prefs().GetInt(name, 0) == 1; }
bool DataCenter::HasKey(std::string_view name) { return Prefs().HasKey(name); }
void DataCenter::DeleteKey(std::string_view name) { Prefs().DeleteKey(name); }
bool DataCenter::PlayerPrefsSave() { return Prefs().Save(); }

std::string DataCenter::FilePath(std::string_view fileName) const {
    return AtomicFile::PathOf(StorageDirs::DataDir(), fileName);
}

bool DataCenter::IsFileExist(std::string_view fileName) { return AtomicFile::Exists(StorageDirs::DataDir(), fileName); }

std::string DataCenter::Folder() const { return StorageDirs::DataDir(); }

SaveFileRead DataCenter::ReadStored(std::string_view storedName, bool isEncrypt) const {
    std::string path = FilePath(storedName);
    FileRead r = AtomicFile::Read(StorageDirs::DataDir(), storedName);
    // Starts as Missing with empty text, which the Missing case returns unchanged. Text is filled
    // on the Ok path alone, so a caller must look at status to tell an empty file from a failed
    // read.
    SaveFileRead out;
    switch (r.status) {
        case ReadStatus::Missing:
            return out;
        case ReadStatus::Unusable:
            out.status = SaveFileStatus::Unusable;
            return out;
        case ReadStatus::Failed:
            // A failed read gets the same status as a failed decryption, so callers cannot tell
            // the two apart.
            out.status = SaveFileStatus::Damaged;
            return out;
        case ReadStatus::Ok:
            break;
    }
    std::string text = std::move(r.text);
    if (isEncrypt) {
        // Files made by hand with shell tools carry line breaks (base64 wraps at 76 columns); they are not data.
        std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
        auto plain = Encryption::TryAESDecryption(text, enKey());
        // Failure comes as an empty optional, not as empty text, so it is not confused with a
        // record whose plain text is empty.
        if (!plain) {
            Log::Error("Could not decrypt " + path);
            out.status = SaveFileStatus::Damaged;
            return out;
        }
        text = std::move(*plain);
    }
    out.status = SaveFileStatus::Ok;
    out.text = std::move(text);
    return out;
}

SaveFileRead DataCenter::LoadFileDataChecked(std::string_view fileName, bool isEncrypt) {
    Log::Info("读取文件：" + FilePath(fileName));
    return ReadStored(fileName, isEncrypt);
}

SaveFileRead DataCenter::LoadBackupChecked(std::string_view fileName, bool isEncrypt, int generation) {
    // The backup is decrypted with the key in use now, so one written under a different key does
    // not come back as its old text.
    return ReadStored(AtomicFile::BackupName(fileName, generation), isEncrypt);
}

SaveFileRead DataCenter::LoadAsideChecked(std::string_view asideName, bool isEncrypt) {
    return ReadStored(asideName, isEncrypt);
}

// Missing, Unusable and Damaged all become empty text, just like an empty file;
// LoadFileDataChecked is the one to use where that difference matters.
std::string DataCenter::LoadFileData(std::string_view fileName, bool isEncrypt) {
    SaveFileRead r = LoadFileDataChecked(fileName, isEncrypt);
    return r.status == SaveFileStatus::Ok ? std::move(r.text) : std::string();
}

namespace {
// The stored form of a record's text, or nothing when encryption failed (logged).
std::optional<std::string> Encode(const DataCenter& dc, std::string_view fileName, std::string_view data,
                                  bool isEncrypt) {
    std::string out = isEncrypt ? Encryption::AESEncryption(data, dc.enKey()) : std::string(data);
    // An empty result is taken as failure only when there was data to encrypt. Without this check
    // a failed encryption would replace a good record with an empty file.
    if (isEncrypt && out.empty() && !data.empty()) {
        Log::Error("Could not encrypt " + dc.FilePath(fileName) + "; nothing written");
        return std::nullopt;
    }
    return out;
}
}  // namespace

bool DataCenter::SaveFileData(std::string_view fileName, std::string_view data, bool isEncrypt) {
    auto out = Encode(*this, fileName, data, isEncrypt);
    // The && stops at an empty optional, so after a failed Encode the file and its backups stay as
    // they were.
    return out && AtomicFile::Write(StorageDirs::DataDir(), fileName, *out);
}

bool DataCenter::RestoreFileData(std::string_view fileName, std::string_view data, bool isEncrypt) {
    auto out = Encode(*this, fileName, data, isEncrypt);
    // Replace instead of Write, because Write would turn the version being replaced into the
    // newest backup and so disturb the set this record was restored from.
    return out && AtomicFile::Replace(StorageDirs::DataDir(), fileName, *out);
}

void DataCenter::DeleteFile(std::string_view fileName) {
    std::string dir = StorageDirs::DataDir();
    if (!AtomicFile::Remove(dir, fileName)) return;
    for (int g = 1; g <= AtomicFile::kBackupCount; ++g) AtomicFile::Remove(dir, AtomicFile::BackupName(fileName, g));
}

// The tag "damaged" has to be the same in the two moves, in KeepDamagedCopy and in DamagedNames,
// which looks the files up by it.
std::optional<std::string> DataCenter::MoveDamagedAside(std::string_view fileName) {
    return AtomicFile::MoveAside(StorageDirs::DataDir(), fileName, "damaged");
}

std::optional<std::string> DataCenter::MoveDamagedBackupAside(std::string_view fileName, int generation) {
    return AtomicFile::MoveAside(StorageDirs::DataDir(), AtomicFile::BackupName(fileName, generation), "damaged");
}

std::optional<std::string> DataCenter::KeepDamagedCopy(std::string_view fileName) {
    return AtomicFile::KeepAside(StorageDirs::DataDir(), fileName, "damaged");
}

std::vector<std::string> DataCenter::DamagedNames(std::string_view fileName) {
    return AtomicFile::AsideNames(StorageDirs::DataDir(), fileName, "damaged");
}

bool DataCenter::IsOccupied(std::string_view fileName) {
    return AtomicFile::Occupied(StorageDirs::DataDir(), fileName);
}

bool DataCenter::HasAnyBackup(std::string_view fileName) {
    for (int g = 1; g <= AtomicFile::kBackupCount; ++g) {
        // Occupied rather than Exists, so a folder or link at a backup name counts too.
        // Generations start at 1, hence the loop includes kBackupCount itself.
        if (AtomicFile::Occupied(StorageDirs::DataDir(), AtomicFile::BackupName(fileName, g))) return true;
    }
    return false;
}

}  // namespace kelpline
