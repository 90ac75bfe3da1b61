/*
 * Turns the language file into one key-to-text table per header cell. Parse cuts the file into
 * lines and the lines into cells, takes the first non-empty line as the header, and passes each
 * later text cell through DecodeBase64. Cells are views into the caller's text; what is kept is
 * copied into strings, so the result does not depend on that text afterwards.
 */
#include "src/modules/localization/LanguageData.h"

#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace kelpline {

namespace {

// Empty cells are kept, so positions still match the header: "a,,b" gives "a", "" and "b". Empty
// text gives one empty cell.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        cells.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

// Lines end at LF, CR LF or CR alone (a file saved with old Mac line ends would otherwise be one header line and
// leave every text empty).
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        // CR LF is consumed as one line end; otherwise each such line would add an empty one and
        // the logged line numbers would run ahead of the file's.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

// Collects 6 bits per character and emits three bytes for every four characters: "TWFu" has the
// values 19, 22, 5 and 46 and gives "Man". Padding may be left out, so "TQ" decodes like "TQ==".
// Empty text decodes to an empty string, which is not a failure.
std::optional<std::string> LanguageData::DecodeBase64(std::string_view text) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;  // sextets in the current group of four
    int padding = 0;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        int v = Base64Value(c);
        if (v < 0 || padding > 0) return std::nullopt;  // bad character, or data after the padding
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<char>((bits >> 16) & 0xFF));
            out.push_back(static_cast<char>((bits >> 8) & 0xFF));
            out.push_back(static_cast<char>(bits & 0xFF));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover character holds 6 bits, too few for a byte. Padding must complete a
    // started group: "TWFu=" fails because 0 + 1 is not 4, and the limit of 2 rejects "====",
    // whose sum would pass.
    if (count == 1 || padding > 2 || (padding > 0 && count + padding != 4)) return std::nullopt;
    // Two characters carry 12 bits, of which the low 4 are filler: "TQ==" gives 1232, and 1232 >>
    // 4 is 77, "M". Three carry 18 bits with 2 of filler, hence the shifts by 10 and 2.
    if (count == 2) out.push_back(static_cast<char>((bits >> 4) & 0xFF));
    if (count == 3) {
        out.push_back(static_cast<char>((bits >> 10) & 0xFF));
        out.push_back(static_cast<char>((bits >> 2) & 0xFF));
    }
    return out;
}

LanguageData LanguageData::Parse(std::string_view fileText) {
    LanguageData data;
    int lineNumber = 0;
    for (std::string_view line : SplitLines(fileText)) {
        ++lineNumber;
        if (line.empty()) continue;
        auto cells = Split(line, ',');
        if (data.header.empty()) {
            for (auto cell : cells) {
                data.header.emplace_back(Trim(cell));
                // Creates the table even if no text follows, so a language without texts is still
                // found by name.
                data.maps[data.header.back()];
            }
            continue;
        }
        if (cells.size() < 2) continue;
        std::string key(cells[0]);
        if (cells.size() > data.header.size())
            kl::Log::Warning(kl::Format("本地化配置第{0}行的单元格多于表头，多余的已忽略: {1}", lineNumber, key));
        bool repeated = false;
        for (size_t j = 1; j < cells.size() && j < data.header.size(); ++j) {
            auto& texts = data.maps[data.header[j]];
            // Checked per language, not per line: a repeated key can still supply a text that the
            // earlier line lacked or that failed to decode there.
            if (texts.contains(key)) {
                repeated = true;
                continue;
            }
            if (auto text = DecodeBase64(cells[j]))
                texts.emplace(key, std::move(*text));
            else
                kl::Log::Warning(
                    kl::Format("本地化配置第{0}行的{1}文本不是Base64: {2}", lineNumber, data.header[j], key));
        }
        if (repeated) kl::Log::Warning(kl::Format("本地化配置第{0}行的key重复，保留第一次: {1}", lineNumber, key));
    }
    return data;
}

}  // namespace kelpline
