/*
 * Text becomes positioned pieces in steps: BuildUnits cuts the parsed spans into unbreakable units
 * and measures them, then LayoutAtSize fills lines with units and places their parts as pieces.
 * LayoutText drives this and, for best-fit styles, repeats the whole of it at smaller sizes until
 * the result fits or the minimum is reached. Widths come from MeasureText, whose cache is shared
 * by all layouts and has no lock, so calls belong on one thread. A box side of zero or less means
 * no limit on that side.
 */
#include "engine/text/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/text/RichText.h"

namespace kl {
namespace {

struct MeasureKey {
    int role, size;
    std::string text;
    bool operator==(const MeasureKey&) const = default;
};
struct MeasureHash {
    size_t operator()(const MeasureKey& k) const {
        return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.role) << 20) ^
               (static_cast<size_t>(k.size) << 4);
    }
};
std::unordered_map<MeasureKey, Vec2, MeasureHash>& MeasureCache() {
    static std::unordered_map<MeasureKey, Vec2, MeasureHash> cache;
    return cache;
}

// Reads the character at i, which must be inside s, and moves i on by at least one byte, so loops
// over it end. The lead byte gives the count of further bytes: E4 B8 AD has two, so cp starts as
// 4, becomes hex 138, then 4E2D. A sequence cut off by the end of the text stops there, and a
// stray continuation byte counts as a character by itself.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
    if (extra) cp = c & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}
// Characters that must not begin a line.
bool NoBreakBefore(uint32_t cp) {
    switch (cp) {
        case ',':
        case '.':
        case '!':
        case '?':
        case ';':
        case ':':
        case ')':
        case ']':
        case '}':
        case '%':
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1B:
        case 0xFF1A:
        case 0xFF09:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x2026:
        case 0x201D:
        case 0x2019:
        case 0xFF05:
        case 0x30FC:
        case 0x3009:
            return true;
        default:
            return false;
    }
}

// A unit that is never split across lines: a word with its trailing spaces, one CJK character, a sprite.
struct Unit {
    std::vector<TextPiece> parts;  // pieces with text, role, size, colour (x relative to the unit)
    float width = 0, trailingSpace = 0, height = 0;
    bool newline = false;
    // Set when the unit starts with a character that must not begin a line; LayoutAtSize then
    // keeps it on the line of the unit before, unless that unit is a newline.
    bool glueToPrevious = false;
};


void AppendToUnit(Unit& u, std::string_view piece, FontRole role, int size, Color color) {
    if (!u.parts.empty() && u.parts.back().role == role && u.parts.back().size == size &&
        u.parts.back().color == color && u.parts.back().spriteIndex < 0) {
        u.parts.back().text.append(piece);
    } else {
        TextPiece p;
        p.text = std::string(piece);
        p.role = role;
        p.size = size;
        p.color = color;
        u.parts.push_back(std::move(p));
    }
}

void MeasureUnit(Unit& u) {
    float x = 0;
    u.height = 0;
    for (auto& p : u.parts) {
        p.x = x;
        if (p.spriteIndex >= 0) {
            p.width = p.height = static_cast<float>(p.size);
        } else {
            Vec2 m = MeasureText(p.text, p.role, p.size);
            p.width = m.x;
            p.height = m.y;
        }
        x += p.width;
        u.height = std::max(u.height, p.height);
    }
    u.width = x;
    // Trailing spaces count for spacing but not for the line's visible end.
    if (!u.parts.empty() && u.parts.back().spriteIndex < 0) {
        const std::string& t = u.parts.back().text;
        size_t n = t.size();
        while (n > 0 && t[n - 1] == ' ') --n;
        if (n < t.size()) {
            // The text is measured again without its spaces: if the part is 30 wide and 24 without
            // them, trailingSpace is 6. A part made only of spaces gives its full width.
            float without =
                n > 0 ? MeasureText(std::string_view(t).substr(0, n), u.parts.back().role, u.parts.back().size).x : 0;
            u.trailingSpace = u.parts.back().width - without;
        }
    }
}

