/*
 * Checks the text encryption and the store built on it, which keeps files in the data folder and
 * small settings by key. Text passes through the cipher on its way to and from disk when the
 * caller asks for it, and the key is looked up at each use. The checked load tells a missing, a
 * damaged and a good file apart, where the plain load gives empty text for the first two.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/TempDir.h"
#include "src/modules/encryption/Encryption.h"
#include "src/tools/Platform/DataCenter.h"

using namespace kelpline;

using namespace kl;

namespace {
class DataCenterTest : public ::testing::Test {
protected:
    // The variable belongs to the whole process, so one left over from the shell or from another
    // test would change the key here.
    void SetUp() override { unsetenv("KELPLINE_EN_KEY"); }
    test::TempDataDir dir;
    DataCenter& dc = DataCenter::instance();
};
}  // namespace

// A key always becomes 16 characters, the AES-128 size: 11 characters get five '0' digits, and 20
// characters lose their last four.
TEST(EncryptionTest, KeysArePaddedWithZerosOrCut) {
    EXPECT_EQ(Encryption::GetAesKey("Kelpline@26"), "Kelpline@2600000");
    EXPECT_EQ(Encryption::GetAesKey("0123456789abcdefWXYZ"), "0123456789abcdef");
    EXPECT_EQ(Encryption::GetAesKey(""), std::string(16, '0'));
    // Keys that pad to the same 16 characters are the same key.
    std::string cipher = Encryption::AESEncryption("鱼", "abc");
    EXPECT_EQ(Encryption::AESDecryption(cipher, "abc00"), "鱼");
}

TEST(EncryptionTest, EmptyInputsGiveEmptyText) {
    EXPECT_EQ(Encryption::AESEncryption("", "k"), "");
    EXPECT_EQ(Encryption::AESEncryption("x", ""), "");
    EXPECT_EQ(Encryption::AESDecryption("", "k"), "");
    EXPECT_EQ(Encryption::AESDecryption("abcd", ""), "");
    EXPECT_EQ(Encryption::AESDecryption("not base64", "k"), "");
    // AESDecryption answers "" both for a failure and for empty text. TryAESDecryption separates
    // them: no value for a failure, an empty string for empty input.
    EXPECT_FALSE(Encryption::TryAESDecryption("not base64", "k"));
    EXPECT_EQ(Encryption::TryAESDecryption("", "k"), "");
}

TEST_F(DataCenterTest, FilesRoundTripEncryptedOrPlain) {
    ASSERT_TRUE(dc.SaveFileData("gamedata_local.dt", R"({"name":"渔夫"})", true));
    EXPECT_EQ(dc.LoadFileData("gamedata_local.dt", true), R"({"name":"渔夫"})");
    // Reading without decryption returns the stored text, which must differ from what was saved.
    EXPECT_NE(dc.LoadFileData("gamedata_local.dt", false), R"({"name":"渔夫"})");
    ASSERT_TRUE(dc.SaveFileData("plain.txt", "text", false));
    EXPECT_EQ(dc.LoadFileData("plain.txt", false), "text");
    EXPECT_TRUE(dc.IsFileExist("plain.txt"));
    EXPECT_EQ(dc.LoadFileData("absent.dt", true), "");
    EXPECT_EQ(dc.LoadFileDataChecked("absent.dt", true).status, SaveFileStatus::Missing);

    // Empty text encrypts to empty text: an empty file.
    ASSERT_TRUE(dc.SaveFileData("empty.dt", "", true));
    EXPECT_EQ(std::filesystem::file_size(dir.File("empty.dt")), 0u);
    EXPECT_EQ(dc.LoadFileDataChecked("empty.dt", true).status, SaveFileStatus::Ok);

    dc.DeleteFile("plain.txt");
    // Deleting a file that is already gone does nothing.
    dc.DeleteFile("plain.txt");
    EXPECT_FALSE(dc.IsFileExist("plain.txt"));
    // A name that climbs out of the data folder is refused, and nothing is written.
    EXPECT_FALSE(dc.SaveFileData("../escape.dt", "x", false));
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/../escape.dt"));
}

TEST_F(DataCenterTest, TheEnvironmentKeyOverridesTheBuildKey) {
    EXPECT_EQ(dc.enKey(), "Kelpline@26");
    setenv("KELPLINE_EN_KEY", "AnotherKey!", 1);
    EXPECT_EQ(dc.enKey(), "AnotherKey!");
    ASSERT_TRUE(dc.SaveFileData("uniondata_local.dt", "{}", true));
    unsetenv("KELPLINE_EN_KEY");
    // A file written under another key counts as damaged, not as missing.
    EXPECT_EQ(dc.LoadFileDataChecked("uniondata_local.dt", true).status, SaveFileStatus::Damaged);
    EXPECT_EQ(dc.LoadFileData("uniondata_local.dt", true), "");
}

TEST_F(DataCenterTest, BoolsAreStoredAsOneOrZero) {
    dc.SetBool("keySinkerOnOff", true);
    // The default of -1 would show up if the key had not been stored at all.
    EXPECT_EQ(dc.GetInt("keySinkerOnOff", -1), 1);
    EXPECT_TRUE(dc.GetBool("keySinkerOnOff"));
    dc.SetBool("keySinkerOnOff", false);
    EXPECT_FALSE(dc.GetBool("keySinkerOnOff"));
    dc.SetInt("two", 2);
    // Only a stored 1 reads as true; any other number does not.
    EXPECT_FALSE(dc.GetBool("two"));
    EXPECT_FALSE(dc.GetBool("absent"));
    ASSERT_TRUE(dc.PlayerPrefsSave());
    EXPECT_TRUE(std::filesystem::exists(dir.File("settings.json")));
}
