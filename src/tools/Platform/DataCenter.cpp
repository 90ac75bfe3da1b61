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

SaveFileRead DataCenter::Decode(std::string_view path, bool readOk, bool missing, std::string text,
                                bool isEncrypt) const {
    SaveFileRead out;
    if (missing) return out;
    out.status = SaveFileStatus::Damaged;
    if (!readOk) return out;
    if (isEncrypt) {
        // Files made by hand with shell tools carry line breaks (base64 wraps at 76 columns); they are not data.
        std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
        auto plain = Encryption::TryAESDecryption(text, enKey());
        if (!plain) {
            Log::Error("Could not decrypt " + std::string(path));
            return out;
        }
        text = std::move(*plain);
    }
    out.status = SaveFileStatus::Ok;
    out.text = std::move(text);
    return out;
}

SaveFileRead DataCenter::LoadFileDataChecked(std::string_view fileName, bool isEncrypt) {
    std::string path = FilePath(fileName);
    Log::Info("读取文件：" + path);
    FileRead r = AtomicFile::Read(StorageDirs::DataDir(), fileName);
    return Decode(path, r.status == ReadStatus::Ok, r.status == ReadStatus::Missing, std::move(r.text), isEncrypt);
}

SaveFileRead DataCenter::LoadBackupChecked(std::string_view fileName, bool isEncrypt) {
    std::string name = AtomicFile::BackupName(fileName);
    FileRead r = AtomicFile::Read(StorageDirs::DataDir(), name);
    return Decode(FilePath(name), r.status == ReadStatus::Ok, r.status == ReadStatus::Missing, std::move(r.text),
                  isEncrypt);
}

std::string DataCenter::LoadFileData(std::string_view fileName, bool isEncrypt) {
    SaveFileRead r = LoadFileDataChecked(fileName, isEncrypt);
    return r.status == SaveFileStatus::Ok ? std::move(r.text) : std::string();
}

bool DataCenter::SaveFileData(std::string_view fileName, std::string_view data, bool isEncrypt) {
    std::string out = isEncrypt ? Encryption::AESEncryption(data, enKey()) : std::string(data);
    if (isEncrypt && out.empty() && !data.empty()) {
        Log::Error("Could not encrypt " + FilePath(fileName) + "; nothing written");
        return false;
    }
    return AtomicFile::Write(StorageDirs::DataDir(), fileName, out);
}

void DataCenter::DeleteFile(std::string_view fileName) {
    std::string dir = StorageDirs::DataDir();
    if (AtomicFile::Remove(dir, fileName)) AtomicFile::Remove(dir, AtomicFile::BackupName(fileName));
}

std::optional<std::string> DataCenter::MoveDamagedAside(std::string_view fileName) {
    return AtomicFile::MoveAside(StorageDirs::DataDir(), fileName, "damaged");
}

std::optional<std::string> DataCenter::MoveDamagedBackupAside(std::string_view fileName) {
    return AtomicFile::MoveAside(StorageDirs::DataDir(), AtomicFile::BackupName(fileName), "damaged");
}

}  // namespace kelpline
