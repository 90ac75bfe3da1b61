#pragma once
// The device languages the game can meet, with the names and numbers the language data file and the saved
// "LanguageName" setting use ("English" = 10, "ChineseSimplified" = 40, …).
#include <optional>
#include <string_view>

namespace kelpline {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// "English" for SystemLanguage::English.
std::string_view LanguageName(SystemLanguage language);
// The language of a name, compared case-sensitively; nothing for a name that is not a language.
std::optional<SystemLanguage> ParseLanguageName(std::string_view name);
// The language of a POSIX locale value such as "zh_CN.UTF-8", "pt_BR" or "de": Chinese locales of Taiwan, Hong Kong
// and Macau, and "zh_Hant", are traditional, other Chinese simplified; "C" and "POSIX" are English; anything else
// unrecognised is Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The device language: the first non-empty of $LC_ALL, $LC_MESSAGES and $LANG (the order in which the C library
// lets them override each other), read through LanguageFromLocale; Unknown when none is set.
SystemLanguage DeviceLanguage();

}  // namespace kelpline
