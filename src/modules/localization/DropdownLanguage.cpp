/*
 * Connects a dropdown to the language registry in both directions. A pick goes through
 * OnValueChanged into the registry, whose refresh then calls Apply here and in the other
 * subscribers. The subscription lasts while the component is enabled, whereas the dropdown
 * listener is added once.
 */
#include "src/modules/localization/DropdownLanguage.h"

#include "engine/core/Bind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kelpline {

void DropdownLanguage::OnEnable() {
    LocalInit* registry = LocalInit::Instance();
    if (!registry) {
        kl::Log::Error("没有LocalInit实例，无法加载语言配置");
        return;
    }
    // The cached pointer also guards the listener: adding it on each enable would handle one pick
    // several times.
    if (!dropdown_) {
        dropdown_ = GetComponent<kl::Dropdown>();
        if (dropdown_) {
            dropdown_->AddListener(kl::Bind(this, &DropdownLanguage::OnValueChanged));
            FillOptions();
        }
    }
    subscription_ = registry->AddRefresh([this] { Apply(); });
    Apply();
}

void DropdownLanguage::FillOptions() {
    LocalInit* registry = LocalInit::Instance();
    if (!registry || !dropdown_) return;
    dropdown_->ClearOptions();
    std::vector<kl::Dropdown::OptionData> options;
    for (const LanguageItem& item : registry->cfgs)
        options.push_back(
            {item.showName, item.flag.empty() ? kl::Sprite() : kl::Sprite(item.flag), kl::Color::White()});
    dropdown_->AddOptions(options);
    // Stays false while the registry has no languages, so a later Apply tries again.
    filled_ = !options.empty();
}

void DropdownLanguage::OnDisable() { subscription_.Reset(); }

void DropdownLanguage::Apply() {
    LocalInit* registry = LocalInit::Instance();
    if (!registry || !dropdown_) return;
    // The registry may offer its languages only once it is initialised.
    if (!filled_) FillOptions();
    if (registry->languageIndex < 0) return;
    // Setting the value silently keeps a refresh from coming back through OnValueChanged and
    // starting another refresh.
    if (dropdown_->value() != registry->languageIndex) dropdown_->SetValueWithoutNotify(registry->languageIndex);
}

void DropdownLanguage::OnValueChanged(int index) {
    LocalInit* registry = LocalInit::Instance();
    if (!registry || index < 0 || index >= static_cast<int>(registry->cfgs.size())) return;
    const LanguageItem& item = registry->cfgs[static_cast<size_t>(index)];
    if (item.languages.empty()) return;
    kl::Log::Info("更换了语言");
    // Must precede Refresh, which finds the entry from the language and not from the index.
    registry->language = item.languages.front();
    registry->Refresh();
}

}  // namespace kelpline
