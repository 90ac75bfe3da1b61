/*
 * Shows one string out of the component's own list on its label. Enabling subscribes to the
 * registry's refresh and applies at once, each refresh runs Apply again, and disabling drops the
 * subscription. Apply hands the chosen string to LocalTxt::SetLabel. Without a registry nothing is
 * subscribed or shown.
 */
#include "src/modules/localization/LocalTxtSelf.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kelpline {

void LocalTxtSelf::OnEnable() {
    LocalInit* registry = LocalInit::Instance();
    if (!registry) return;
    subscription_ = registry->AddRefresh([this] { Apply(); });
    Apply();
}

void LocalTxtSelf::OnDisable() { subscription_.Reset(); }

void LocalTxtSelf::Apply() {
    LocalInit* registry = LocalInit::Instance();
    if (!registry) return;
    language = registry->language;
    std::string chosen;
    for (const Texts& t : texts)
        if (std::find(t.languages.begin(), t.languages.end(), language) != t.languages.end()) {
            chosen = t.str;
            break;
        }
    // An entry that serves the language but has an empty str ends the search too, so it also falls
    // back to the first entry.
    if (chosen.empty() && !texts.empty()) chosen = texts.front().str;
    if (chosen.empty()) {
        kl::Log::Error("没有找到对应语言的文本: " + gameObject()->name);
        return;
    }
    kl::Text** slot = textType == LocalTxt::TextType::Text         ? &text_
                      : textType == LocalTxt::TextType::RichUiText ? &richUiText_
                                                                   : &richWorldText_;
    // The component is looked up once per text type and kept; a failed lookup is tried again on
    // the next Apply.
    if (!*slot) *slot = GetComponent<kl::Text>();
    LocalTxt::SetLabel(*slot, textType, chosen);
}

}  // namespace kelpline
