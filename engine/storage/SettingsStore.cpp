/*
 * Keeps typed settings in a sorted map and moves them to and from one JSON file through
 * AtomicFile. Every access first passes EnsureLoaded, which reads the file on first use and again
 * when the StorageDirs generation has moved on. Setters change only memory and mark the store
 * dirty; Save writes the whole map and clears the mark once the write has succeeded. When the file
 * is damaged, loading falls back through the backups.
 */
#include "engine/storage/SettingsStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonNesting.h"
#include "engine/storage/StorageDirs.h"

namespace kl {

namespace {
using Json = nlohmann::ordered_json;

// Well-formed UTF-8 (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF), which is what the JSON
// writer accepts.
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned lo = 0x80, hi = 0xBF;
        // 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are continuation bytes,
        // so neither may lead.
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            // After 0xE0 a second byte below 0xA0 would encode something that fits in two bytes.
            // After 0xED one above 0x9F would be a surrogate.
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            // The same narrowing for four bytes: below 0x90 after 0xF0 is overlong, and above 0x8F
            // after 0xF4 lies past U+10FFFF.
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // Catches a sequence cut off by the end of the text: with two bytes E2 82, i is 0 and
        // extra is 2, and 0 + 2 >= 2 refuses it before the loop reads past the end.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            // Only the first continuation byte has the narrowed range; later ones take the full
            // 0x80 to 0xBF.
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return false;
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Setters without a text pass only the key, and the empty default value counts as valid.
bool Refused(std::string_view key, std::string_view value = {}) {
    if (IsUtf8(key) && IsUtf8(value)) return false;
    Log::Error("Settings: refused a key or text that is not valid UTF-8; the stored value is unchanged");
    return true;
}

// Parses one settings file; false when the text is not a JSON object of numbers and strings, or nests too deep.
template <class Map>
bool Parse(const std::string& text, Map& out) {
    if (!JsonNesting::Within(text)) {
        Log::Error("Settings: the file nests deeper than " + std::to_string(JsonNesting::kMaxDepth) + " levels");
        return false;
    }
    // With exceptions turned off, bad syntax gives a discarded value, which the next line tests.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer()) {
            out.insert_or_assign(key, static_cast<int>(v.template get<int64_t>()));
        } else if (v.is_number_float()) {
            out.insert_or_assign(key, static_cast<float>(v.template get<double>()));
        } else if (v.is_string()) {
            out.insert_or_assign(key, v.template get<std::string>());
        } else {
            // One unsupported value, such as true, null or a list, is skipped and the rest of the
            // file still loads.
            Log::Warning("Settings: ignored the value of \"" + key + "\", which is neither a number nor a text");
        }
    }
    return true;
}
}  // namespace

SettingsStore& SettingsStore::Shared() {
    static SettingsStore store;
    return store;
}

void SettingsStore::EnsureLoaded() {
    if (loaded_ && generation_ == StorageDirs::Generation()) return;
    // Load clears the map, so changes not yet saved for the old folder are dropped here and not
    // carried into the new one.
    if (loaded_ && dirty_) Log::Warning("Settings: the storage folder changed before unsaved settings were saved");
    Load();
}

void SettingsStore::Load() {
    values_.clear();
    dirty_ = false;
    // Marked as loaded before the file is read, so a failed read is not repeated, and its file not
    // set aside again, on every access.
    loaded_ = true;
    generation_ = StorageDirs::Generation();
    dir_ = StorageDirs::ConfigDir();
    FileRead main = AtomicFile::Read(dir_, kFileName);
    // No file is the normal first run: the store starts empty and the backups are not consulted.
    if (main.status == ReadStatus::Missing) return;
    if (main.status == ReadStatus::Ok && Parse(main.text, values_)) return;
    values_.clear();
    // With the damaged file out of the way, the next Save finds nothing to rotate, so it cannot
    // push a good backup out.
    auto kept = AtomicFile::MoveAside(dir_, kFileName, "damaged");
    Log::Error("Settings: " + AtomicFile::PathOf(dir_, kFileName) + " could not be read" +
               (kept ? ", kept as " + *kept : std::string(", and could not be moved aside")));
    for (int g = 1; g <= AtomicFile::kBackupCount; ++g) {
        FileRead bak = AtomicFile::Read(dir_, AtomicFile::BackupName(kFileName, g));
        if (bak.status == ReadStatus::Ok && Parse(bak.text, values_)) {
            Log::Warning("Settings: restored from the backup " + AtomicFile::BackupName(kFileName, g));
            // The restored values exist only in memory and in the backup. Without this mark Save
            // would return at once and settings.json would stay absent.
            dirty_ = true;
            return;
        }
        values_.clear();
    }
    Log::Warning("Settings: starting from defaults");
}

// Unsaved changes go without the warning in EnsureLoaded, because that one requires loaded_ to be
// set.
void SettingsStore::Reload() { loaded_ = false; }

void SettingsStore::SetInt(std::string_view key, int value) {
    // Loading must come before the change, as a later load would clear the new value.
    EnsureLoaded();
    if (Refused(key)) return;
    // Assigning also replaces the type, so a key that held a text becomes an integer.
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

int SettingsStore::GetInt(std::string_view key, int deft) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return deft;
    // Types are not converted: a key stored with SetInt answers GetFloat with the default, and the
    // reverse.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : deft;
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    EnsureLoaded();
    if (Refused(key)) return;
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

float SettingsStore::GetFloat(std::string_view key, float deft) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return deft;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : deft;
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    if (Refused(key, value)) return;
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view deft) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(deft);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(deft);
}

bool SettingsStore::HasKey(std::string_view key) {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    // Deleting an absent key leaves the store clean, so no needless write follows.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::DeleteAll() {
    EnsureLoaded();
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::Save() {
    // If the folders have changed, this reloads and clears the dirty mark, so values of the old
    // folder are not written into the new one.
    EnsureLoaded();
    if (!dirty_) return true;
    Json doc = Json::object();
    // The map iterates in key order and the ordered JSON type keeps it, so equal settings give
    // equal text.
    for (const auto& [key, v] : values_) {
        std::visit([&doc, &k = key](const auto& x) { doc[k] = x; }, v);  // clang 14 cannot capture a binding
    }
    // Every text was checked on the way in; replacing rather than throwing keeps a save from ever ending the game.
    std::string text = doc.dump(1, '\t', false, Json::error_handler_t::replace);
    // On failure the store stays dirty and a later Save tries again.
    if (!AtomicFile::Write(dir_, kFileName, text)) return false;
    dirty_ = false;
    return true;
}

}  // namespace kl
