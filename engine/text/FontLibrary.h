#pragma once
// Fonts by role, found with fontconfig and opened with SDL_ttf (HarfBuzz shaping) at the pixel sizes asked for.
// Roles: the Latin face (DejaVu Sans), its bold, and the Chinese face (WenQuanYi Micro Hei, which also covers
// Latin) with its bold. The Chinese face ships in one weight only, so its bold is the same file emboldened by the
// rasteriser; without it Chinese titles and buttons look visibly lighter than the bold Latin ones. A setting may
// replace any role's file (the Chinese bold follows the Chinese file unless set itself). Characters the chosen face
// lacks fall back to the Chinese face of the same weight.
// Fonts stay open until Shutdown() (or process end). Main thread only.
#include <string>
#include <unordered_map>
#include <unordered_set>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace kl {

enum class FontRole { Latin, LatinBold, Chinese, ChineseBold };

// The Chinese face of the role's weight: where a character the role's face lacks is drawn from.
FontRole ChineseFallback(FontRole role);

class FontLibrary {
public:
    static FontLibrary& Shared();
    // Overrides the file of a role (e.g. from a settings value); an empty path returns to the fontconfig choice.
    void SetFontFile(FontRole role, std::string path);
    const std::string& FontFile(FontRole role);
    // The font of the role at the pixel size (clamped to 4..400), drawn with an outline of `outline` pixels (0..64)
    // around each glyph; nullptr when no font file can be opened (logged once). Each outline is a font of its own:
    // changing a font's outline empties its glyph cache, so one font shared by outlined and plain labels would
    // rasterise every glyph of every label again.
    TTF_Font* Get(FontRole role, int pixelSize, int outline = 0);
    // Opens the font and has it rasterise the printable ASCII characters once, so the numbers and Latin words a
    // screen sets as it opens come from the font's glyph cache (an outlined glyph costs tens of microseconds to
    // make the first time). For loading, not frames; a font warmed once is not warmed again.
    void Warm(FontRole role, int pixelSize, int outline = 0);
    // True when the role's face has a glyph for the code point.
    bool HasGlyph(FontRole role, int pixelSize, uint32_t codepoint);
    void Shutdown();
    ~FontLibrary();

private:
    FontLibrary() = default;
    static std::string FindWithFontconfig(const char* pattern);
    void CloseRole(FontRole role);
    static constexpr int kRoles = 4;
    std::string files_[kRoles];
    bool resolved_[kRoles] = {};
    bool warned_[kRoles] = {};
    bool explicit_[kRoles] = {};
    std::unordered_map<uint64_t, TTF_Font*> open_;
    std::unordered_set<TTF_Font*> warmed_;
    bool ttfStarted_ = false;
};

}  // namespace kl
