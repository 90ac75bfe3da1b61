#pragma once
// A label in the world: text drawn centred on its object's world position (scale and rotation are not applied),
// `height` world units per line of the font, so it stays the same size against the sprites around it at any
// screen size. Laid out at the pixel size it is drawn at and cached, so a steady label costs one copy a frame.
#include <string>

#include "engine/render/Renderable.h"
#include "engine/text/TextLayout.h"

namespace kl {

class TextRenderer : public Renderable {
public:
    TextRenderer() = default;
    explicit TextRenderer(std::string text, float height = 0.5f) : height(height), text_(std::move(text)) {}

    float height = 0.5f;  // world units of one font size
    TextStyle style;      // fontSize is replaced by the drawn pixel size; alignment is about the centre
    Color color = Color::White();

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }

    void Draw(RenderContext& ctx) override;
    bool GetWorldBounds(Rect& out) const override;

private:
    std::string text_;
    TextLayout layout_;
    std::string layoutText_;
    int layoutSize_ = 0;
    bool layoutBold_ = false, layoutChinese_ = false;
};

}  // namespace kl
