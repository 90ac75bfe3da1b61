/*
 * Holds the current language and its texts, and tells subscribers when either is ready or changed.
 * Init reads the saved language, loads the table, settles on an entry of cfgs and then runs the
 * callbacks; a later change sets language and calls Refresh, which settles, saves and notifies
 * again. Get reads the table named after the current language, so language and languageIndex have
 * to be settled together by SetLanguageItem. Subscriptions are identified by number and removed
 * through their handle.
 */
#include "src/modules/localization/LocalInit.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/csv/ConfigText.h"
#include "src/manager/ContentText.h"
#include "src/tools/Platform/DataCenter.h"

namespace kelpline {

LocalInit* LocalInit::instance_ = nullptr;

LocalInit::RefreshSubscription::RefreshSubscription(LocalInit* owner, uint64_t id) : owner_(owner), id_(id) {}

LocalInit::RefreshSubscription::RefreshSubscription(RefreshSubscription&& other) noexcept
    : owner_(other.owner_), id_(other.id_) {
    // The source must give up its id, or its destructor would remove the callback that the new
    // handle now owns.
    other.owner_.Reset();
    other.id_ = 0;
}

LocalInit::RefreshSubscription& LocalInit::RefreshSubscription::operator=(RefreshSubscription&& other) noexcept {
    if (this != &other) {
        // Drops the callback held so far, which would otherwise stay registered with no handle
        // left to remove it.
        Reset();
        owner_ = other.owner_;
        id_ = other.id_;
        other.owner_.Reset();
        other.id_ = 0;
    }
    return *this;
}

void LocalInit::RefreshSubscription::Reset() {
    if (LocalInit* owner = owner_.Get(); owner && id_ != 0) owner->RemoveRefresh(id_);
    owner_.Reset();
    id_ = 0;
}

std::vector<LanguageItem> LocalInit::DefaultLanguages() {
    return {
        LanguageItem{"English", {SystemLanguage::English}, "", "", "Image/flag/English"},
        LanguageItem{"简体中文",
                     {SystemLanguage::ChineseSimplified, SystemLanguage::Chinese, SystemLanguage::ChineseTraditional},
                     "",
                     "",
                     "Image/flag/ChineseSimplified"},
    };
}

void LocalInit::Awake() {
    if (instance_ && instance_ != this) {
        kl::Destroy(gameObject());
        return;
    }
    instance_ = this;
    // A LocalInit placed under a parent object is not marked as persistent here.
    if (!transform().parent()) kl::DontDestroyOnLoad(gameObject());
}

void LocalInit::OnDestroy() {
    // A surplus copy destroyed by Awake also arrives here and must not clear the registry in use.
    if (instance_ != this) return;
    instance_ = nullptr;
    ConfigText::SetLookup(nullptr);
}

// The order matters: loading comes first, inited is set before the callbacks because Get returns
// "" and LocalTxt skips its update until then, and action runs last, after the subscribers have
// been notified.
void LocalInit::Init(std::function<void()> action) {
    // Forgets any earlier choice, so that a language without an entry falls back to entry 0
    // instead of keeping the old index.
    languageIndex = -1;
    initBack_ = std::move(action);
    if (cfgs.empty()) cfgs = DefaultLanguages();
    LoadLanguage();
    LoadData();
    inited = true;
    // The lookup goes through instance_ at call time and hands back the key itself once no
    // registry exists.
    if (instance_ == this)
        ConfigText::SetLookup([](const std::string& key) { return instance_ ? instance_->Get(key) : key; });
    RunRefresh();
    if (initBack_) initBack_();
}

void LocalInit::LoadLanguage() {
    SystemLanguage device = deviceLanguage ? deviceLanguage() : SystemLanguage::Unknown;
    std::string saved = kelpline::DataCenter::instance().GetString(kLanguageNameKey, LanguageName(device));
    // A saved name that cannot be parsed gives way to the device language.
    language = ParseLanguageName(saved).value_or(device);
}

// Without a data file the table stays empty, but the entry is still chosen, so the picker has a
// valid index while Get logs and returns "".
void LocalInit::LoadData() {
    maps.clear();
    std::optional<std::string> text = dataSource ? dataSource() : ContentText::Read(kDataPath);
    LanguageData data;
    if (text && !text->empty())
        data = LanguageData::Parse(*text);
    else
        kl::Log::Error(kl::Format("没有找到本地化配置: {0}", kDataPath));
    std::string joined;
    for (size_t i = 0; i < data.header.size(); ++i) joined += (i ? "," : "") + data.header[i];
    maps = std::move(data.maps);
    kl::Log::Info("本地化配置：" + joined);
    SetLanguageItem();
}

// Finds the first entry serving language, then replaces language with that entry's first one,
// because texts are looked up under it. With the default entries, ChineseTraditional gives index 1
// and becomes ChineseSimplified. An unserved language takes entry 0 during Init; on a later
// Refresh the index stays and language returns to that entry's first language.
void LocalInit::SetLanguageItem() {
    if (cfgs.empty()) {
        kl::Log::Error("没有可选的语言配置");
        return;
    }
    int found = -1;
    for (size_t i = 0; i < cfgs.size() && found < 0; ++i) {
        const auto& langs = cfgs[i].languages;
        if (std::find(langs.begin(), langs.end(), language) != langs.end()) found = static_cast<int>(i);
    }
    if (found >= 0) {
        languageIndex = found;
    } else if (languageIndex == -1) {
        languageIndex = 0;
        kl::Log::Error(
            kl::Format("没有找到匹配的语言: {0}，默认取第一项语言: {1}", LanguageName(language), cfgs[0].showName));
    }
    // cfgs is public and may have shrunk since the index was chosen.
    if (languageIndex >= static_cast<int>(cfgs.size())) languageIndex = 0;
    const LanguageItem& item = cfgs[static_cast<size_t>(languageIndex)];
    if (!item.languages.empty()) language = item.languages.front();
    kl::Log::Info(kl::Format("当前语言: {0}", LanguageName(language)));
}

const LanguageItem* LocalInit::languageItem() const {
    if (languageIndex < 0 || languageIndex >= static_cast<int>(cfgs.size())) return nullptr;
    return &cfgs[static_cast<size_t>(languageIndex)];
}

void LocalInit::SaveLanguage() {
    auto& store = kelpline::DataCenter::instance();
    store.SetString(kLanguageNameKey, LanguageName(language));
    store.PlayerPrefsSave();
}

void LocalInit::Refresh() {
    // Comes before saving, so the stored name is the entry's first language and not another one it
    // serves.
    SetLanguageItem();
    SaveLanguage();
    RunRefresh();
}

// For example, "Game Over" becomes "gameover". Table keys are not normalised when parsed, so a key
// written there with capitals or spaces is not found by Get. Tabs and non-ASCII bytes pass through
// unchanged.
std::string LocalInit::NormaliseKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (c == '\\' && i + 1 < key.size() && key[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else if (c != ' ') {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    return out;
}

std::string LocalInit::Get(std::string_view key) const {
    if (!inited) {
        kl::Log::Error("本地化语言未初始化");
        return "";
    }
    std::string normalised = NormaliseKey(key);
    auto table = maps.find(std::string(LanguageName(language)));
    if (table == maps.end()) {
        kl::Log::Warning("本地化不包含类型:" + std::string(LanguageName(language)));
        return "";
    }
    auto text = table->second.find(normalised);
    if (text == table->second.end()) {
        kl::Log::Warning("本地化不包key:" + normalised);
        return "";
    }
    // May itself be empty when the cell was empty; callers cannot tell that from a missing text
    // except by the log.
    return text->second;
}

bool LocalInit::IsChinese() const {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

LocalInit::RefreshSubscription LocalInit::AddRefresh(std::function<void()> callback) {
    // Ids start at 1 and are not reused, which leaves 0 to mean no subscription.
    uint64_t id = nextRefreshId_++;
    actionRefresh_.emplace_back(id, std::move(callback));
    return RefreshSubscription(this, id);
}

void LocalInit::RemoveRefresh(uint64_t id) {
    std::erase_if(actionRefresh_, [id](const auto& entry) { return entry.first == id; });
}

void LocalInit::RunRefresh() {
    // A callback may add or remove subscriptions: walk a snapshot of ids and skip the ones removed meanwhile.
    std::vector<uint64_t> ids;
    ids.reserve(actionRefresh_.size());
    for (const auto& entry : actionRefresh_) ids.push_back(entry.first);
    // Callbacks added during the walk are not in the snapshot and wait for the next refresh.
    for (uint64_t id : ids) {
        auto it = std::find_if(actionRefresh_.begin(), actionRefresh_.end(),
                               [id](const auto& entry) { return entry.first == id; });
        if (it == actionRefresh_.end()) continue;
        // Copied because the callback may change the vector and so destroy or move the stored
        // function while it runs.
        auto callback = it->second;
        if (callback) callback();
    }
}

}  // namespace kelpline
