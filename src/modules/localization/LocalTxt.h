#pragma once
// A label that shows the text of `key` in the current language, refreshed whenever the language changes. An
// empty key or a text the table lacks leaves the label as it is. Chinese languages switch the label to the
// Chinese face.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "src/modules/localization/LocalInit.h"

namespace kelpline {

class LocalTxt : public kl::Component {
public:
    enum class TextType { Text = 0, RichUiText = 1, RichWorldText = 2 };

    TextType textType = TextType::RichUiText;
    std::string key;
    bool uper = false;  // show in capitals

    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    // Puts text on the label of the given kind: a plain label gets rich text turned on; every label takes the
    // Chinese face when the language is Chinese.
    static void SetLabel(kl::Text* label, TextType type, std::string text);
    // Capitals for ASCII letters; other characters are kept.
    static std::string Upper(std::string text);

private:
    kl::Text* Label();
    kl::Text* text_ = nullptr;
    kl::Text* richUiText_ = nullptr;
    kl::Text* richWorldText_ = nullptr;
    LocalInit::RefreshSubscription subscription_;
};

}  // namespace kelpline
