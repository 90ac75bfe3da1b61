/*
 * Parsing is one left-to-right pass that gathers plain characters in a buffer and turns them into
 * a span when a recognised tag arrives. Colours and sizes are kept on stacks and bold as a depth,
 * so nested tags return to the style around them. StripRichText runs the same parser and joins the
 * spans' text, so both agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <cstdlib>

namespace kl {
namespace {
bool ParseHexColor(std::string_view hex, Color& out) {
    // At most eight digits, so v cannot overflow: eight hex digits fill its 32 bits exactly.
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint32_t v = 0;
    for (char c : hex) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    out = hex.size() == 6 ? Color::Hex(v) : Color::Hex(v, true);
    return true;
}
bool ParseInt(std::string_view s, int& out) {
    // Six digits at most keep v at or below 999999, well inside int; a sign is not a digit, so
    // negative numbers are rejected.
    if (s.empty() || s.size() > 6) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor, bool baseBold, bool richText) {
    std::vector<RichSpan> spans;
    std::vector<Color> colors{baseColor};
    std::vector<int> sizes{0};
    int boldDepth = baseBold ? 1 : 0;
    std::string current;
    // Must run before a tag changes colour, size or depth, because it stamps the buffered text
    // with the style in force now. An empty buffer gives no span, so adjacent tags leave none
    // behind.
    auto flush = [&] {
        if (current.empty()) return;
        RichSpan s;
        s.text = std::move(current);
        s.color = colors.back();
        s.absoluteSize = sizes.back();
        s.bold = boldDepth > 0;
        spans.push_back(std::move(s));
        current.clear();
    };
    if (!richText) {
        current = std::string(text);
        flush();
        return spans;
    }
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                Color c;
                int n = 0;
                // Called only after the color= prefix has matched, so tag has the six characters
                // that substr skips.
                auto colorValue = [&tag] {
                    std::string_view v = Trim(tag.substr(6));
                    if (!v.empty() && v.front() == '#') v.remove_prefix(1);
                    return v;
                };
                if (tag.rfind("color=", 0) == 0 && ParseHexColor(colorValue(), c)) {
                    flush();
                    colors.push_back(c);
                } else if (tag == "/color") {
                    flush();
                    // The bottom entry is the base colour and stays, so back() is valid even after
                    // a surplus closing tag.
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.rfind("size=", 0) == 0 && ParseInt(Trim(tag.substr(5)), n)) {
                    flush();
                    sizes.push_back(n);
                } else if (tag == "/size") {
                    flush();
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b") {
                    flush();
                    if (boldDepth > 0) --boldDepth;
                } else if (tag.rfind("sprite", 0) == 0) {
                    std::string_view rest = Trim(tag.substr(6));
                    int index = 0;
                    if (rest.rfind("index=", 0) == 0 && ParseInt(Trim(rest.substr(6)), index)) {
                        flush();
                        RichSpan s;
                        s.spriteIndex = index;
                        s.color = colors.back();
                        s.absoluteSize = sizes.back();
                        spans.push_back(s);
                    } else {
                        handled = false;
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is taken as literal and scanning resumes right after it, so a tag
        // inside a failed one is still found: with two opening brackets before b, the first stays
        // as text and the bold tag is then recognised.
        current += text[i++];
    }
    flush();
    return spans;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const auto& s : ParseRichText(text, Color::White(), false, true)) out += s.text;
    return out;
}

}  // namespace kl
