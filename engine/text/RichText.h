#pragma once
// The rich-text subset the game's labels use: <color=#RRGGBB> or <color=#RRGGBBAA> … </color>, <size=N> … </size>,
// <b> … </b>, and <sprite index=N> (an inline picture, e.g. the diamond symbol). Unknown or malformed tags are kept
// as literal text so that nothing the player should read disappears.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kl {

struct RichSpan {
    std::string text;  // UTF-8; empty for a sprite span
    Color color;
    float sizeScale = 1.0f;  // relative to the label's font size; <size=N> sets an absolute size
    int absoluteSize = 0;    // 0: use sizeScale
    bool bold = false;
    int spriteIndex = -1;  // ≥ 0 for an inline sprite
};

// Splits text into spans. With richText false the whole text is one span.
std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor, bool baseBold, bool richText = true);
// The text with every recognised tag removed.
std::string StripRichText(std::string_view text);

}  // namespace kl
