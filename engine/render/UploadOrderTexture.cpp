#include "engine/render/UploadOrderTexture.h"

#include <SDL_opengl.h>

#include <cstring>

namespace kl {
namespace {

bool IsOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "opengl") == 0;
}

}  // namespace

bool KeepUploadOrder(SDL_Renderer* renderer, SDL_Texture* texture) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (!texture || !IsOpenGl(renderer) || SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    using TexImage2D = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    using GetIntegerv = void(APIENTRY*)(GLenum, GLint*);
    using GetError = GLenum(APIENTRY*)();
    // Looked up each time: the GL library goes when the video subsystem quits, and a later window loads it anew.
    const auto texImage2D = reinterpret_cast<TexImage2D>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto getIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    if (!texImage2D || !getIntegerv || !getError) return false;
    float texW = 0, texH = 0;
    if (SDL_GL_BindTexture(texture, &texW, &texH) != 0) return false;
    // Only a plain 2D texture of exactly the picture's size (no power-of-two padding, no rectangle texture).
    GLint bound = 0;
    getIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    bool ok = bound != 0 && texW == 1.0f && texH == 1.0f;
    if (ok) {
        // Errors left by earlier calls are not this call's (bounded: a lost context may keep reporting one).
        for (int i = 0; i < 16 && getError() != GL_NO_ERROR; ++i) {
        }
        texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        ok = getError() == GL_NO_ERROR;
    }
    SDL_GL_UnbindTexture(texture);
    return ok;
}

SDL_Texture* CreateTextureFromSurfaceInUploadOrder(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface || !surface->format || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_HasColorKey(surface) || !IsOpenGl(renderer))
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    if (!texture) return SDL_CreateTextureFromSurface(renderer, surface);
    KeepUploadOrder(renderer, texture);
    const bool lock = SDL_MUSTLOCK(surface);
    const bool locked = !lock || SDL_LockSurface(surface) == 0;
    const bool uploaded = locked && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0;
    if (lock && locked) SDL_UnlockSurface(surface);
    if (!uploaded) {
        SDL_DestroyTexture(texture);
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    // What SDL_CreateTextureFromSurface carries over from the surface.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceColorMod(surface, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(surface, &a);
    SDL_GetSurfaceBlendMode(surface, &blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

}  // namespace kl
