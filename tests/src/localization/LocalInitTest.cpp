/*
 * Checks the component that picks the player's language and serves texts by key. Each test makes a
 * LocalInit with a fake device language and an in-memory file, calls Init, then reads texts, the
 * chosen entry, the stored preference and the log. Init prefers a saved language name over the
 * device's and falls back to the first entry; Refresh applies a language set from outside.
 * ConfigText and TextOf are tested as further ways to the same texts, including what they return
 * while no initialised LocalInit exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/StorageDirs.h"
#include "src/csv/ConfigText.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

namespace {

// key,English,ChineseSimplified with: adscountmission "Watch {0} ads" / "观看{0}次广告",
// twolines "a\nb" (English only) and hello "Hello" / "你好".
const char* kFile =
    "key,English,ChineseSimplified\n"
    "adscountmission,V2F0Y2ggezB9IGFkcw==,6KeC55yLezB95qyh5bm/5ZGK\n"
    "twolines,YQpi\n"
    "hello,SGVsbG8=,5L2g5aW9\n";

// Gives each test its own engine, data folder and captured log. The folder name contains the
// test's name, so tests of one run don't share a saved language.
class LocalInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("kelpline-local-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same seed may have left, since a stored language
        // name would change what Init picks.
        std::filesystem::remove_all(dir);
        kl::StorageDirs::SetDataDir(dir.string());
        kl::Log::SetSink([this](kl::LogLevel level, std::string_view line) {
            log.push_back({level, std::string(line)});
        });
    }
    void TearDown() override {
        // Members are destroyed in reverse order, log before engine. Without this, a line logged
        // while the engine goes down would reach a dead vector.
        kl::Log::SetSink(nullptr);
        kl::StorageDirs::SetDataDir("");
        std::filesystem::remove_all(dir);
    }

    // Init is left to the caller, so a test can look at the state before it or add listeners
    // first. The lambdas capture by value because they are called after this function has
    // returned.
    LocalInit* Make(SystemLanguage device, std::string file = kFile) {
        auto* go = kl::GameObject::Create("LocalInit");
        auto* local = go->AddComponent<LocalInit>();
        local->deviceLanguage = [device] { return device; };
        local->dataSource = [file] { return std::optional<std::string>(file); };
        return local;
    }
    // Matches the level and the whole line, not a part of it.
    bool Logged(kl::LogLevel level, const std::string& text) const {
        for (const auto& [l, line] : log)
            if (l == level && line == text) return true;
        return false;
    }

    kl::Engine engine;
    std::filesystem::path dir;
    std::vector<std::pair<kl::LogLevel, std::string>> log;
};

TEST_F(LocalInitTest, GetBeforeInitLogsAndGivesNothing) {
    LocalInit* local = Make(SystemLanguage::English);
    EXPECT_EQ(local->Get("hello"), "");
    EXPECT_TRUE(Logged(kl::LogLevel::Error, "本地化语言未初始化"));
}

TEST_F(LocalInitTest, KeysAreNormalisedBeforeTheLookup) {
    // Spaces go and ASCII capitals become small, so "Ads Count  Mission " ends as
    // "adscountmission". A backslash followed by n turns into a real line break, which is how the
    // key "two\nlines" can be written in one line; the backslash before s stays.
    const std::pair<const char*, const char*> cases[] = {
        {"AdsCountMission", "adscountmission"},
        {"Ads Count  Mission ", "adscountmission"},
        {"two\\nlines", "two\nlines"},
        {"back\\slash", "back\\slash"},
        {"ÉtÉ", "Ét\xc3\x89"},  // only ASCII letters change case
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LocalInit::NormaliseKey(in), out) << in;

    LocalInit* local = Make(SystemLanguage::English);
    local->Init(nullptr);
    EXPECT_EQ(local->Get("AdsCountMission"), "Watch {0} ads");
    EXPECT_EQ(local->Get(" HELLO "), "Hello");
    EXPECT_EQ(local->Get("twoLines"), "a\nb");
}

TEST_F(LocalInitTest, MissingKeyOrLanguageLogsAWarningAndGivesNothing) {
    LocalInit* local = Make(SystemLanguage::ChineseSimplified);
    local->Init(nullptr);
    EXPECT_EQ(local->Get("hello"), "你好");
    EXPECT_EQ(local->Get("twolines"), "");  // no Chinese text in that line
    EXPECT_EQ(local->Get("No Such Key"), "");
    // The warning names the normalised key, not the "No Such Key" that was asked for.
    EXPECT_TRUE(Logged(kl::LogLevel::Warning, "本地化不包key:nosuchkey"));

    // The added entry makes German a language Refresh accepts; without it the Chinese entry would
    // stay chosen. The file has no German column, so the lookup now fails on the language instead
    // of the key.
    local->cfgs.push_back(LanguageItem{"Deutsch", {SystemLanguage::German}});
    local->language = SystemLanguage::German;
    local->Refresh();
    EXPECT_EQ(local->Get("hello"), "");
    EXPECT_TRUE(Logged(kl::LogLevel::Warning, "本地化不包含类型:German"));
}

TEST_F(LocalInitTest, UnservedDeviceLanguageFallsBackToTheFirstEntryWithoutSaving) {
    LocalInit* local = Make(SystemLanguage::Japanese);
    bool called = false;
    local->Init([&] { called = true; });

    EXPECT_TRUE(called);
    EXPECT_TRUE(local->inited);
    EXPECT_EQ(local->languageIndex, 0);
    EXPECT_EQ(local->language, SystemLanguage::English);
    EXPECT_EQ(local->Get("hello"), "Hello");
    EXPECT_TRUE(Logged(kl::LogLevel::Error, "没有找到匹配的语言: Japanese，默认取第一项语言: English"));
    EXPECT_TRUE(Logged(kl::LogLevel::Info, "本地化配置：key,English,ChineseSimplified"));
    // The fallback isn't stored. A saved "English" would win over the device language at the next
    // Init.
    EXPECT_FALSE(kelpline::DataCenter::instance().HasKey(LocalInit::kLanguageNameKey));
}

TEST_F(LocalInitTest, SavedLanguageWinsAndAnUnknownNameFallsBackToTheDevice) {
    const struct {
        const char* saved;
        SystemLanguage device;
        SystemLanguage expected;
    } cases[] = {
        {"English", SystemLanguage::ChineseSimplified, SystemLanguage::English},
        {"Klingon", SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified},
        {"english", SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified},   // names are exact
        {"ChineseTraditional", SystemLanguage::English, SystemLanguage::ChineseSimplified},  // entry's first
        {"Chinese", SystemLanguage::English, SystemLanguage::ChineseSimplified},
    };
    // A saved name is first parsed exactly, then matched to an entry, and the entry's first
    // language is used. With "Chinese" saved on an English device, the name parses, the Chinese
    // entry serves it, and the result is ChineseSimplified. "Klingon" doesn't parse, so the device
    // decides.
    for (const auto& c : cases) {
        kelpline::DataCenter::instance().SetString(LocalInit::kLanguageNameKey, c.saved);
        LocalInit* local = Make(c.device);
        local->Init(nullptr);
        EXPECT_EQ(local->language, c.expected) << c.saved;
        EXPECT_EQ(local->IsChinese(), c.expected == SystemLanguage::ChineseSimplified) << c.saved;
        // Removes this copy before the next pass makes another, as a second living LocalInit
        // destroys itself.
        kl::DestroyImmediate(local->gameObject());
    }
}

TEST_F(LocalInitTest, RefreshSavesThePickedLanguageAndNotifiesInOrder) {
    LocalInit* local = Make(SystemLanguage::English);
    std::vector<std::string> calls;
    // Reading a text inside the listener shows that the tables are ready before listeners run:
    // "first:Hello" would otherwise be "first:".
    auto first = local->AddRefresh([&] { calls.push_back("first:" + local->Get("hello")); });
    auto second = local->AddRefresh([&] { calls.push_back("second"); });
    LocalInit::RefreshSubscription dropped = local->AddRefresh([&] { calls.push_back("dropped"); });
    // Resetting the handle ends the subscription, so "dropped" must appear in neither list.
    dropped.Reset();

    local->Init([&] { calls.push_back("init"); });
    // Listeners run in the order they were added, and Init's own callback comes after them.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Hello", "second", "init"}));

    calls.clear();
    local->language = SystemLanguage::Chinese;  // what the picker does for the Chinese entry's sibling language
    local->Refresh();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:你好", "second"}));
    // Refresh replaces the sibling language with the first one of its entry, and that name is also
    // what gets saved.
    EXPECT_EQ(local->language, SystemLanguage::ChineseSimplified);
    EXPECT_EQ(local->languageIndex, 1);
    EXPECT_EQ(kelpline::DataCenter::instance().GetString(LocalInit::kLanguageNameKey), "ChineseSimplified");

    // A language no entry serves keeps the entry chosen before.
    local->language = SystemLanguage::Korean;
    // Korean is overwritten: index 1 stays, and language is set back to that entry's
    // ChineseSimplified.
    local->Refresh();
    EXPECT_EQ(local->languageIndex, 1);
    EXPECT_EQ(local->language, SystemLanguage::ChineseSimplified);
}

TEST_F(LocalInitTest, ASecondCopyDestroysItselfAndTableNamesGoThroughTheRegistry) {
    LocalInit* first = Make(SystemLanguage::English);
    // Keeps the id rather than the pointer, because the object is gone after the next step and the
    // pointer would dangle.
    kl::ObjectId secondId = Make(SystemLanguage::English)->GetInstanceId();
    engine.StepFixed();
    EXPECT_EQ(LocalInit::Instance(), first);
    EXPECT_FALSE(kl::Object::IsAlive(secondId));

    first->Init(nullptr);
    EXPECT_EQ(ConfigText::Get("Hello"), "Hello");
    // The table text differs from the key, so this proves that ConfigText reached the LocalInit.
    EXPECT_EQ(ConfigText::Get("adscountmission"), "Watch {0} ads");

    kl::DestroyImmediate(first->gameObject());
    EXPECT_EQ(LocalInit::Instance(), nullptr);
    // With the instance gone, ConfigText hands back the key itself.
    EXPECT_EQ(ConfigText::Get("adscountmission"), "adscountmission");
}

}  // namespace

TEST_F(LocalInitTest, TheOneTextLookupFallsBackToTheGivenEnglishElseTheKey) {
    // Before any registry, before its Init, with the text, and with a key the player's language lacks.
    EXPECT_EQ(TextOf("hello"), "hello");
    // With no LocalInit at all, the given English is shown if there is one, else the key.
    EXPECT_EQ(TextOf("hello", "Hi"), "Hi");
    LocalInit* local = Make(SystemLanguage::ChineseSimplified);
    // A LocalInit that exists but hasn't been initialised counts as having no text.
    EXPECT_EQ(TextOf("hello", "Hi"), "Hi");
    local->Init(nullptr);
    struct Case {
        const char* key;
        const char* english;
        const char* shown;
    };
    // The fallback is the caller's English, not the file's: "twolines" has the English text "a\nb"
    // in the table, yet a Chinese player sees the passed "a b", or the key if nothing was passed.
    const Case cases[] = {
        {"hello", "", "你好"},          {"Hello", "Hi", "你好"},       // normalised like Get
        {"twolines", "a b", "a b"},     {"twolines", "", "twolines"},  // no Chinese text
        {"nosuchkey", "", "nosuchkey"}, {"nosuchkey", "Missing", "Missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(TextOf(c.key, c.english), c.shown);
    }
    EXPECT_TRUE(Logged(kl::LogLevel::Warning, "本地化不包key:nosuchkey"));  // a miss is still logged
}
