/*
 * Draws a label centred on its object and reports its extent in world units. Draw turns height
 * into a pixel size and keeps the layout until that size, the text or the bold or Chinese flag
 * changes; GetWorldBounds scales the same stored layout back to world units.
 */
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/text/TextDrawer.h"

namespace kl {

void TextRenderer::Draw(RenderContext& ctx) {
    if (text_.empty() || height <= 0) return;
    int size = std::max(1, static_cast<int>(std::lround(height * ctx.pixelsPerUnit())));
    // layoutSize_ starts at 0 and size is at least 1, so the first draw lays the text out.
    if (size != layoutSize_ || text_ != layoutText_ || style.bold != layoutBold_ || style.chinese != layoutChinese_) {
        TextStyle s = style;
        s.fontSize = size;
        s.wrap = false;
        s.bestFit = false;
        // A white base lets the tint below be a plain product, so a new color needs no new layout.
        s.color = Color::White();
        layout_ = LayoutText(text_, s, 0, 0);
        layoutSize_ = size;
        layoutText_ = text_;
        layoutBold_ = style.bold;
        layoutChinese_ = style.chinese;
    }
    Vec2 centre = ctx.WorldToPixel(transform().position().xy());
    TextDrawOptions o;
    o.origin = {std::round(centre.x - layout_.width * 0.5f), std::round(centre.y - layout_.height * 0.5f)};
    o.outlineWidth = style.outlineWidth;
    o.outlineColor = style.outlineColor;
    o.outlineColor.a *= color.a;
    TextLayout tinted = layout_;
    for (auto& p : tinted.pieces) p.color = p.color * color;
    DrawTextLayout(ctx, tinted, o);
}

bool TextRenderer::GetWorldBounds(Rect& out) const {
    // Before the first draw the extent is a guess of a short label; after it, the laid-out one.
    float w = layoutSize_ > 0 ? layout_.width / static_cast<float>(layoutSize_) * height : height * 4.0f;
    float h = layoutSize_ > 0 ? layout_.height / static_cast<float>(layoutSize_) * height : height * 1.5f;
    Vec2 c = transform().position().xy();
    out = Rect{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    return true;
}

}  // namespace kl
