#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

using namespace kl;

namespace {
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    float lastY = -1e9f;
    for (const auto& p : layout.pieces) {
        if (p.y > lastY + 1) {
            lines.emplace_back();
            lastY = p.y;
        }
        lines.back() += p.spriteIndex >= 0 ? std::string("[s]") : p.text;
    }
    return lines;
}
}  // namespace

TEST(RichTextTest, ParsesTheTagsTheGameUses) {
    auto spans = ParseRichText("Cost <color=#FF0000>50</color> <sprite index=0> <b>now</b>", Color::White(), false);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[1].text, "50");
    EXPECT_EQ(spans[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(spans[3].spriteIndex, 0);
    EXPECT_TRUE(spans[5].bold);
    EXPECT_EQ(StripRichText("<size=50>Big</size> <color=#00ff00ff>g</color>"), "Big g");
}

TEST(RichTextTest, KeepsMalformedTagsAsText) {
    EXPECT_EQ(StripRichText("a <color=#zz>b</color> <unknown> c < d"), "a <color=#zz>b <unknown> c < d");
}

TEST(TextLayoutTest, WrapsLatinAtSpacesWithinTheBox) {
    TextStyle style;
    style.fontSize = 40;
    float oneWord = MeasureText("fishing", FontRole::Latin, 40).x;
    auto layout = LayoutText("fishing fishing fishing", style, oneWord * 2.2f, 0);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"fishing fishing ", "fishing"}));
    EXPECT_LE(layout.width, oneWord * 2.2f);
}

TEST(TextLayoutTest, ChineseBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    TextStyle style;
    style.chinese = true;
    style.fontSize = 40;
    float ch = MeasureText("鱼", FontRole::Chinese, 40).x;
    auto layout = LayoutText("钓鱼钓鱼。", style, ch * 4.5f, 0);
    // "。" may not start a line, so the last character moves down with it.
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"钓鱼钓", "鱼。"}));
}

TEST(TextLayoutTest, ExplicitNewlinesAlignmentAndBestFit) {
    TextStyle style;
    style.align = TextAlign::Center;
    auto layout = LayoutText("a\nbb", style, 400, 0);
    EXPECT_EQ(layout.lineCount, 2);
    ASSERT_EQ(layout.pieces.size(), 2u);
    EXPECT_GT(layout.pieces[0].x, 150);
    style.bestFit = true;
    style.fontSize = 80;
    auto fit = LayoutText("A rather long sentence that cannot fit", style, 300, 100);
    EXPECT_LT(fit.fontSize, 80);
    EXPECT_FALSE(fit.overflowed);

    // A one-line caption shrinks to its width too, instead of running past the sides of its box.
    style.wrap = false;
    auto caption = LayoutText("Sea map and settings", style, 200, 100);
    EXPECT_LT(caption.fontSize, 80);
    EXPECT_LE(caption.width, 200.5f);
    EXPECT_FALSE(caption.overflowed);
    EXPECT_EQ(caption.lineCount, 1);
}

TEST(TextLayoutTest, MixedLanguagesFallBackToTheChineseFace) {
    TextStyle style;
    auto layout = LayoutText("Gold 金币", style, 0, 0);
    bool sawChinese = false;
    for (const auto& p : layout.pieces) sawChinese = sawChinese || p.role == FontRole::Chinese;
    EXPECT_TRUE(sawChinese);
}

namespace {
// Sum of the alpha of a white rendering: how much ink the text puts on the screen.
long InkOf(FontRole role, const char* text) {
    TTF_Font* font = FontLibrary::Shared().Get(role, 48);
    if (!font) return -1;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!surf) return -1;
    long ink = 0;
    const auto* px = static_cast<const Uint32*>(surf->pixels);
    for (int y = 0; y < surf->h; ++y)
        for (int x = 0; x < surf->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(px[y * (surf->pitch / 4) + x], surf->format, &r, &g, &b, &a);
            ink += a;
        }
    SDL_FreeSurface(surf);
    return ink;
}
}  // namespace

