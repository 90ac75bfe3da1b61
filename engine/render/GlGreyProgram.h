#pragma once
// Greys a texture on the GPU as it is drawn, for SDL's OpenGL renderer, whose own API has no shaders: a small
// GLSL program used between SDL's draws. Made only when the renderer is "opengl" with GLSL; otherwise
// available() is false and callers grey on the CPU.
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace kl {

class GlGreyProgram {
public:
    explicit GlGreyProgram(SDL_Renderer* renderer);
    ~GlGreyProgram();
    GlGreyProgram(const GlGreyProgram&) = delete;
    GlGreyProgram& operator=(const GlGreyProgram&) = delete;

    bool available() const { return program_ != 0; }

    // Draws the rect r of texture (width × height pixels) over the same rect of the output, each pixel moved
    // toward its Rec. 601 luma by amount (0..1), without blending. Call it right after an SDL_RenderCopy of that
    // texture to that rect: the copy leaves SDL's viewport, clip, blend and binding as this draw needs them.
    // False when the draw could not be made (the copy then stands).
    bool DrawOver(SDL_Texture* texture, int width, int height, const SDL_Rect& r, float amount);

private:
    struct Gl;
    SDL_Renderer* renderer_;
    void* context_ = nullptr;  // the GL context the program belongs to
    std::unique_ptr<Gl> gl_;
    unsigned program_ = 0;
    int amountLocation_ = -1, textureLocation_ = -1;
};

}  // namespace kl
