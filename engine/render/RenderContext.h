#pragma once
// What a Renderable draws with while a camera is being drawn: the renderer, the camera's world → pixel transform,
// the texture cache and a few primitives. Pixel coordinates have the origin at the top-left of the output and
// y down; world coordinates are y up. All draws blend with straight alpha.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/VerticalGradient.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace kl {

class Camera;
class TextureCache;
class Material;

// A vertex of untextured or textured geometry in output pixels; uv in 0..1 of the texture.
struct PixelVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// What a renderer remembers of the textures it drew with last frame, so steady frames skip the cache lookups.
// Valid while the cache generation and the source match and the wanted scale stays within [minScale, maxScale].
struct SpriteTextureMemo {
    uint64_t generation = 0;
    uint32_t sourceId = 0;
    float minScale = 0, maxScale = 0;
    const struct TextureEntry* entry = nullptr;
};

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Affine2 world;    // the object's local → world matrix
    Vec2 size{0, 0};  // world units; zero means the sprite's natural size (pixels / pixelsPerUnit)
    Color color = Color::White();
    bool flipX = false, flipY = false;
    float grayScale = 0;                // 0..1
    Rect uv{0, 0, 1, 1};                // part of the picture, 0..1 with v down from its top
    Vec2 texShift{0, 0};                // the picture part shown is uv moved by this (same units), for scrolling
    SpriteTextureMemo* memo = nullptr;  // optional: two memos, [0] colour and [1] grey
    float maxRasterScale = 0;           // texture pixels per picture pixel at most; 0 = as drawn
};

class RenderContext {
public:
    RenderContext(SDL_Renderer* renderer, TextureCache& textures);
    // GL renderers hold draws back and join them into few draw calls (DrawQueue); off, every draw goes out as it
    // comes (for comparison). Read when a context is made.
    static inline bool batchOnGl = true;

    // Set by the render pass for each camera.
    void BeginCamera(const Camera& camera, int outputWidth, int outputHeight);
    // While the render pass draws the held picture (RenderSystem): what is drawn now is what the picture shows, so
    // a renderer can note what would make it out of date. Each capture has a number of its own, unique in the
    // process.
    void BeginHeldCapture() {
        capturingHeld_ = true;
        heldCapture_ = ++lastHeldCapture_;
    }
    void EndHeldCapture() { capturingHeld_ = false; }
    bool capturingHeld() const { return capturingHeld_; }
    uint64_t heldCapture() const { return heldCapture_; }
    void EndCamera();

