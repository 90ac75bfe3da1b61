#pragma once
// Draws laid-out text through a RenderContext. Each piece is rendered once as white glyphs (and once as its
// outline when asked) into a texture cached per (font, size, outline, text); colour and opacity come from a
// colour modulation at draw time, so fading or recolouring a label costs nothing.
#include <functional>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace kl {

class RenderContext;
class Sprite;

struct TextDrawOptions {
    Vec2 origin;         // top-left of the layout box in output pixels
    float scale = 1.0f;  // layout pixels → output pixels
    float alpha = 1.0f;  // multiplies every piece's alpha
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x1B2A41);
    // Resolves <sprite index=N>; nullptr draws nothing for inline sprites.
    std::function<const Sprite*(int index)> spriteForIndex;
};

void DrawTextLayout(RenderContext& ctx, const TextLayout& layout, const TextDrawOptions& options);
// Frees every cached text texture (the renderer is going away or fonts changed).
void ClearTextTextures();
size_t TextTextureCount();
// The pixels of every cached text texture together (4 bytes each).
size_t TextTexturePixels();

}  // namespace kl
