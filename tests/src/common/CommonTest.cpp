/*
 * Pins down the results of the shared helper object: number and time texts, lenient parsing,
 * random picks, angles, digests, map merging, file work and device data. Most tests call
 * Common::Single() directly and compare fixed inputs with exact outputs. The file tests work
 * inside a temporary folder held by their fixture, and those about failures read the caught log
 * lines, since most file helpers report a problem there instead of throwing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioTestUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/common/Common.h"

using namespace kelpline;

namespace {
using kl::test::LogCatcher;
using kl::test::TempDir;

// Looks for the part anywhere in a message, so a test can name the fixed prefix and ignore the
// system's own error text behind it.
bool Logged(const LogCatcher& log, const std::string& part) {
    return std::any_of(log.lines.begin(), log.lines.end(),
                       [&](const auto& l) { return l.second.find(part) != std::string::npos; });
}

TEST(CommonFormatTest, MoneyUsesOneDecimalAndTheUnitOfItsRange) {
    struct Case {
        int num;
        const char* text;
    };
    // The unit is picked before rounding, so 999999 stays in thousands and reads 1000K instead of
    // 1M. One decimal is kept and a zero decimal dropped: 1049 is 1.049 and gives 1K, 1050 gives
    // 1.1K. B starts at 100000000 and counts in that unit, so the largest int, 2147483647, is
    // 21.47 of them and reads 21.5B. Negative amounts show as 0.
    for (const Case& c : {Case{-5, "0"},
                          {0, "0"},
                          {999, "999"},
                          {1000, "1K"},
                          {1500, "1.5K"},
                          {1049, "1K"},
                          {1050, "1.1K"},
                          {999999, "1000K"},
                          {1000000, "1M"},
                          {2340000, "2.3M"},
                          {99999999, "100M"},
                          {100000000, "1B"},
                          {150000000, "1.5B"},
                          {2147483647, "21.5B"}})
        EXPECT_EQ(Common::Single().FormatMoney(c.num), c.text) << c.num;
}

TEST(CommonFormatTest, TimeShowsHoursMinutesSecondsAndDropsDays) {
    const auto& common = Common::Single();
    EXPECT_EQ(common.FormatTime(0), "00:00:00");
    EXPECT_EQ(common.FormatTime(-30), "00:00:00");
    EXPECT_EQ(common.FormatTime(59), "00:00:59");
    EXPECT_EQ(common.FormatTime(3600 + 120 + 5), "01:02:05");
    // One day plus 3661 seconds: the day is dropped without a trace, so this text equals that of
    // 3661 seconds alone. Negative times are shown as zero.
    EXPECT_EQ(common.FormatTime(86400 + 3600 + 60 + 1), "01:01:01");
    EXPECT_EQ(common.FormatTime(86399), "23:59:59");
}

TEST(CommonFormatTest, DoubleToDecimalKeepsTwoDecimals) {
    EXPECT_EQ(Common::Single().DoubleToDecimal(3), "3.00");
    // Rounded, not cut off, which would give -1.25.
    EXPECT_EQ(Common::Single().DoubleToDecimal(-1.256), "-1.26");
}

TEST(CommonParseTest, NumbersParseLenientlyAndBadTextGivesZero) {
    struct Case {
        const char* text;
        int asInt;
        float asFloat;
    };
    // The whole text has to be a number: 12abc gives 0, not 12. Spaces around it, a sign,
    // thousands commas, an exponent and brackets for a negative value are accepted, but not a
    // leading comma or hex. An int takes 4.0 but not 2.5, because no fraction may be lost. Values
    // too large for the type also give 0, so 3000000000 works as a float only and 1e99 as neither.
    for (const Case& c : {Case{"", 0, 0},
                          {"42", 42, 42},
                          {"  -7 ", -7, -7},
                          {"+3", 3, 3},
                          {"1,234", 1234, 1234},
                          {"2.5", 0, 2.5f},
                          {"4.0", 4, 4},
                          {"1e3", 1000, 1000},
                          {"(12)", -12, -12},
                          {"abc", 0, 0},
                          {"12abc", 0, 0},
                          {"0x10", 0, 0},
                          {"3000000000", 0, 3e9f},
                          {",5", 0, 0},
                          {"-", 0, 0},
                          {"1e99", 0, 0}}) {
        EXPECT_EQ(Common::Single().StringToInt(c.text), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(Common::Single().StringToFloat(c.text), c.asFloat) << c.text;
    }
}

TEST(CommonRandomTest, RandomListIsDistinctIndicesOfTheSource) {
    // Five are asked for but only three exist, so the result is all three indices, without repeats
    // to fill it up.
    auto list = Common::Single().RandomList(3, 5);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2}));

    for (int round = 0; round < 20; ++round) {
        auto part = Common::Single().RandomList(10, 4);
        ASSERT_EQ(part.size(), 4u);
        // Sorting puts equal numbers side by side, where adjacent_find sees them, and makes front
        // and back the smallest and largest index for the range checks.
        std::sort(part.begin(), part.end());
        EXPECT_EQ(std::adjacent_find(part.begin(), part.end()), part.end());
        EXPECT_GE(part.front(), 0);
        EXPECT_LT(part.back(), 10);
    }
    EXPECT_TRUE(Common::Single().RandomList(0, 3).empty());
}

TEST(CommonRandomTest, RandomCodeLengthAndAlphabet) {
    const auto& common = Common::Single();
    EXPECT_EQ(common.GetRandomCode(0, 5), "");
    for (int round = 0; round < 50; ++round) {
        // The second bound is exclusive, so the length is 4, 5 or 6. The draw is random, hence the
        // 50 rounds.
        std::string code = common.GetRandomCode(4, 7);
        EXPECT_GE(code.size(), 4u);
        EXPECT_LT(code.size(), 7u);
        EXPECT_EQ(code.find_first_not_of(common.strs), std::string::npos) << code;
    }
}

TEST(CommonGeometryTest, AnglesAndLookingUp) {
    const auto& common = Common::Single();
    EXPECT_NEAR(common.Angle360({1, 0, 0}, {0, 1, 0}), 90, 1e-4);
    EXPECT_NEAR(common.Angle360({1, 0, 0}, {0, -1, 0}), -90, 1e-4);
    EXPECT_NEAR(common.Angle360({1, 0, 0}, {-1, 0, 0}), -180, 1e-4);  // not positive: the cross product is 0
    // A zero vector has no direction; the answer is a plain 0 instead of NaN.
    EXPECT_EQ(common.Angle360({0, 0, 0}, {1, 0, 0}), 0);
    // Radius 2 at 90 degrees, counted from the x axis, which gives the point {0, 2}.
    kl::Vec2 p = common.GetAnglePoint(2, 90);
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    for (int i = 0; i < 10; ++i) {
        kl::Vec2 q = common.RandomPointOnCircleUnit({1, 1}, 3);
        EXPECT_NEAR(std::hypot(q.x - 1, q.y - 1), 3, 1e-4);
    }

    kl::Engine engine;
    auto* go = kl::GameObject::Create("arrow");
    go->transform().SetPosition({1, 1, 0});
    // The target lies one unit to the left of the arrow, so its up vector has to become {-1, 0}.
    // The target's z of 5 must not tilt it.
    common.LookUpForXY(go->transform(), {0, 1, 5});
    EXPECT_NEAR(go->transform().up().x, -1, 1e-5);
    EXPECT_NEAR(go->transform().up().y, 0, 1e-5);
}

TEST(CommonDigestTest, HashesAndBase64) {
    const auto& common = Common::Single();
    // Empty text gives empty text, not the digest of zero bytes, and SHA1 does the same.
    EXPECT_EQ(common.MD5(""), "");
    EXPECT_EQ(common.MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(common.SHA1(""), "");
    EXPECT_EQ(common.SHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(common.ToBase64(""), "");
    // This character is the three UTF-8 bytes E9 B1 BC, which fill exactly four Base64 digits
    // without padding. The same bytes appear in the escaped URL below.
    EXPECT_EQ(common.ToBase64("鱼"), "6bG8");
    EXPECT_EQ(common.FromBase64("6bG8"), "鱼");
    LogCatcher log;
    EXPECT_EQ(common.FromBase64("not base64!"), "");
    EXPECT_EQ(common.EscapeURL(""), "");
    EXPECT_EQ(common.EscapeURL("a b&c=鱼"), "a%20b%26c%3D%E9%B1%BC");
}

TEST(CommonDictionaryTest, MergeAddsToExistingKeysAndInsertsNewOnes) {
    std::map<std::string, int> source{{"a", 1}, {"b", 2}};
    // The map is changed in place: b becomes 2 + 3 = 5, a stays, and c is added.
    Common::Single().MergeDictionaryInt(source, {{"b", 3}, {"c", 4}});
    EXPECT_EQ(source, (std::map<std::string, int>{{"a", 1}, {"b", 5}, {"c", 4}}));
    std::map<std::string, float> f{{"x", 0.5f}};
    Common::Single().MergeDictionaryFloat(f, {{"x", 0.25f}});
    EXPECT_FLOAT_EQ(f["x"], 0.75f);
}

class CommonFileTest : public ::testing::Test {
protected:
    TempDir dir{"common-files"};
    const Common& common = Common::Single();
    std::string At(const std::string& rel) const { return (dir.path / rel).string(); }
};

TEST_F(CommonFileTest, WritesCreateFoldersAndReadsGiveBackTheBytes) {
    common.FileWriteString(At("a/b/text.txt"), "line one\n鱼");
    EXPECT_TRUE(common.FileExists(At("a/b/text.txt")));
    EXPECT_EQ(common.FileReadString(At("a/b/text.txt")), "line one\n鱼");
    common.FileWriteBytes(At("c/bytes.bin"), {0, 255, 7});
    EXPECT_EQ(common.FileReadBytes(At("c/bytes.bin")), (std::vector<uint8_t>{0, 255, 7}));
    EXPECT_EQ(common.Md5file(At("a/b/text.txt")), common.MD5("line one\n鱼"));
    EXPECT_EQ(common.FileReadString(At("missing.txt")), "");
    // The byte reader's result tests as false for a missing file, while the text reader returns an
    // empty string, which a file without content would give as well.
    EXPECT_FALSE(common.FileReadBytes(At("missing.txt")));
}

TEST_F(CommonFileTest, FailuresAreLoggedNotThrown) {
    LogCatcher log;
    EXPECT_EQ(common.Md5file(At("missing.bin")), "");
    EXPECT_TRUE(Logged(log, "Md5file ERROR（no such file）：" + At("missing.bin")));

    // A file where a folder should be.
    common.FileWriteString(At("blocker"), "x");
    common.FileWriteString(At("blocker/inner.txt"), "y");
    EXPECT_TRUE(Logged(log, "FileWriteString ERROR:"));
    common.FileWriteBytes(At("blocker/inner.bin"), {1});
    EXPECT_TRUE(Logged(log, "FileWriteBytes ERROR:"));
    common.DirectoryCreate(At("blocker/sub/file"));
    EXPECT_TRUE(Logged(log, "DirectoryCreate ERROR:"));
    common.DirectoryCopy(At("no-such-folder"), At("copy"));
    EXPECT_TRUE(Logged(log, "拷贝文件夹异常:"));
    // Unlike the writers above, this one throws. The check also guards the try block below, which
    // would pass silently if nothing were thrown.
    EXPECT_THROW(common.FileWriteLines(At("blocker/lines.txt"), {"a"}), std::runtime_error);
    try {
        common.FileWriteLines(At("blocker/lines.txt"), {"a"});
    } catch (const std::runtime_error& e) {
        // rfind from position 0 can only match at the start, so this means that the message begins
        // with the prefix.
        EXPECT_EQ(std::string(e.what()).rfind("FileWriteLines ERROR:", 0), 0u);
    }
}

TEST_F(CommonFileTest, RenameReplacesTheTargetAndMissingSourceIsNoFailure) {
    common.FileWriteString(At("old.txt"), "new content");
    common.FileWriteString(At("target.txt"), "stale");
    EXPECT_TRUE(common.FileRename(At("old.txt"), At("target.txt")));
    EXPECT_FALSE(common.FileExists(At("old.txt")));
    EXPECT_EQ(common.FileReadString(At("target.txt")), "new content");
    // With no source to move, the call still returns true and must leave the existing target as it
    // is.
    EXPECT_TRUE(common.FileRename(At("gone.txt"), At("target.txt")));
    EXPECT_EQ(common.FileReadString(At("target.txt")), "new content");
    common.FileDelet(At("target.txt"));
    EXPECT_FALSE(common.FileExists(At("target.txt")));
    common.FileDelet(At("target.txt"));  // already gone: nothing to report
}

TEST_F(CommonFileTest, DirectoryCopyClearAndDelete) {
    common.FileWriteString(At("src/a.txt"), "A");
    common.FileWriteString(At("src/deep/b.txt"), "B");
    common.FileWriteString(At("dst/a.txt"), "old");
    // Copying into an existing folder overwrites files of the same name and brings the subfolders
    // along.
    common.DirectoryCopy(At("src"), At("dst"));
    EXPECT_EQ(common.FileReadString(At("dst/a.txt")), "A");
    EXPECT_EQ(common.FileReadString(At("dst/deep/b.txt")), "B");

    // The argument of DirectoryClear is a file path inside the folder to empty.
    common.DirectoryClear(At("dst"));
    EXPECT_FALSE(std::filesystem::exists(At("dst")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path));
    common.DirectoryDelete(At("src"));
    EXPECT_FALSE(std::filesystem::exists(At("src")));
}

TEST(CommonDeviceTest, DesktopAnswersWithoutFailing) {
    const auto& common = Common::Single();
    EXPECT_EQ(common.Platform(), "win");
    // The two clocks are read one after the other and seconds are coarser, so up to two seconds of
    // difference is allowed.
    EXPECT_NEAR(static_cast<double>(common.GetNowTimeMilliseconds()) / 1000.0,
                static_cast<double>(common.GetNowTimeSeconds()), 2.0);
    DeviceInfoClass info = common.GetDeviceInfo();
    // -1 stands for an unknown charge; otherwise the level is a fraction from 0 to 1.
    EXPECT_TRUE(info.batteryLevel == -1 || (info.batteryLevel >= 0 && info.batteryLevel <= 1));
    EXPECT_FALSE(info.batteryStatus.empty());
    EXPECT_EQ(info.deviceType, "Desktop");
    // A texture without a picture gives no sprite, so callers have to test the result before using
    // it.
    EXPECT_FALSE(common.TextureToSprite(Texture{}));
    auto sprite = common.TextureToSprite(Texture{"Image/prop/meat"});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivot, (kl::Vec2{0.5f, 0.5f}));
}

}  // namespace
