#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/TextDrawer.h"
#include "engine/ui/RectTransform.h"

namespace kl {
namespace {
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontSize == b.fontSize && a.bold == b.bold && a.chinese == b.chinese && a.richText == b.richText &&
           a.wrap == b.wrap && a.align == b.align && a.valign == b.valign && a.lineSpacing == b.lineSpacing &&
           a.bestFit == b.bestFit && a.minFontSize == b.minFontSize && a.color == b.color;
}
}  // namespace

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    valid_ = false;
    if (heldIn_ != 0 && heldIn_ == newestCapture_) ++heldRevision_;  // the held picture shows the old text
}

const TextLayout& Text::layout() {
    RectTransform* rt = rectTransform();
    Vec2 box = rt ? rt->size() : Vec2{0, 0};
    TextStyle s = style;
    s.color = Color::White();  // the draw tints by the graphic colour; spans keep their own colours relative to it
    if (!valid_ || layoutText_ != text_ || !SameStyle(layoutStyle_, s) || box.x != layoutBox_.x ||
        box.y != layoutBox_.y) {
        layout_ = LayoutText(text_, s, box.x, s.bestFit ? box.y : 0);
        layoutText_ = text_;
        layoutStyle_ = s;
        layoutBox_ = box;
        valid_ = true;
        // Vertical alignment against the box even without best fit.
        if (!s.bestFit && box.y > 0 && s.valign != TextVAlign::Top) {
            float off = s.valign == TextVAlign::Middle ? (box.y - layout_.height) * 0.5f : box.y - layout_.height;
            for (auto& p : layout_.pieces) p.y += off;
        }
    }
    return layout_;
}

void Text::WarmFonts() const {
    const FontRole role = PrimaryRole(style.bold, style.chinese);
    const int outline = static_cast<int>(style.outlineWidth + 0.5f);
    FontLibrary& fonts = FontLibrary::Shared();
    fonts.Warm(role, style.fontSize);
    if (outline > 0) fonts.Warm(role, style.fontSize, outline);
}

Vec2 Text::PreferredSize() {
    TextStyle s = style;
    auto l = LayoutText(text_, s, 0, 0);
    return {l.width, l.height};
}

void Text::DrawUI(UIDrawContext& dc) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const TextLayout& l = layout();
    Rect r = rt->rect();
    Vec2 topLeft = dc.localToPixel.Apply({r.x, r.y + r.h});
    // Text does not rotate; it follows the element's position and scale.
    Vec2 scaled = dc.localToPixel.ApplyVector({1, 0});
    float scale = std::sqrt(scaled.SqrLength());
    TextDrawOptions o;
    o.origin = topLeft;
    o.scale = scale;
    o.alpha = dc.alpha;
    // The outline is part of the words' picture, in the same units as the font size: drawn scaled with the
    // glyphs, so a label keeps its look at every window size and one picture serves a popup growing in.
    o.outlineWidth = style.outlineWidth;
    o.outlineColor = style.outlineColor;
    o.outlineColor.a *= color.a;
    if (!spriteAtlas.empty())
        o.spriteForIndex = [this](int i) -> const Sprite* {
            return i >= 0 && i < static_cast<int>(spriteAtlas.size()) ? &spriteAtlas[static_cast<size_t>(i)] : nullptr;
        };
    // Tint every piece by the label colour.
    TextLayout tinted = l;
    for (auto& p : tinted.pieces) p.color = p.color * color;
    DrawTextLayout(dc.ctx, tinted, o);
}

}  // namespace kl
