#pragma once
// Helpers for tests of texts that follow the language: a language file made from a few rows, and the shown labels
// that were not written for the language in use.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/crypto/Base64.h"
#include "engine/ui/Text.h"

namespace kl::test {

// A language file of (key, English, Chinese) rows, the texts in base64 as the shipped file keeps them.
inline std::string LanguageFile(std::initializer_list<std::array<const char*, 3>> rows) {
    std::string file = "key,English,ChineseSimplified\n";
    for (const auto& [key, english, chinese] : rows)
        file += std::string(key) + "," + Base64::Encode(english) + "," + Base64::Encode(chinese) + "\n";
    return file;
}

// The shown labels under root with a text that was not written for the language in use: each label written for a
// language takes that language's face. Labels of digits and signs only read the same in every language.
inline std::vector<std::string> StaleLabels(GameObject* root, bool chinese) {
    std::vector<std::string> stale;
    for (Text* t : root->GetComponentsInChildren<Text>()) {
        const std::string& s = t->text();
        bool words = false;
        for (unsigned char c : s) words = words || c >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (words && t->style.chinese != chinese) stale.push_back(t->gameObject()->name + ": " + s);
    }
    return stale;
}

}  // namespace kl::test
