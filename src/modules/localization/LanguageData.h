#pragma once
// The language data file: every text of the game in every language.
//
// Format: lines separated by "\n" (CR LF and CR alone end lines too; empty lines ignored). The first line is the
// header: cells separated by ",", trimmed; cell 0 heads the key column, every further cell is a language name. Each
// later line is one key: cell 0 the key, stored exactly as written, and cell j the text in the language of header cell
// j as Base64 of its UTF-8 bytes (white space inside a cell, such as a trailing carriage return, is ignored). A line
// with fewer than two cells is skipped; a line with fewer cells than the header has no text in the remaining languages.
//
// Content errors are logged with the line number and skipped: cells beyond the header, a cell that is not
// Base64 (that text stays absent) and a repeated key (the first one is kept).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelpline {

struct LanguageData {
    using TextMap = std::unordered_map<std::string, std::string>;

    // Trimmed header cells, the key column's included.
    std::vector<std::string> header;
    // Language name (every header cell, the key column's too) → key → text.
    std::map<std::string, TextMap> maps;

    static LanguageData Parse(std::string_view fileText);
    // Standard Base64 ("+", "/", "=" padding); white space anywhere is skipped. Nothing when the text is not
    // Base64 (a bad character, or a length that does not decode).
    static std::optional<std::string> DecodeBase64(std::string_view text);
};

}  // namespace kelpline