    SDL_Renderer* renderer() const { return renderer_; }
    // SDL's software renderer (headless runs): it places rectangles by whole pixels and samples triangles without
    // filtering, so pieces meant to meet exactly go out as rectangles there, not as one mesh.
    bool software() const { return software_; }
    TextureCache& textures() const { return textures_; }
    const Camera* camera() const { return camera_; }
    const Affine2& worldToPixel() const { return worldToPixel_; }
    Vec2 WorldToPixel(Vec2 world) const { return worldToPixel_.Apply(world); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Rect viewRect() const { return viewRect_; }          // world rectangle in view
    Rect viewportPixels() const { return viewportPx_; }  // origin top-left

    // The world size a sprite has at its natural size.
    Vec2 NaturalWorldSize(const Sprite& sprite);
    // Draws (part of) a sprite through a world matrix; the texture is rasterised for the size it covers.
    void DrawSprite(const SpriteDraw& draw);
    // Draws a sprite with the effects of a material (grey, grid reveal, darkness).
    void DrawSprite(const SpriteDraw& draw, const Material* material);
    // Draws a texture part (src in texture pixels, nullptr = whole) so that the unit square (u right, v down)
    // maps through `uvToPixel`. Uses a rotated copy when the map has no shear, textured triangles otherwise.
    void DrawTexture(SDL_Texture* texture, const Rect* src, const Affine2& uvToPixel, Color color);
    // Axis-aligned pixel rectangle of a texture (UI), with tint.
    void DrawTexturePixels(SDL_Texture* texture, const Rect* src, Rect dstPixels, Color color);
    void FillRectPixels(Rect pixels, Color color);
    // Sets the camera's viewport to an opaque colour (a plain clear when the viewport is the whole output).
    void ClearViewport(Color color, int outputWidth, int outputHeight);
    // Triangles in pixel coordinates; texture may be nullptr. indices may be empty (consecutive triples).
    void DrawGeometry(SDL_Texture* texture, const std::vector<PixelVertex>& vertices,
                      const std::vector<int>& indices = {});
    // Clip rectangles in pixels, intersected with the enclosing one; always pop what you push.
    void PushClip(Rect pixels);
    void PopClip();
    // Sends the current clip to the renderer again (a render target switch resets the renderer's clip).
    void ApplyClip();

    int drawCalls() const { return drawCalls_; }
    // Draws since the last reset whose texture differed from the draw before: the GPU draw calls, near enough
    // (SDL joins a run of draws from one texture; a clip change also splits a run).
    int textureRuns() const { return textureRuns_; }
    // Output pixels the draws since the last reset covered (inside the clip), counting overlaps again: the fill
    // work a frame asks of the GPU. A software-rendered GL spends most of a frame on it.
    double coveredPixels() const { return coveredPixels_; }
    void ResetCounters() {
        drawCalls_ = 0;
        textureRuns_ = 0;
        queue_.ResetCounters();
        coveredPixels_ = 0;
    }
    // Hands the draws issued so far to the GPU without waiting for them; nothing where the renderer is not GL.
    // A software-rendered GL starts filling pixels only when handed work, so a frame handed over camera by camera
    // is filled by its threads while the main thread still issues the cameras after.
    void SubmitQueued();
    // Sends the draws held back so far to the renderer (before anything draws around this context: a pass's
    // own GL, a render target switch). Draws are held only on GL renderers (DrawQueue).
    void Flush();
    // The GPU draw calls the held-back draws went out as, since the last reset.
    int runsSent() const { return queue_.runsSent(); }

private:
    static inline uint64_t lastHeldCapture_ = 0;
    bool capturingHeld_ = false;
    uint64_t heldCapture_ = 0;
    void DrawDarkness(const SpriteDraw& draw, const Material& material);
    void DrawGridReveal(const SpriteDraw& draw, const Material& material);
    void DrawSpriteTinted(const SpriteDraw& draw, Color color, float grey);
    void DrawScrolled(const SpriteDraw& draw, Vec2 offset, Color color, float grey);
    const TextureEntry& Texture(const SpriteDraw& draw, float scale, bool grey);
    // Rows v0..v1 (0..1 down the picture) of a vertical gradient as vertex-coloured quads, the unit square
    // (u right, v down) mapped through uvToPixel.
    void DrawGradient(const std::vector<GradientStop>& stops, float v0, float v1, const Affine2& uvToPixel,
                      Color tint);
    std::vector<PixelVertex> gradientVertices_;
    std::vector<int> gradientIndices_;

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer, which truncates rectangles to whole pixels
    TextureCache& textures_;
    const Camera* camera_ = nullptr;
    Affine2 worldToPixel_{};
    float pixelsPerUnit_ = 1;
    Rect viewRect_{};
    // Narrows an axis-aligned copy of a picture much larger than the clip to the texels that reach the clip;
    // false when none does.
    bool TrimToClip(SDL_Texture* texture, const SDL_Rect*& sp, SDL_Rect& srcRect, SDL_FRect& dst) const;
    Rect viewportPx_{};
    std::vector<Rect> clips_;
    int outputW_ = 0, outputH_ = 0;
    void CountCovered(float x, float y, float w, float h);
    // The texture of the last draw (SDL joins a run of draws from one texture into one GPU draw call).
    void NoteDrawn(SDL_Texture* texture);
    SDL_Texture* lastTexture_ = nullptr;
    // The largest flat fill, as a share of the output, drawn from an atlas page's white square.
    static constexpr float kAtlasFillShare = 0.15f;
    void CountDraw() {
        ++drawCalls_;
        ++drawsSinceSubmit_;
    }
    int drawCalls_ = 0;
    int textureRuns_ = 0;
    double coveredPixels_ = 0;
    void (*glFlush_)() = nullptr;  // the renderer's GL, when it is GL
    // GL: draws are held in the queue until the clip changes or the camera ends, and go out in few calls.
    bool batching_ = false;
    DrawQueue queue_;
    std::vector<DrawQueue::Vertex> queued_;  // a geometry draw's vertices, as SDL takes them
    std::vector<int> queuedIndices_;
    // The clip last given to the renderer ({0,0,0,0}: none), so an unchanged clip does not split the queue.
    int appliedClip_[4] = {-1, -1, -1, -1};
    void SetRendererClip(const SDL_Rect* clip);
    void SendClip();  // the top clip to the renderer, unless it has it already
    // Queues the unit square (u right, v down) through uvToPixel with texture part uv (0..1); returns its pixel box.
    Rect QueueQuad(SDL_Texture* texture, bool blend, const Affine2& uvToPixel, Rect uv, Color color);
    int drawsSinceSubmit_ = 0;
};

}  // namespace kl
