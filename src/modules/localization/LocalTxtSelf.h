#pragma once
// A label that carries its own text per language: the first entry serving the current language, else the first
// entry. Refreshed whenever the language changes; an empty choice is logged and leaves the label.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/LocalTxt.h"

namespace kelpline {

class LocalTxtSelf : public kl::Component {
public:
    struct Texts {
        std::string name;  // a note for whoever edits the entry
        std::vector<SystemLanguage> languages;
        std::string str;
    };

    LocalTxt::TextType textType = LocalTxt::TextType::RichUiText;
    std::vector<Texts> texts;
    SystemLanguage language = SystemLanguage::English;

    void OnEnable() override;
    void OnDisable() override;
    void Apply();

private:
    kl::Text* text_ = nullptr;
    kl::Text* richUiText_ = nullptr;
    kl::Text* richWorldText_ = nullptr;
    LocalInit::RefreshSubscription subscription_;
};

}  // namespace kelpline
