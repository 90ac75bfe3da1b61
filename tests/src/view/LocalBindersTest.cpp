/*
 * Checks that the localization components put the right text, picture or picker entry on their
 * objects when the language changes. The fixture feeds LocalInit a small in-memory table and a
 * fixed device language, and Init then loads them. From there a language change reaches the
 * binders through Refresh, whether it starts at the dropdown or in code. Saved settings go to a
 * temporary directory and log lines into a vector, so tests can check both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/StorageDirs.h"
#include "engine/ui/Dropdown.h"
#include "src/modules/localization/DropdownLanguage.h"
#include "src/modules/localization/LocalImage.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/LocalTxtSelf.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

using namespace kl;

namespace {

// hello: "Hello" / "你好"; blank has an English text only.
const char* kFile =
    "key,English,ChineseSimplified\n"
    "hello,SGVsbG8=,5L2g5aW9\n"
    "blank,QmxhbmsK\n";

// Gives a test its own registry, data directory and log. Init is left to the test, because what
// binders do before and after loading is part of what is checked.
class LocalBindersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running at the same time don't share a
        // saved language. Anything left by an aborted run is removed before use.
        dir = std::filesystem::temp_directory_path() /
              ("kelpline-binders-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        StorageDirs::SetDataDir(dir.string());
        // The sink captures this and copies the line, because a string_view need not outlive the
        // call.
        Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
        auto* go = GameObject::Create("LocalInit");
        local = go->AddComponent<LocalInit>();
        // Fixing the device language keeps the starting language independent of the machine
        // running the test.
        local->deviceLanguage = [] { return SystemLanguage::English; };
        local->dataSource = [] { return std::optional<std::string>(kFile); };
    }
    void TearDown() override {
        // Detach the sink first: it writes to log, which is destroyed before engine because
        // members go in reverse order of declaration. A line logged during engine shutdown would
        // otherwise reach a dead vector.
        Log::SetSink(nullptr);
        StorageDirs::SetDataDir("");
        std::filesystem::remove_all(dir);
    }
    // Compares whole lines, so a message with anything added before or after it doesn't match.
    bool Logged(const std::string& text) const {
        for (const auto& l : log)
            if (l == text) return true;
        return false;
    }

    Engine engine;
    std::filesystem::path dir;
    std::vector<std::string> log;
    LocalInit* local = nullptr;
};

TEST_F(LocalBindersTest, PickingALanguageRefreshesEveryBinderAndSavesIt) {
    auto* label = GameObject::Create("Label");
    Text* labelText = label->AddComponent<Text>("scene text");
    auto* txt = label->AddComponent<LocalTxt>();
    // The table's key is written in lower case, so this also covers a lookup that ignores case.
    // With uper set, the text "Hello" is shown as "HELLO".
    txt->key = "Hello";
    txt->uper = true;

    auto* self = GameObject::Create("Self");
    Text* selfText = self->AddComponent<Text>();
    self->AddComponent<LocalTxtSelf>()->texts = {{"en", {SystemLanguage::English}, "Fish"},
                                                 {"zh", {SystemLanguage::ChineseSimplified}, "鱼"}};

    auto* pic = GameObject::Create("Picture");
    UIImage* image = pic->AddComponent<UIImage>();
    pic->AddComponent<LocalImage>()->images = {{"en", {SystemLanguage::English}, Sprite("Image/en")},
                                               {"zh", {SystemLanguage::ChineseSimplified}, Sprite("Image/zh")}};

    auto* picker = GameObject::Create("Picker");
    Dropdown* dropdown = picker->AddComponent<Dropdown>();
    picker->AddComponent<DropdownLanguage>();

    // Before the table is loaded the scene texts stay.
    EXPECT_EQ(labelText->text(), "scene text");
    // The binders already exist here, so Init itself must refresh them.
    local->Init(nullptr);
    EXPECT_EQ(labelText->text(), "HELLO");
    EXPECT_EQ(selfText->text(), "Fish");
    EXPECT_EQ(image->sprite, Sprite("Image/en"));
    // One option for each language column of the table, in column order: 0 is English, 1 is
    // Chinese.
    ASSERT_EQ(dropdown->options().size(), 2u);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_FALSE(labelText->style.chinese);

    // Changing the value runs the whole chain: the picker sets the registry's language, the choice
    // is saved under the language's name, and the binders refresh.
    dropdown->SetValue(1);
    EXPECT_EQ(local->language, SystemLanguage::ChineseSimplified);
    EXPECT_EQ(DataCenter::instance().GetString(LocalInit::kLanguageNameKey, ""), "ChineseSimplified");
    EXPECT_EQ(labelText->text(), "你好");
    EXPECT_TRUE(labelText->style.chinese);
    EXPECT_EQ(selfText->text(), "鱼");
    EXPECT_TRUE(selfText->style.chinese);
    EXPECT_EQ(image->sprite, Sprite("Image/zh"));
    EXPECT_TRUE(Logged("更换了语言"));

    // A language set from elsewhere moves the picker without it answering back.
    local->language = SystemLanguage::English;
    // The picker follows a refresh too, going back from 1 to 0.
    local->Refresh();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(labelText->text(), "HELLO");

    // Disabled binders no longer listen.
    label->SetActive(false);
    local->language = SystemLanguage::ChineseSimplified;
    local->Refresh();
    // The label keeps its old text while the other object's changes, which proves that the refresh
    // did take place.
    EXPECT_EQ(labelText->text(), "HELLO");
    EXPECT_EQ(selfText->text(), "鱼");
}

TEST_F(LocalBindersTest, MissingTextsAndPicturesLeaveTheSceneContent) {
    local->Init(nullptr);
    local->language = SystemLanguage::ChineseSimplified;
    local->Refresh();

    // The language is already Chinese, so a binder enabled on creation would apply at once with
    // empty fields. Construction mode holds that back until EndConstruction.
    engine.BeginConstruction();  // binders apply once their fields are set
    auto* label = GameObject::Create("Label");
    Text* text = label->AddComponent<Text>("kept");
    label->AddComponent<LocalTxt>()->key = "blank";  // no Chinese text

    auto* self = GameObject::Create("Self");
    Text* selfText = self->AddComponent<Text>("kept too");
    self->AddComponent<LocalTxtSelf>();  // no entries

    auto* fallback = GameObject::Create("Fallback");
    Text* fallbackText = fallback->AddComponent<Text>();
    // With no entry for the current language, the first in the list is used, here the English one.
    // An empty list leaves the text alone, as in the case above.
    fallback->AddComponent<LocalTxtSelf>()->texts = {{"en", {SystemLanguage::English}, "first entry"}};

    auto* pic = GameObject::Create("Picture");
    UIImage* image = pic->AddComponent<UIImage>(Sprite("Image/scene"));
    // The entry matches the language but holds an empty sprite. That counts as missing: the
    // scene's picture stays and a message is logged.
    pic->AddComponent<LocalImage>()->images = {{"zh", {SystemLanguage::ChineseSimplified}, Sprite()}};
    engine.EndConstruction();

    EXPECT_EQ(text->text(), "kept");
    EXPECT_EQ(selfText->text(), "kept too");
    EXPECT_EQ(fallbackText->text(), "first entry");
    EXPECT_EQ(image->sprite, Sprite("Image/scene"));
    EXPECT_TRUE(Logged("没有找到对应语言的图片"));
}

TEST_F(LocalBindersTest, PickerWithoutRegistryLogsAndStaysEmpty) {
    // Immediate destruction is needed so that Instance() is already null on the next line. The
    // local pointer dangles from here on, and TearDown doesn't touch it.
    DestroyImmediate(local->gameObject());
    ASSERT_EQ(LocalInit::Instance(), nullptr);
    auto* picker = GameObject::Create("Picker");
    Dropdown* dropdown = picker->AddComponent<Dropdown>();
    picker->AddComponent<DropdownLanguage>();
    EXPECT_TRUE(dropdown->options().empty());
    EXPECT_TRUE(Logged("没有LocalInit实例，无法加载语言配置"));
}

}  // namespace
