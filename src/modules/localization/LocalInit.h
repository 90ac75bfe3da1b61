#pragma once
// The localisation registry: every user-facing text by key, in the language the player chose (or the device's).
// One instance per process; the first LocalInit component to wake becomes Instance() and survives scene loads,
// later copies destroy themselves. Main thread only.
//
//   LocalInit::Instance()->Init([] { /* texts ready */ });
//   std::string title = LocalInit::Instance()->Get("reminder");
//
// Text binders subscribe to the language-changed notification with AddRefresh and keep the returned handle for as
// long as they want to hear about it; callbacks run in the order they were added.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "src/modules/localization/LanguageData.h"
#include "src/modules/localization/LanguageItem.h"
#include "src/modules/localization/SystemLanguage.h"

namespace kelpline {

class LocalInit : public kl::Component {
public:
    // Removes its callback from the registry's notification when destroyed (or on Reset).
    class RefreshSubscription {
    public:
        RefreshSubscription() = default;
        RefreshSubscription(LocalInit* owner, uint64_t id);
        RefreshSubscription(RefreshSubscription&& other) noexcept;
        RefreshSubscription& operator=(RefreshSubscription&& other) noexcept;
        RefreshSubscription(const RefreshSubscription&) = delete;
        RefreshSubscription& operator=(const RefreshSubscription&) = delete;
        ~RefreshSubscription() { Reset(); }
        void Reset();
        bool active() const { return id_ != 0; }

    private:
        kl::Handle<LocalInit> owner_;
        uint64_t id_ = 0;
    };

    static constexpr const char* kLanguageNameKey = "LanguageName";
    static constexpr const char* kDataPath = "LocalizationKorvu/languageData";

    // The registry, or nullptr while no LocalInit component exists.
    static LocalInit* Instance() { return instance_; }
    // English, then Simplified Chinese serving every Chinese device language: the languages our text file holds.
    static std::vector<LanguageItem> DefaultLanguages();

    // Languages offered, in picker order; the scene may fill it before Init, else DefaultLanguages() is used.
    std::vector<LanguageItem> cfgs;
    SystemLanguage language = SystemLanguage::English;
    int languageIndex = -1;
    std::map<std::string, LanguageData::TextMap> maps;
    bool inited = false;

    // Where the language data file and the device language come from; replaceable for tests.
    std::function<std::optional<std::string>()> dataSource;
    std::function<SystemLanguage()> deviceLanguage = DeviceLanguage;

    // Loads the saved language (default: the device's), the text table, picks the entry, marks the registry ready,
    // notifies the binders and calls action. Does not save the language.
    void Init(std::function<void()> action);
    // The text of key in the current language, or "" (logged) before Init, for a language the table lacks or a key
    // it lacks. The key is normalised first: "\n" written as backslash-n becomes a line break, spaces are removed,
    // letters lower-cased.
    std::string Get(std::string_view key) const;
    static std::string NormaliseKey(std::string_view key);
    bool IsChinese() const;
    // After `language` was set from outside (the picker): re-picks the entry, saves the language, notifies.
    void Refresh();

    void LoadLanguage();
    void LoadData();
    void SetLanguageItem();
    void SaveLanguage();

    // The entry in force, or nullptr before one is chosen.
    const LanguageItem* languageItem() const;

    [[nodiscard]] RefreshSubscription AddRefresh(std::function<void()> callback);
    size_t refreshCount() const { return actionRefresh_.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void RunRefresh();
    void RemoveRefresh(uint64_t id);

    static LocalInit* instance_;
    std::function<void()> initBack_;
    std::vector<std::pair<uint64_t, std::function<void()>>> actionRefresh_;
    uint64_t nextRefreshId_ = 1;
};

}  // namespace kelpline
