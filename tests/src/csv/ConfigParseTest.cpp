/*
 * Pins down how table text becomes lines, cells and values. A table cell takes a wide range of
 * number styles and turns into 0 when it does not parse, whereas a setting value takes a narrower
 * style and reports failure through the return value. The splitting tests fix how empty lines and
 * cells are kept, which decides the position of everything after them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "src/game/ConfigParse.h"

using namespace kelpline;

namespace {

struct IntCase {
    std::string text;
    int expected;
};

// A sign may stand on either side but only once, and parentheses mean negative, so "(8)" is -8 and
// "-(5)" is refused. Exponents and decimals pass if the result is whole: "1.5E1" is 15, "3.5" is
// 0. One past `INT_MAX` gives 0 rather than wrapping or clamping.
TEST(ConfigParse, TableIntegerCellsAcceptEveryNumberStyleAndOtherwiseGiveZero) {
    // Some literals are split after the byte escapes because a hex escape takes in all hex digits
    // that follow; written together, "25" would become part of the escape.
    const std::vector<IntCase> cases = {
        {"", 0},
        {"42", 42},
        {"  12 \t", 12},
        {"+7", 7},
        {"-7", -7},
        {"7-", -7},
        {"7+", 7},
        {"(8)", -8},
        {"1,000", 1000},
        {"1,234,567", 1234567},
        {"\xC2\xA4"
         "25",
         25},
        {"-\xC2\xA4"
         "25",
         -25},
        {"25\xC2\xA4", 25},
        {"1e3", 1000},
        {"1.5E1", 15},
        {"3.0", 3},
        {"0.0", 0},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        // not numbers, or not whole, or out of range
        {"3.5", 0},
        {"2147483648", 0},
        {"abc", 0},
        {"12abc", 0},
        {"1 2", 0},
        {"--5", 0},
        {"-5-", 0},
        {"-(5)", 0},
        {"(5", 0},
        {"5)", 0},
        {",5", 0},
        {".", 0},
        {"1e", 0},
        {"3_label", 0},
        {"$5", 0},
        {"\"7\"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfigParse::StringToInt(c.text), c.expected) << "text: [" << c.text << "]";
}

struct FloatCase {
    std::string text;
    float expected;
};

// Commas are skipped without checking the size of their groups, so "1,5." is 15. A value too large
// for a float, such as 1e40, gives 0, and so do the words for infinity and not-a-number, so
// neither can enter a table. The comparison is exact, which requires the parser to round as the
// compiler does for the `f` literals.
TEST(ConfigParse, TableDecimalCellsAcceptEveryNumberStyleAndOtherwiseGiveZero) {
    const std::vector<FloatCase> cases = {
        {"", 0},
        {"1.5", 1.5f},
        {" -0.25 ", -0.25f},
        {"1,234.5", 1234.5f},
        {"2.5e-1", 0.25f},
        {"(1.5)", -1.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"0.05", 0.05f},
        {"12-", -12.0f},
        {"\xC2\xA4"
         "0.75",
         0.75f},
        {"1e-60", 0.0f},
        {"NaN", 0},
        {"Infinity", 0},
        {"1e40", 0},
        {"1.2.3", 0},
        {"1,5.", 15.0f},
        {"abc", 0},
        {"0x10", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfigParse::StringToFloat(c.text), c.expected) << "text: [" << c.text << "]";
}

// The text is cut at the first underscore and the rest dropped, so "12_a_b" is 12. Nothing stands
// before the underscore in "_3", which makes it an empty cell and thus 0.
TEST(ConfigParse, PrefixedCellsParseOnlyTheNumberBeforeTheFirstUnderscore) {
    EXPECT_EQ(ConfigParse::PrefixedToInt("3_label"), 3);
    EXPECT_EQ(ConfigParse::PrefixedToInt("12_a_b"), 12);
    EXPECT_EQ(ConfigParse::PrefixedToInt("5"), 5);
    EXPECT_EQ(ConfigParse::PrefixedToInt("_3"), 0);
    EXPECT_EQ(ConfigParse::PrefixedToInt("fish_3"), 0);
}

TEST(ConfigParse, SettingValuesUseTheNarrowerStyles) {
    int i = -1;
    EXPECT_TRUE(ConfigParse::TryParseInt(" -12 ", ConfigParse::IntegerStyle, i));
    EXPECT_EQ(i, -12);
    for (const char* bad : {"1,000", "12-", "(3)", "1e2", "3.0", "", "lots"}) {
        // Set again in each round, so that a value written by one failed parse cannot hide behind
        // another.
        i = 99;
        EXPECT_FALSE(ConfigParse::TryParseInt(bad, ConfigParse::IntegerStyle, i)) << bad;
        EXPECT_EQ(i, 99) << "a failed parse leaves the value alone: " << bad;
    }
    float f = 0;
    EXPECT_TRUE(ConfigParse::TryParseFloat("1,500.25", ConfigParse::FloatStyle, f));
    EXPECT_EQ(f, 1500.25f);
    EXPECT_FALSE(ConfigParse::TryParseFloat("(1.5)", ConfigParse::FloatStyle, f));

    bool b = false;
    EXPECT_TRUE(ConfigParse::TryParseBool(" tRuE ", b));
    EXPECT_TRUE(b);
    // `b` is true at this point, so the check after it shows that the parse wrote false.
    EXPECT_TRUE(ConfigParse::TryParseBool("FALSE", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(ConfigParse::TryParseBool("1", b));
    EXPECT_FALSE(ConfigParse::TryParseBool("yes", b));
}

// A line end at the close of the text yields one more, empty line, and empty lines in between are
// kept. Position plus one is therefore the line number in the file.
TEST(ConfigParse, LinesSplitAtCrLfOrBareLf) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(ConfigParse::SplitLines("h\r\na,b\r\n\r\nc"), (Lines{"h", "a,b", "", "c"}));
    EXPECT_EQ(ConfigParse::SplitLines("h\na\nb\n"), (Lines{"h", "a", "b", ""}));
    EXPECT_EQ(ConfigParse::SplitLines("h\r\na\nb\r\n"), (Lines{"h", "a", "b", ""}));
    EXPECT_EQ(ConfigParse::SplitLines("only"), (Lines{"only"}));
}

// There is one cell more than there are commas: three commas in "1,,x y," give four cells, and an
// empty text gives one empty cell, not none.
TEST(ConfigParse, CellsSplitAtEveryCommaAndKeepEmptyCells) {
    using Cells = std::vector<std::string>;
    EXPECT_EQ(ConfigParse::SplitCells("1,,x y,"), (Cells{"1", "", "x y", ""}));
    EXPECT_EQ(ConfigParse::SplitCells("\"a,b\""), (Cells{"\"a", "b\""}));  // no quoting
    EXPECT_EQ(ConfigParse::SplitCells(""), (Cells{""}));
}

}  // namespace
