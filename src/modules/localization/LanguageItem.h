#pragma once
// One entry of the language picker: the name it shows and the device languages it serves. The first of
// `languages` is the language under which its texts are looked up. Fonts and flag are resource paths (empty for
// none) that the text binders and the picker load.
#include <string>
#include <vector>

#include "src/modules/localization/SystemLanguage.h"

namespace kelpline {

struct LanguageItem {
    std::string showName;
    std::vector<SystemLanguage> languages;
    std::string richFont;
    std::string font;
    std::string flag;
};

}  // namespace kelpline
