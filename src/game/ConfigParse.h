#pragma once
// Cell and number parsing for the configuration tables. Tables are plain comma-separated text: no quoting, one
// header line, CR LF line ends (LF alone and CR alone are read as line ends too). Numbers follow the invariant culture:
// "." decimal point, "," thousands separator, "¤" currency symbol.
#include <string>
#include <string_view>
#include <vector>

namespace kelpline {

class ConfigParse {
public:
    // Which parts of a number text are accepted, as bit flags.
    enum Style : unsigned {
        LeadingWhite = 1u << 0,
        TrailingWhite = 1u << 1,
        LeadingSign = 1u << 2,
        TrailingSign = 1u << 3,
        Parentheses = 1u << 4,  // "(5)" is -5
        DecimalPoint = 1u << 5,
        Thousands = 1u << 6,
        Exponent = 1u << 7,
        CurrencySymbol = 1u << 8,
        IntegerStyle = LeadingWhite | TrailingWhite | LeadingSign,
        FloatStyle = LeadingWhite | TrailingWhite | LeadingSign | DecimalPoint | Exponent | Thousands,
        AnyStyle = 0x1FFu,
    };

    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    // Table cells: every style allowed; empty, unparsable or out-of-range text gives 0. Integers must be whole
    // ("3.0" is 3, "3.5" is 0). Infinity and NaN are not numbers here.
    static int StringToInt(std::string_view text);
    static float StringToFloat(std::string_view text);
    // A prefixed cell such as "3_label": only the text before the first '_' is parsed.
    static int PrefixedToInt(std::string_view text);

    // False (and out untouched) when the text does not parse under the given styles.
    static bool TryParseInt(std::string_view text, unsigned styles, int& out);
    static bool TryParseFloat(std::string_view text, unsigned styles, float& out);
    // "True" or "False" in any letter case, surrounding blanks allowed.
    static bool TryParseBool(std::string_view text, bool& out);

    // Splits a file into lines at CR LF, LF or CR: a table saved with the old Mac line ends (CR alone, as some
    // spreadsheet exports still write) reads the same as ours instead of as one long header line with no rows.
    // A final empty line after the last break is kept as empty.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // Splits a line at every ','.
    static std::vector<std::string> SplitCells(std::string_view line);
};

}  // namespace kelpline
