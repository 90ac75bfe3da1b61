/*
 * Looks up a key in the registry and writes the text to a label, on enable and at each refresh
 * while enabled. Apply fetches and optionally capitalises the text, Label finds the component, and
 * SetLabel sets style and content; SetLabel is static, so other code can use it without a
 * LocalTxt.
 */
#include "src/modules/localization/LocalTxt.h"

#include <cctype>

#include "engine/core/GameObject.h"

namespace kelpline {

void LocalTxt::OnEnable() {
    LocalInit* registry = LocalInit::Instance();
    if (!registry) return;
    subscription_ = registry->AddRefresh([this] { Apply(); });
    Apply();
}

void LocalTxt::OnDisable() { subscription_.Reset(); }

std::string LocalTxt::Upper(std::string text) {
    // toupper is undefined for negative values, which bytes of UTF-8 text have where char is
    // signed.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void LocalTxt::SetLabel(kl::Text* label, TextType type, std::string text) {
    if (!label) return;
    if (type == TextType::Text) label->style.richText = true;
    LocalInit* registry = LocalInit::Instance();
    // Assigned on each call, so switching from Chinese to English also turns the flag off.
    label->style.chinese = registry && registry->IsChinese();
    label->SetText(std::move(text));
}

kl::Text* LocalTxt::Label() {
    // Our labels are one kind of component; each text type still caches its own reference.
    kl::Text** slot = textType == TextType::Text         ? &text_
                      : textType == TextType::RichUiText ? &richUiText_
                                                         : &richWorldText_;
    // A failed lookup is not remembered and is tried again on the next call.
    if (!*slot) *slot = GetComponent<kl::Text>();
    return *slot;
}

void LocalTxt::Apply() {
    if (key.empty()) return;
    LocalInit* registry = LocalInit::Instance();
    if (!registry || !registry->inited) return;  // the texts arrive with the registry's refresh
    std::string text = registry->Get(key);
    if (text.empty()) return;
    SetLabel(Label(), textType, uper ? Upper(std::move(text)) : std::move(text));
}

}  // namespace kelpline