std::vector<Unit> BuildUnits(std::string_view text, const TextStyle& style, int fontSize) {
    std::vector<Unit> units;
    FontLibrary& fonts = FontLibrary::Shared();
    auto spans = ParseRichText(text, style.color, style.bold, style.richText);
    // cur outlives the span, so a word whose colour changes halfway stays one unit with two parts.
    Unit cur;
    auto finish = [&] {
        if (!cur.parts.empty() || cur.newline) units.push_back(std::move(cur));
        cur = Unit{};
    };
    for (const auto& span : spans) {
        // An absolute size shrinks along with best fit: size 30 in a 20 pixel style laid out at 18
        // gives 30 * 18 / 20 = 27.
        int size = span.absoluteSize > 0 ? span.absoluteSize * fontSize / std::max(1, style.fontSize) : fontSize;
        if (span.spriteIndex >= 0) {
            finish();
            TextPiece p;
            p.spriteIndex = span.spriteIndex;
            p.size = size;
            p.color = span.color;
            cur.parts.push_back(p);
            finish();
            continue;
        }
        FontRole primary = PrimaryRole(span.bold, style.chinese);
        std::string_view s = span.text;
        size_t i = 0;
        bool inTrailingSpace = false;
        while (i < s.size()) {
            size_t start = i;
            uint32_t cp = DecodeUtf8(s, i);
            std::string_view ch = s.substr(start, i - start);
            if (cp == '\n') {
                finish();
                cur.newline = true;
                finish();
                inTrailingSpace = false;
                continue;
            }
            if (cp == '\r') continue;
            FontRole role = fonts.HasGlyph(primary, size, cp) ? primary : ChineseFallback(primary);
            // A new unit starts at a CJK character or at the first other character after a space,
            // so "Hi you" becomes "Hi " and "you". A character that must not begin a line joins
            // the open unit instead or, when none is open, is glued to the finished one: an
            // ideographic full stop after a Chinese character becomes a unit of its own, marked as
            // glued.
            if (IsCjk(cp) || (inTrailingSpace && cp != ' ')) {
                bool glue = NoBreakBefore(cp);
                if (!glue)
                    finish();
                else if (cur.parts.empty() && !units.empty())
                    cur.glueToPrevious = true;
                AppendToUnit(cur, ch, role, size, span.color);
                if (IsCjk(cp)) {
                    finish();
                }
                inTrailingSpace = false;
                continue;
            }
            if (NoBreakBefore(cp) && cur.parts.empty() && !units.empty()) cur.glueToPrevious = true;
            AppendToUnit(cur, ch, role, size, span.color);
            if (cp == ' ') inTrailingSpace = true;
        }
    }
    finish();
    for (auto& u : units) MeasureUnit(u);
    return units;
}

