#pragma once
// Lays out a (rich) text in pixels: spans are split into words (Latin) and single characters (Chinese, which may
// break between any two characters except before closing punctuation), measured with the shaped width of the
// real font, wrapped greedily to maxWidth and aligned. Measurements are cached per (font, size, piece), so laying
// out the same label again costs little.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontLibrary.h"

namespace kl {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    int fontSize = 40;  // pixels
    Color color = Color::White();
    bool bold = false;
    bool chinese = false;  // prefer the Chinese face (for Chinese UI text)
    bool richText = true;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    float lineSpacing = 1.0f;  // × the font's line height
    // Shrink the font (down to minFontSize) until the text fits the box.
    bool bestFit = false;
    int minFontSize = 12;
    float outlineWidth = 0;  // pixels; 0 = none
    Color outlineColor = Color::Hex(0x1B2A41);
};

struct TextPiece {
    std::string text;  // UTF-8; empty for an inline sprite
    FontRole role = FontRole::Latin;
    int size = 40;
    Color color;
    int spriteIndex = -1;
    float x = 0, y = 0;  // top-left of the piece in the layout box, pixels
    float width = 0, height = 0;
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    float width = 0, height = 0;  // extent of the laid-out text
    int lineCount = 0;
    int fontSize = 0;         // the size used (after best fit)
    bool overflowed = false;  // taller or wider than the box
};

// Lays text out in a box of boxWidth × boxHeight pixels (boxWidth 0: no wrapping; boxHeight 0: no vertical limit).
TextLayout LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);
// Width and height of one line of plain text in the style's font.
Vec2 MeasureText(std::string_view text, FontRole role, int size);
// The face a span is set in before any fallback: Latin or Chinese by the language, bold or not.
FontRole PrimaryRole(bool bold, bool chinese);
// Drops cached measurements (fonts changed).
void ClearTextMeasureCache();

}  // namespace kl
