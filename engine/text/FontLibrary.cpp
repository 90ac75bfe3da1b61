/*
 * Fonts are opened on demand: Get packs role, size and outline into one key, and only a miss
 * starts SDL_ttf, resolves the role's file through FontFile and opens it. Warm and HasGlyph go
 * through Get, so they share its open fonts and its fallback. The open_ map owns the TTF_Font
 * pointers; SetFontFile and Shutdown close them, so a pointer from Get must not be kept across
 * either call.
 */
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>

#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"

namespace kl {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary lib;
    return lib;
}

FontLibrary::~FontLibrary() { Shutdown(); }

// Fonts are closed before TTF_Quit because closing them needs the library still running. A second
// call finds an empty map and a cleared flag, so the destructor can follow an explicit Shutdown.
void FontLibrary::Shutdown() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
    warmed_.clear();
    if (ttfStarted_) {
        TTF_Quit();
        ttfStarted_ = false;
    }
}

std::string FontLibrary::FindWithFontconfig(const char* pattern) {
    std::string result;
    if (!FcInit()) return result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return result;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* file = nullptr;
        // The file string belongs to match, so it is copied into result before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return result;
}

void FontLibrary::SetFontFile(FontRole role, std::string path) {
    int i = static_cast<int>(role);
    files_[i] = std::move(path);
    explicit_[i] = !files_[i].empty();
    // An empty path leaves the role unresolved, so the next FontFile call asks fontconfig again.
    resolved_[i] = explicit_[i];
    warned_[i] = false;
    CloseRole(role);
    // The emboldened Chinese face is the Chinese file unless it was given its own.
    if (role == FontRole::Chinese && !explicit_[static_cast<int>(FontRole::ChineseBold)]) {
        resolved_[static_cast<int>(FontRole::ChineseBold)] = false;
        CloseRole(FontRole::ChineseBold);
    }
}

void FontLibrary::CloseRole(FontRole role) {
    for (auto it = open_.begin(); it != open_.end();) {
        if (static_cast<int>(it->first >> 40) == static_cast<int>(role)) {
            // The pointer leaves warmed_ with its font: a later font could get the same address
            // and would then pass for warmed.
            warmed_.erase(it->second);
            TTF_CloseFont(it->second);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
}

FontRole ChineseFallback(FontRole role) {
    return role == FontRole::LatinBold || role == FontRole::ChineseBold ? FontRole::ChineseBold : FontRole::Chinese;
}

const std::string& FontLibrary::FontFile(FontRole role) {
    int i = static_cast<int>(role);
    if (!resolved_[i]) {
        static const char* patterns[] = {"DejaVu Sans:style=Book", "DejaVu Sans:style=Bold", "sans-serif:lang=zh-cn"};
        // ChineseBold takes the Chinese file and so never indexes patterns, which has only three
        // entries.
        files_[i] = role == FontRole::ChineseBold ? FontFile(FontRole::Chinese) : FindWithFontconfig(patterns[i]);
        // Set even when nothing was found, so a failed search is not repeated.
        resolved_[i] = true;
    }
    return files_[i];
}

TTF_Font* FontLibrary::Get(FontRole role, int pixelSize, int outline) {
    pixelSize = pixelSize < 4 ? 4 : pixelSize > 400 ? 400 : pixelSize;
    outline = outline < 0 ? 0 : outline > 64 ? 64 : outline;
    // Role from bit 40, outline from bit 32, size below: LatinBold, outline 2, size 24 gives (1 <<
    // 40) | (2 << 32) | 24, and CloseRole gets the 1 back by shifting right by 40.
    uint64_t key =
        (static_cast<uint64_t>(role) << 40) | (static_cast<uint64_t>(outline) << 32) | static_cast<uint32_t>(pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("The text engine could not start: ") + TTF_GetError());
            return nullptr;
        }
        ttfStarted_ = true;
    }
    ScopedProfile timed(ProfileSection::FontOpen);
    const std::string& file = FontFile(role);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        int i = static_cast<int>(role);
        if (!warned_[i]) {
            Log::Error("Cannot open the font '" + file + "'" + (file.empty() ? " (fontconfig found none)" : ""));
            warned_[i] = true;
        }
        // Latin → Chinese, bold Latin → bold Chinese → Chinese.
        if (role == FontRole::Chinese) return nullptr;
        // ChineseFallback maps ChineseBold to itself, so that role steps to Chinese explicitly;
        // otherwise this call would repeat itself without end.
        return Get(role == FontRole::ChineseBold ? FontRole::Chinese : ChineseFallback(role), pixelSize, outline);
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (role == FontRole::ChineseBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    open_[key] = font;
    return font;
}

void FontLibrary::Warm(FontRole role, int pixelSize, int outline) {
    TTF_Font* font = Get(role, pixelSize, outline);
    if (!font || !warmed_.insert(font).second) return;
    static const std::string printable = [] {
        std::string s;
        for (char c = ' '; c <= '~'; ++c) s += c;
        return s;
    }();
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, printable.c_str(), SDL_Color{255, 255, 255, 255}))
        SDL_FreeSurface(surface);
}

bool FontLibrary::HasGlyph(FontRole role, int pixelSize, uint32_t codepoint) {
    TTF_Font* f = Get(role, pixelSize);
    return f && TTF_GlyphIsProvided32(f, codepoint);
}

}  // namespace kl