TextLayout LayoutAtSize(std::string_view text, const TextStyle& style, int fontSize, float boxWidth, float boxHeight) {
    TextLayout layout;
    layout.fontSize = fontSize;
    std::vector<Unit> units = BuildUnits(text, style, fontSize);
    TTF_Font* baseFont = FontLibrary::Shared().Get(PrimaryRole(style.bold, style.chinese), fontSize);
    float baseLine = baseFont ? static_cast<float>(TTF_FontLineSkip(baseFont)) : fontSize * 1.2f;

    struct Line {
        // last is one past the line's final unit, and a closing newline unit counts as part of the
        // line.
        size_t first, last;
        float width, height;
    };
    std::vector<Line> lines;
    bool wrap = style.wrap && boxWidth > 0;
    size_t i = 0;
    while (i < units.size()) {
        Line line{i, i, 0, baseLine};
        float x = 0;
        size_t j = i;
        while (j < units.size()) {
            const Unit& u = units[j];
            if (u.newline) {
                ++j;
                break;
            }
            // A unit glued to the previous one moves with it: measure the run together.
            size_t k = j + 1;
            float runWidth = u.width;
            while (k < units.size() && units[k].glueToPrevious && !units[k].newline) runWidth += units[k++].width;
            float runVisible = runWidth - units[k - 1].trailingSpace;
            // Only the visible width must fit: with x at 70, a run of 35 that ends in 6 of space
            // reaches 99 and stays in a box of 100. The test on j lets the first run in however
            // wide it is; otherwise the line would stay empty and the outer loop would never
            // advance.
            if (wrap && j > i && x + runVisible > boxWidth) break;
            x += runWidth;
            line.width = x - units[k - 1].trailingSpace;
            for (size_t m = j; m < k; ++m) line.height = std::max(line.height, units[m].height);
            j = k;
        }
        line.last = j;
        lines.push_back(line);
        i = j;
        // A newline at the very end opens one more empty line, so a word followed by a newline has
        // two lines.
        if (i == units.size() && !units.empty() && units.back().newline) lines.push_back({i, i, 0, baseLine});
    }
    float y = 0;
    float spacing = style.lineSpacing;
    for (const Line& line : lines) {
        float offset = 0;
        if (boxWidth > 0 && style.align == TextAlign::Center) offset = (boxWidth - line.width) * 0.5f;
        if (boxWidth > 0 && style.align == TextAlign::Right) offset = boxWidth - line.width;
        float x = offset;
        const size_t lineStart = layout.pieces.size();
        for (size_t u = line.first; u < line.last; ++u) {
            if (units[u].newline) continue;
            for (const auto& p : units[u].parts) {
                TextPiece piece = p;
                piece.x = x + p.x;
                piece.y = y + (line.height - p.height) * 0.75f;  // rough baseline alignment for mixed sizes
                // Words of one style side by side on a line become one piece: one texture and one draw for the
                // run instead of one per word (a software GL pays for every texture switch).
                if (layout.pieces.size() > lineStart) {
                    TextPiece& last = layout.pieces.back();
                    if (last.spriteIndex < 0 && piece.spriteIndex < 0 && !last.text.empty() && !piece.text.empty() &&
                        last.role == piece.role && last.size == piece.size && last.color == piece.color &&
                        last.y == piece.y && std::fabs(last.x + last.width - piece.x) < 0.5f) {
                        last.text += piece.text;
                        last.width = piece.x + piece.width - last.x;
                        last.height = std::max(last.height, piece.height);
                        continue;
                    }
                }
                layout.pieces.push_back(std::move(piece));
            }
            x += units[u].width;
        }
        layout.width = std::max(layout.width, line.width);
        y += line.height * spacing;
    }
    layout.lineCount = static_cast<int>(lines.size());
    // The extra spacing below the last line is taken off: two lines of 20 at spacing 1.5 bring y
    // to 60, and taking off 10 leaves 50.
    layout.height = lines.empty() ? 0 : y - lines.back().height * (spacing - 1.0f);
    float vOffset = 0;
    if (boxHeight > 0 && style.valign == TextVAlign::Middle) vOffset = (boxHeight - layout.height) * 0.5f;
    if (boxHeight > 0 && style.valign == TextVAlign::Bottom) vOffset = boxHeight - layout.height;
    if (vOffset != 0)
        for (auto& p : layout.pieces) p.y += vOffset;
    layout.overflowed = boxHeight > 0 && layout.height > boxHeight + 0.5f;
    // Too wide counts too: a one-line label (or a word longer than the box) runs past its sides.
    if (boxWidth > 0 && layout.width > boxWidth + 0.5f) layout.overflowed = true;
    return layout;
}

}  // namespace

FontRole PrimaryRole(bool bold, bool chinese) {
    if (chinese) return bold ? FontRole::ChineseBold : FontRole::Chinese;
    return bold ? FontRole::LatinBold : FontRole::Latin;
}

// The height is the font's line skip, not that of these glyphs, so pieces of one font and size are
// equally tall whatever they contain. Without a font the width is 0 and the height is the size,
// and that answer is cached as well.
Vec2 MeasureText(std::string_view text, FontRole role, int size) {
    auto& cache = MeasureCache();
    MeasureKey key{static_cast<int>(role), size, std::string(text)};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TTF_Font* font = FontLibrary::Shared().Get(role, size);
    Vec2 result{0, static_cast<float>(size)};
    if (font) {
        int w = 0, h = 0;
        // key.text is passed because SDL_ttf needs a terminating zero, which a string_view does
        // not promise.
        TTF_SizeUTF8(font, key.text.c_str(), &w, &h);
        result = {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(font))};
    }
    if (cache.size() > 20000) cache.clear();
    cache.emplace(std::move(key), result);
    return result;
}

// The keys name a role and not its file, so sizes measured with an old font stay until this is
// called after SetFontFile.
void ClearTextMeasureCache() { MeasureCache().clear(); }

TextLayout LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight) {
    TextLayout layout = LayoutAtSize(text, style, style.fontSize, boxWidth, boxHeight);
    if (style.bestFit) {
        int size = style.fontSize;
        while (layout.overflowed && size > style.minFontSize) {
            // Truncation lowers a positive size by at least one, so the loop ends: from 24 with a
            // minimum of 16 it tries 21, 18 and 16. If 16 is still too large, that layout is
            // returned with overflowed set.
            size = std::max(style.minFontSize, static_cast<int>(size * 0.9f));
            layout = LayoutAtSize(text, style, size, boxWidth, boxHeight);
        }
    }
    return layout;
}

}  // namespace kl
