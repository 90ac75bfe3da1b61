/*
 * Checks how the language file becomes lookup tables, and how languages are named and recognised.
 * The parser tests feed small in-memory files to LanguageData::Parse, which splits rows into
 * cells, decodes the base64 texts and fills one map per header column; broken content is reported
 * to the log rather than failing the parse. The last tests cover the enum's names and numbers and
 * the mapping from locale strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/modules/localization/LanguageData.h"
#include "src/modules/localization/SystemLanguage.h"

using namespace kelpline;

namespace {

// The sink keeps a pointer to this object, so the destructor has to remove it before the vector
// goes away. Levels are dropped; just the text is kept.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        kl::Log::SetSink([this](kl::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { kl::Log::SetSink(nullptr); }
};

TEST(LanguageDataTest, DecodesBase64WithWhiteSpaceAndRejectsGarbage) {
    struct Case {
        const char* in;
        std::optional<std::string> out;
    };
    // An empty string is a valid result, nullopt a rejection. "SGk" carries three sextets, 18
    // bits: two whole bytes, "Hi", with two bits left over. "S" carries 6 bits, less than one
    // byte.
    const Case cases[] = {
        {"", std::string()},
        {"SGk=", std::string("Hi")},
        {"SGk", std::string("Hi")},  // padding may be left off
        {"SGVsbG8=\r", std::string("Hello")},
        {"SGVs\nbG8=", std::string("Hello")},
        {"5rWB", std::string("\xe6\xb5\x81")},
        {"SGk=SGk=", std::nullopt},  // data after the padding
        {"S", std::nullopt},         // a single sextet decodes to nothing
        {"SG!k", std::nullopt},
        {"SGk===", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageData::DecodeBase64(c.in), c.out) << "input: " << c.in;
}

TEST(LanguageDataTest, ReadsHeaderKeysAndMultiLineTexts) {
    // "Line one\nLine two" / "第一行\n第二行"; the file itself uses CR LF, which the decoder ignores.
    const std::string file =
        " key , English ,ChineseSimplified\r\n"
        "twolines,TGluZSBvbmUKTGluZSB0d28=,56ys5LiA6KGMCuesrOS6jOihjA==\r\n"
        "\n"
        "onlyenglish,T25seQ==\r\n"
        "lonely\n"
        "Has Caps,Q2Fwcw==,\n";
    // Header cells lose the blanks around them, so " English " names the column "English".
    LanguageData data = LanguageData::Parse(file);

    EXPECT_EQ(data.header, (std::vector<std::string>{"key", "English", "ChineseSimplified"}));
    // Counted before the lookups below, because subscripting a standard map adds a missing key and
    // would hide an absent column.
    ASSERT_EQ(data.maps.size(), 3u);
    EXPECT_TRUE(data.maps["key"].empty());
    EXPECT_EQ(data.maps["English"]["twolines"], "Line one\nLine two");
    EXPECT_EQ(data.maps["ChineseSimplified"]["twolines"], "第一行\n第二行");
    EXPECT_EQ(data.maps["English"]["onlyenglish"], "Only");
    // This row ends before the Chinese column, so no entry is made for it there.
    EXPECT_FALSE(data.maps["ChineseSimplified"].contains("onlyenglish"));
    EXPECT_FALSE(data.maps["English"].contains("lonely"));
    EXPECT_EQ(data.maps["English"]["Has Caps"], "Caps");  // keys are stored exactly as written
    EXPECT_EQ(data.maps["ChineseSimplified"]["Has Caps"], "");
}

TEST(LanguageDataTest, ContentErrorsAreLoggedAndSkipped) {
    LogCapture log;
    const std::string file =
        "key,English\n"
        "dup,Rmlyc3Q=\n"
        "dup,U2Vjb25k\n"
        "bad,###\n"
        "wide,V2lkZQ==,RXh0cmE=\n";
    LanguageData data = LanguageData::Parse(file);

    // The first of two rows with the same key wins; "Second" is dropped and logged.
    EXPECT_EQ(data.maps["English"]["dup"], "First");
    EXPECT_FALSE(data.maps["English"].contains("bad"));
    // The row has one cell more than the header. The surplus is reported, and the text that has a
    // column is still stored.
    EXPECT_EQ(data.maps["English"]["wide"], "Wide");
    // One message per faulty row, in file order. The count must hold before the lines are indexed.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("dup"), std::string::npos);
    EXPECT_NE(log.lines[1].find("bad"), std::string::npos);
    EXPECT_NE(log.lines[2].find("wide"), std::string::npos);
}

TEST(SystemLanguageTest, NamesRoundTripCaseSensitively) {
    EXPECT_EQ(LanguageName(SystemLanguage::English), "English");
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    // Needs a distinct name for each number from 0 to Unknown: if two shared one, the later would
    // parse back as the earlier.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        auto language = static_cast<SystemLanguage>(i);
        EXPECT_EQ(ParseLanguageName(LanguageName(language)), language);
    }
    EXPECT_EQ(ParseLanguageName("english"), std::nullopt);
    EXPECT_EQ(ParseLanguageName(""), std::nullopt);
}

// Encoding and modifier suffixes don't affect the result. For Chinese the territory decides the
// script: CN and SG give Simplified, TW and HK Traditional, and a bare "zh" Simplified. Letter
// case is ignored here, unlike in ParseLanguageName.
TEST(SystemLanguageTest, MapsLocalesToLanguages) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant_TW", SystemLanguage::ChineseTraditional},
        {"en_GB.UTF-8@euro", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"de", SystemLanguage::German},
        {"JA_JP", SystemLanguage::Japanese},
        {"tlh", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageFromLocale(locale), language) << "locale: " << locale;
}

}  // namespace