// The Chinese face has one weight; bold Chinese text must still read as bold next to bold Latin text.
TEST(TextLayoutTest, BoldChineseTextIsDrawnHeavierThanRegular) {
    TextStyle style;
    style.chinese = true;
    style.bold = true;
    auto bold = LayoutText("鱼钩方向", style, 0, 0);
    ASSERT_FALSE(bold.pieces.empty());
    EXPECT_EQ(bold.pieces.front().role, FontRole::ChineseBold);

    TextStyle latinBold;
    latinBold.bold = true;
    auto mixed = LayoutText("Gold 金币", latinBold, 0, 0);
    bool sawBoldChinese = false;
    for (const auto& p : mixed.pieces) sawBoldChinese = sawBoldChinese || p.role == FontRole::ChineseBold;
    EXPECT_TRUE(sawBoldChinese) << "a bold Latin label falls back to the bold Chinese face";

    long regularInk = InkOf(FontRole::Chinese, "鱼钩方向");
    long boldInk = InkOf(FontRole::ChineseBold, "鱼钩方向");
    ASSERT_GT(regularInk, 0);
    EXPECT_GT(boldInk, regularInk * 115 / 100);
}

// An outlined label has a font of its own: changing a shared font's outline would empty its glyph cache at every
// label and leave the plain labels measured and drawn with whatever outline was set last.
TEST(FontLibraryTest, EachOutlineIsAFontOfItsOwnAndThePlainFontKeepsNone) {
    FontLibrary& fonts = FontLibrary::Shared();
    TTF_Font* plain = fonts.Get(FontRole::LatinBold, 30);
    TTF_Font* outlined = fonts.Get(FontRole::LatinBold, 30, 3);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(outlined, nullptr);
    EXPECT_NE(plain, outlined);
    EXPECT_EQ(fonts.Get(FontRole::LatinBold, 30, 3), outlined) << "kept open, not opened again";
    EXPECT_EQ(TTF_GetFontOutline(outlined), 3);
    EXPECT_EQ(TTF_GetFontOutline(plain), 0);
    EXPECT_NE(fonts.Get(FontRole::Latin, 30, 3), outlined) << "the outline is part of the key, not a role";

    int plainW = 0, plainH = 0, outlinedW = 0, outlinedH = 0;
    ASSERT_EQ(TTF_SizeUTF8(plain, "Gold", &plainW, &plainH), 0);
    ASSERT_EQ(TTF_SizeUTF8(outlined, "Gold", &outlinedW, &outlinedH), 0);
    EXPECT_EQ(outlinedH, plainH + 6) << "three pixels of outline above and below";
}

// Words of one style side by side on a line are drawn as one piece (one texture, one draw); a change of colour, an
// inline sprite or a new line starts another, and the run is as wide as its words.
TEST(TextLayoutTest, WordsOfOneStyleOnALineAreOnePiece) {
    TextStyle style;
    style.wrap = false;
    const auto plain = LayoutText("Dragon Boat Festival", style, 0, 0);
    ASSERT_EQ(plain.pieces.size(), 1u);
    EXPECT_EQ(plain.pieces[0].text, "Dragon Boat Festival");
    EXPECT_NEAR(plain.pieces[0].width, plain.width, 1.0f);

    const auto rich = LayoutText("Cost <color=#FF0000>50 coins</color> <sprite index=0> now", style, 0, 0);
    std::vector<std::string> texts;
    for (const TextPiece& p : rich.pieces) texts.push_back(p.spriteIndex >= 0 ? "[s]" : p.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Cost ", "50 coins", " ", "[s]", " now"}));

    style.wrap = true;
    const auto wrapped = LayoutText("one two three four five six seven", style, 260, 0);
    ASSERT_GT(wrapped.lineCount, 1);
    EXPECT_EQ(static_cast<int>(wrapped.pieces.size()), wrapped.lineCount);
    EXPECT_EQ(LineTexts(wrapped).size(), static_cast<size_t>(wrapped.lineCount));
}
