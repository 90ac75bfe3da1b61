/*
 * Checks that the language file is well formed and has an English and a Simplified Chinese text
 * for each key the game is known to need. The file is read and parsed once for the whole suite,
 * and the tests share the raw bytes and the parsed data without changing them. The needed keys
 * come from three places: the list below, names and ids in the tables of all areas, and a scan of
 * the C++ sources for lookups with a literal key. Wanted keys are normalised before they are
 * looked up, and each carries a note of its origin for the failure message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/core/Format.h"
#include "src/data/GameData.h"
#include "src/modules/localization/LanguageData.h"
#include "src/modules/localization/LocalInit.h"
#include "tests/content/ContentFixture.h"

using namespace kelpline;

namespace {

// Keys the game's code asks for by name.
const char* const kCodeKeys[] = {"AdsCountMission",
                                 "Unlimited",
                                 "aquariumcapacity",
                                 "aquariumfulltip",
                                 "aquariumfulltip2",
                                 "arrival",
                                 "backpacklimit",
                                 "barnaclecleaning",
                                 "claimedsuccessfully",
                                 "completed",
                                 "conform",
                                 "conformed",
                                 "currentsea",
                                 "depthappear",
                                 "depthunlock",
                                 "doitagain",
                                 "earnings",
                                 "enjoyingfood",
                                 "feed",
                                 "fish",
                                 "food",
                                 "forcecustomer",
                                 "forcevalue",
                                 "hassaveaquarium",
                                 "help",
                                 "hookDesc",
                                 "hookMatDesc",
                                 "inappropriate",
                                 "incubationrate",
                                 "inincubation",
                                 "insufficientbait",
                                 "insufficientdiamonds",
                                 "insufficientscales",
                                 "knifeDesc",
                                 "lightDesc",
                                 "lights",
                                 "loadingconfiguration",
                                 "mapcandition",
                                 "maxdepth",
                                 "maximumprofittime",
                                 "meathasreached",
                                 "meatreached",
                                 "minutes",
                                 "nextone",
                                 "nofish",
                                 "nomeat",
                                 "offlinetip",
                                 "okgo",
                                 "pleaseclicknextone",
                                 "reminder",
                                 "retry",
                                 "revenue",
                                 "rodDesc",
                                 "salecompleted",
                                 "shootscales",
                                 "sinker",
                                 "sinkerDesc",
                                 "sure",
                                 "tCheckUpdate",
                                 "tDownloadError",
                                 "tDownloadSuccess",
                                 "tDownloading",
                                 "tLoadAssets",
                                 "unfinished",
                                 "upgradescraper",
                                 "upperlimit",
                                 "use"};

// Holds the raw text next to the parsed data because the format test must see commas and line
// breaks that parsing takes apart. The three pointers are filled before the first test of the
// suite and freed after the last.
class ContentTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::vector<content::LoggedLine> problems;
        // Gathers warnings and errors logged during the parse. An assertion is not made here;
        // LanguageFileDecodesCleanly reports what was gathered.
        kl::Log::SetSink([&](kl::LogLevel level, std::string_view line) {
            if (level >= kl::LogLevel::Warning) problems.push_back({level, std::string(line)});
        });
        raw = new std::string(content::ReadFile(content::ContentDir() / "LocalizationKorvu" / "languageData.txt"));
        data = new LanguageData(LanguageData::Parse(*raw));
        // The sink refers to the local vector, so it must be removed before that vector is moved
        // from and goes out of scope.
        kl::Log::SetSink(nullptr);
        parseProblems = new std::vector<content::LoggedLine>(std::move(problems));
    }
    static void TearDownTestSuite() {
        delete raw;
        delete data;
        delete parseProblems;
    }

    // Every key the tables of all seas imply, with where it comes from.
    static std::map<std::string, std::string> TableKeys() {
        // Maps each key to a note of its origin. Assignment through [] overwrites, so a key found
        // in several areas names the last one. The keys must be collected inside the loop, because
        // the next LoadArea switches the singleton to another area.
        std::map<std::string, std::string> keys;
        for (int area = 0; area < 4; ++area) {
            // ASSERT macros return without a value and so cannot be used in a function that
            // returns a map; EXPECT records the failure and carries on.
            EXPECT_TRUE(content::LoadArea(area).empty());
            auto& cfg = ConfigInit::Instance();
            std::string where = "area " + std::to_string(area);
            for (const auto& [id, fish] : cfg.FishConfigs()) keys[fish.name] = where + " fish " + std::to_string(id);
            for (const auto* c : cfg.GetCustomerConfigDataList()) keys[c->name] = where + " customer";
            for (int id : {101, 102})
                if (auto* prop = cfg.GetPropConfigData(id)) keys[prop->name] = where + " prop";
            // The key uses the id, not the level. As the five levels of a tier share an id, 30
            // levels yield just knife_1 to knife_6.
            for (const auto& [level, knife] : cfg.KnifeConfigs()) keys[kl::Format("knife_{0}", knife.id)] = where;
            for (int l = 1; l <= cfg.MaxRodLevel(); ++l)
                keys[kl::Format("rod_{0}", cfg.GetRodConfigData(l)->id)] = where;
            for (int l = 1; l <= cfg.MaxHookLevel(); ++l)
                keys[kl::Format("hook_{0}", cfg.GetHookConfigData(l)->id)] = where;
            for (int l = 1; l <= cfg.MaxHookMatLevel(); ++l)
                keys[kl::Format("hookMat_{0}", cfg.GetHookMatConfigData(l)->id)] = where;
        }
        auto& cfg = ConfigInit::Instance();
        for (const auto& a : cfg.AquariumFishConfigs()) {
            keys[a.name] = "aquarium fish";
            keys[kl::Format("egg_{0}", a.egg)] = "egg kind";
            keys[kl::Format("rarity_{0}", a.rarity)] = "aquarium rarity";
        }
        for (const auto& [id, role] : cfg.RoleConfigs()) keys[kl::Format("role_{0}", id)] = "role";
        for (const auto& [id, ship] : cfg.ShipConfigs()) keys[kl::Format("ship_{0}", id)] = "ship";
        for (int id : cfg.GetIds()) keys[kl::Format("Dmission-{0}", id)] = "mission";
        return keys;
    }

    static std::string* raw;
    static LanguageData* data;
    static std::vector<content::LoggedLine>* parseProblems;
};
std::string* ContentTexts::raw = nullptr;
LanguageData* ContentTexts::data = nullptr;
std::vector<content::LoggedLine>* ContentTexts::parseProblems = nullptr;

TEST_F(ContentTexts, LanguageFileDecodesCleanly) {
    ASSERT_FALSE(raw->empty()) << "no language data in " << content::ContentDir();
    EXPECT_TRUE(parseProblems->empty()) << content::Describe(*parseProblems);
    EXPECT_EQ(data->header, (std::vector<std::string>{"key", "English", "ChineseSimplified"}));
    size_t lines = 0;
    for (size_t start = 0; start < raw->size();) {
        // On a last line without a line feed, end is npos: substr then stops at the end of the
        // text, and start is set to the size so that the loop ends.
        size_t end = raw->find('\n', start);
        std::string line = raw->substr(start, end - start);
        start = end == std::string::npos ? raw->size() : end + 1;
        if (lines++ == 0 || line.empty()) continue;
        std::string key = line.substr(0, line.find(','));
        // The lookup normalises the key it is asked for, so a key must already stand in that form
        // in the file to be matched.
        EXPECT_EQ(LocalInit::NormaliseKey(key), key) << "a key the lookup can never find: " << key;
        // Three columns mean exactly two commas, so a text containing a plain comma would fail
        // here.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 2) << key;
    }
    EXPECT_GT(data->maps.at("English").size(), 200u);
}

TEST_F(ContentTexts, EveryKeyHasATextInBothLanguages) {
    std::map<std::string, std::string> wanted = TableKeys();
    for (const char* key : kCodeKeys) wanted[key] = "code";
    for (int rarity = 0; rarity <= 4; ++rarity) wanted[kl::Format("rarity_{0}", rarity)] = "rarity colours";
    for (const auto& language : {"English", "ChineseSimplified"}) {
        const auto& texts = data->maps.at(language);
        for (const auto& [key, where] : wanted) {
            auto it = texts.find(LocalInit::NormaliseKey(key));
            EXPECT_TRUE(it != texts.end() && !it->second.empty())
                << language << " has no text for '" << key << "' (" << where << ")";
        }
        // Takes the English keys as the reference. For English itself this only finds empty texts;
        // for Chinese it also finds missing keys, including those no list above asks for.
        for (const auto& [key, text] : data->maps.at("English"))
            EXPECT_TRUE(texts.contains(key) && !texts.at(key).empty()) << language << " lacks " << key;
    }
}

// Every text key the game's sources ask for by literal: the one lookup (TextOf("key"), TextOf("key", english)),
// the registry itself (Get("key")) and the local name of the lookup in a dialog (text("key")), with the file.
std::map<std::string, std::string> KeysInSources() {
    // The closing quote is part of the pattern, so only complete plain keys match: Get("retry")
    // does, while "rod_{0}" does not because of its braces. The leading \b keeps longer names that
    // merely end in one of the three words from matching.
    const std::regex call(R"re(\b(?:TextOf|Get|text)\("([A-Za-z][A-Za-z0-9_ -]*)")re");
    std::map<std::string, std::string> keys;
    const std::filesystem::path root = std::filesystem::path(KELPLINE_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string code = content::ReadFile(entry.path());
        // emplace leaves an existing entry alone, so a key used in several files names the first
        // one visited. The iterator points into code, which therefore has to be a named string
        // that outlives the loop.
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            keys.emplace((*it)[1].str(), std::filesystem::relative(entry.path(), root).string());
    }
    return keys;
}

TEST_F(ContentTexts, EveryKeyTheSourcesAskForHasBothTexts) {
    std::map<std::string, std::string> wanted = KeysInSources();
    // An empty scan would let the loops below pass without checking anything, so one key known to
    // be in the sources must turn up first.
    ASSERT_TRUE(wanted.contains("loadingconfiguration")) << "the scan of the sources found nothing";
    // These two are named through constants, which the search for literals cannot see.
    wanted[DamagedFileNotice::kRestoredKey] = "damaged save dialog";
    wanted[DamagedFileNotice::kResetKey] = "damaged save dialog";
    for (const auto& language : {"English", "ChineseSimplified"}) {
        const auto& texts = data->maps.at(language);
        for (const auto& [key, where] : wanted) {
            auto it = texts.find(LocalInit::NormaliseKey(key));
            EXPECT_TRUE(it != texts.end() && !it->second.empty())
                << language << " has no text for '" << key << "' (asked for in " << where << ")";
        }
    }
}

TEST_F(ContentTexts, FormatTextsKeepTheirPlaceholders) {
    // The keys are written in normalised form because at() looks them up as they stand. A missing
    // key throws and fails the test.
    const std::pair<const char*, const char*> formats[] = {
        {"adscountmission", "{0}"}, {"offlinetip", "{0}"}, {"depthunlock", "{0}"}, {"dmission-1", "{0}"}};
    for (const auto& [key, placeholder] : formats)
        for (const auto& language : {"English", "ChineseSimplified"})
            EXPECT_NE(data->maps.at(language).at(key).find(placeholder), std::string::npos) << language << " " << key;
}

}  // namespace
