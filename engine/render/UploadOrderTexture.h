#pragma once
// Textures kept in the order their pixels are uploaded.
//
// On OpenGL, SDL gives a 32-bit ARGB texture the sized format RGBA8 and uploads BGRA bytes into it. A GL may then
// store it in RGBA order: Mesa's software GL does, so every filtered read of it reorders the bytes, and its faster
// ways of filtering (which read BGRA only) are never taken. Declared with the unsized format, the texture is stored
// as it is uploaded. The pixels drawn are the same to a level or two; on the software GL a filled screen of a
// picture costs about half.

#include <SDL.h>

namespace kl {

// Makes the storage of an ARGB8888 texture on the OpenGL renderer anew, in upload order, the same size and empty
// (a render target keeps its frame buffer). Call it before the texture's pixels are uploaded. Returns false, and
// leaves the texture as it was, on any other renderer or format.
bool KeepUploadOrder(SDL_Renderer* renderer, SDL_Texture* texture);

// SDL_CreateTextureFromSurface, with an ARGB8888 surface's texture kept in upload order on OpenGL.
SDL_Texture* CreateTextureFromSurfaceInUploadOrder(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace kl
