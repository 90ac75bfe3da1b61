/*
 * Turns table text into numbers, booleans, lines and cells. Both numeric parsers go through
 * ParseNumber, which reduces the text to a sign, a digit string and a power of ten; each then
 * applies the limits of its own type. The StringTo functions allow every style and turn failure
 * into 0, while the Try functions report it.
 */
#include "src/game/ConfigParse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace kelpline {

namespace {

constexpr std::string_view kCurrency = "\xC2\xA4";  // ¤, the invariant culture's currency symbol

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A parsed number: value = (negative ? -1 : 1) × digits × 10^exponent, digits without leading zeros.
struct Decimal {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

// Scans left to right with one cursor, i: leading marks, digits, fraction, exponent, trailing
// marks. Whatever st does not allow stays unread, and any text left over at the end makes the
// result empty, so no partial number gets out.
std::optional<Decimal> ParseNumber(std::string_view s, unsigned st) {
    using S = ConfigParse::Style;
    size_t i = 0, n = s.size();
    auto skipWhite = [&] {
        while (i < n && IsWhite(s[i])) ++i;
    };
    auto currencyAt = [&] { return (st & S::CurrencySymbol) && s.substr(i).starts_with(kCurrency); };

    if (st & S::LeadingWhite) skipWhite();
    bool haveSign = false, negative = false, openParen = false, haveCurrency = false;
    for (;;) {
        // A sign and an opening parenthesis exclude one another, so "-(5)" and "(-5)" are both
        // refused.
        if ((st & S::LeadingSign) && !haveSign && !openParen && i < n && (s[i] == '+' || s[i] == '-')) {
            haveSign = true;
            negative = s[i++] == '-';
        } else if ((st & S::Parentheses) && !haveSign && !openParen && i < n && s[i] == '(') {
            openParen = true;
            negative = true;
            ++i;
        } else if (!haveCurrency && currencyAt()) {
            haveCurrency = true;
            i += kCurrency.size();
            if (st & S::LeadingWhite) skipWhite();
        } else {
            break;
        }
    }

    Decimal d;
    long fracDigits = 0;
    bool anyDigit = false;
    while (i < n) {
        if (IsDigit(s[i])) {
            // Leading zeros are dropped but still count as digits seen, so "000" is a valid zero
            // with an empty digit string.
            if (!d.digits.empty() || s[i] != '0') d.digits += s[i];
            anyDigit = true;
            ++i;
        } else if ((st & S::Thousands) && s[i] == ',' && anyDigit) {
            // Group size is not checked: "1,234" and "12,34" both give 1234.
            ++i;
        } else {
            break;
        }
    }
    if ((st & S::DecimalPoint) && i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            if (!d.digits.empty() || s[i] != '0') d.digits += s[i];
            ++fracDigits;  // leading zeros of the fraction still shift the value
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit) return std::nullopt;

    long exp = 0;
    if ((st & S::Exponent) && i < n && (s[i] == 'e' || s[i] == 'E')) {
        // A second cursor looks ahead, because the exponent is consumed only if it has a digit.
        // For "5e+" i stays on the 'e' and the leftover check refuses the text.
        size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < n && IsDigit(s[j])) {
            while (j < n && IsDigit(s[j])) {
                // Once exp reaches 100000 further digits are read but ignored, which keeps it
                // below a million and clear of overflow.
                if (exp < 100000) exp = exp * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) exp = -exp;
            i = j;
        }
    }

    for (;;) {
        if (!haveCurrency && currencyAt()) {
            haveCurrency = true;
            i += kCurrency.size();
        } else if ((st & S::TrailingSign) && !haveSign && !openParen && i < n && (s[i] == '+' || s[i] == '-')) {
            haveSign = true;
            negative = s[i++] == '-';
        } else if (openParen && i < n && s[i] == ')') {
            openParen = false;
            haveSign = true;  // closed: no further sign
            ++i;
        } else {
            break;
        }
    }
    if (openParen) return std::nullopt;
    if (st & S::TrailingWhite) skipWhite();
    if (i != n) return std::nullopt;

    d.negative = negative;
    // "0.05" leaves digits "5" after two fraction digits, so the exponent is -2; "1.5e3" gives
    // "15" and 3 - 1 = 2.
    d.exponent = exp - fracDigits;
    // TryParseInt relies on this folding to recognise whole numbers: "3.0" goes from "30" and -1
    // to "3" and 0. A zero has no digits to fold and keeps its exponent.
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

}  // namespace

bool ConfigParse::TryParseInt(std::string_view text, unsigned styles, int& out) {
    auto d = ParseNumber(text, styles);
    if (!d) return false;
    // Zero has to be handled before the exponent test, since "0.0" arrives with no digits and
    // exponent -1.
    if (d->digits.empty()) {
        out = 0;
        return true;
    }
    // Trailing zeros were folded into the exponent, so a negative exponent means a fraction.
    if (d->exponent < 0) return false;
    // Limits the value to ten digits before any arithmetic, so v fits in 64 bits and "1e99999" is
    // refused without a long loop.
    if (static_cast<long>(d->digits.size()) + d->exponent > 10) return false;
    int64_t v = 0;
    for (char c : d->digits) v = v * 10 + (c - '0');
    for (long e = 0; e < d->exponent; ++e) v *= 10;
    if (d->negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ConfigParse::TryParseFloat(std::string_view text, unsigned styles, float& out) {
    auto d = ParseNumber(text, styles);
    if (!d) return false;
    if (d->digits.empty()) {
        out = d->negative ? -0.0f : 0.0f;
        return true;
    }
    // Rebuilds the number in a form from_chars reads the same in every locale: "1,234.5" becomes
    // "12345e-1".
    std::string canonical = (d->negative ? "-" : "") + d->digits + "e" + std::to_string(d->exponent);
    float v = 0;
    auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), v);
    // Digit count plus exponent tells the two cases apart: "1e-50" gives 1 - 50 = -49 and ends as
    // zero, "1e39" gives 40 and fails.
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is no number.
        if (static_cast<long>(d->digits.size()) + d->exponent < 0) {
            out = d->negative ? -0.0f : 0.0f;
            return true;
        }
        return false;
    }
    if (ec != std::errc() || ptr != canonical.data() + canonical.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ConfigParse::TryParseBool(std::string_view text, bool& out) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    auto equalsNoCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) {
        out = true;
        return true;
    }
    if (equalsNoCase("false")) {
        out = false;
        return true;
    }
    return false;
}

int ConfigParse::StringToInt(std::string_view text) {
    int v = 0;
    return TryParseInt(text, AnyStyle, v) ? v : 0;
}

float ConfigParse::StringToFloat(std::string_view text) {
    float v = 0;
    return TryParseFloat(text, AnyStyle, v) ? v : 0.0f;
}

// Without an underscore, find returns npos and substr keeps the whole text, so a plain "3" works
// too.
int ConfigParse::PrefixedToInt(std::string_view text) { return StringToInt(text.substr(0, text.find('_'))); }

// The views point into text, whose characters must outlive them. Empty text yields one empty line.
std::vector<std::string_view> ConfigParse::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        // compare shortens its range at the end of the text, so a final lone CR does not match and
        // advances by 1.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// The cells are copies, independent of line. "a,,b" gives three cells with an empty middle one; an
// empty line gives one empty cell.
std::vector<std::string> ConfigParse::SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        cells.emplace_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return cells;
}

}  // namespace kelpline
