/*
 * Converts between language names, enum values and POSIX locale strings using two constant tables.
 * Names are found by position, since an entry's index is its enum value, while locale codes are
 * found by a linear search. DeviceLanguage feeds the chosen environment variable into
 * LanguageFromLocale, which cuts the value into language and region before searching.
 */
#include "src/modules/localization/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace kelpline {

namespace {

// The order must follow the enum's numbers, because both name functions cast between index and
// value: "English" sits at index 10, as SystemLanguage::English = 10. "Unknown" must stay last,
// since LanguageName falls back to the last entry.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

// ISO 639 codes of the languages above (Chinese is decided by its region, below).
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    // A negative value becomes a huge size_t here, so one bounds check covers both ends of the
    // range.
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

// "Unknown" is in the table, so it parses to SystemLanguage::Unknown; an empty result means the
// name is not listed at all.
std::optional<SystemLanguage> ParseLanguageName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]"
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // Compared before lower-casing and after the codeset is cut, so "C.UTF-8" counts as "C".
    if (base == "C" || base == "POSIX") return SystemLanguage::English;
    std::string lang(base.substr(0, base.find_first_of("_-")));
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The extra 1 skips the separator: "pt_BR" has a lang of length 2, so rest is "BR". The size
    // check matters for a bare "de", where substr(3) on two characters would throw.
    std::string_view rest = base.size() > lang.size() ? base.substr(lang.size() + 1) : std::string_view{};
    if (lang == "zh") {
        // The prefix test lets a region follow the script, as in "zh_Hant_HK". "zh_Hans_HK" leaves
        // "Hans_HK", which matches none of these and gives simplified, as does a bare "zh".
        if (rest == "TW" || rest == "HK" || rest == "MO" || rest.starts_with("Hant"))
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    for (const auto& [code, language] : kCodes)
        if (code == lang) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first non-empty one decides even when its locale
        // is unrecognised, so the result can be Unknown while a later variable names a known
        // language.
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace kelpline
