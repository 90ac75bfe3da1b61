#pragma once
// A label: (rich) text laid out inside the element's rectangle in reference units, drawn in the label's colour
// and faded with its groups. Chinese wraps between characters; bestFit shrinks the font to fit the box.
// <sprite index=N> draws spriteAtlas[N] inline (the diamond symbol of prices).
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace kl {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string t, int fontSize = 40) : Text() {
        text_ = std::move(t);
        style.fontSize = fontSize;
    }

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    // Drawn into the held picture of this capture (RenderContext::heldCapture): a change of its text from now on
    // puts that picture out of date.
    void NoteHeld(uint64_t capture) {
        heldIn_ = capture;
        newestCapture_ = capture;
    }
    // Rises whenever a label drawn into the newest held picture changes its text.
    static uint64_t heldRevision() { return heldRevision_; }
    TextStyle style;  // colour comes from Graphic::color
    std::vector<Sprite> spriteAtlas;

    // The laid-out text at the current size (laid out again when text, style or size changed).
    const TextLayout& layout();
    // Size the text would need without a width limit, in reference units.
    Vec2 PreferredSize();

    void DrawUI(UIDrawContext& dc) override;
    // Readies the fonts this label draws with (its face at its size, plain and outlined) while a screen is
    // prepared, so words it is given later (counts, names, countdowns) are quick to set.
    void WarmFonts() const;

private:
    static inline uint64_t newestCapture_ = 0, heldRevision_ = 0;
    std::string text_;
    uint64_t heldIn_ = 0;
    TextLayout layout_;
    std::string layoutText_;
    TextStyle layoutStyle_;
    Vec2 layoutBox_{-1, -1};
    bool valid_ = false;
};

}  // namespace kl
