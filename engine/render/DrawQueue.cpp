/*
 * Gathers triangle draws into runs of one texture and blend mode, and sends each run as a single
 * SDL geometry call. Add searches from the newest run backwards and either appends to a match or
 * opens a new run at the end; Flush sends the runs in the order they were opened. Setting used_ to
 * 0 empties the queue while the Run objects stay, so their vectors can be filled again without new
 * allocations.
 */
#include "engine/render/DrawQueue.h"

#include <SDL.h>

#include <algorithm>

namespace kl {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool DrawQueue::Touches(const Run& run, const Rect& r) {
    if (!Overlap(run.bounds, r)) return false;
    // Past this many rectangles the overlap of the overall bounds counts as a touch. That can cost
    // an extra run but cannot break the paint order.
    if (run.rects.size() > static_cast<size_t>(kRectsChecked)) return true;
    return std::any_of(run.rects.begin(), run.rects.end(), [&](const Rect& q) { return Overlap(q, r); });
}

void DrawQueue::Append(Run& run, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       Rect bounds) {
    // The incoming indices count from the draw's own first vertex. In a run that already holds 4
    // vertices, 0, 1, 2 become 4, 5, 6.
    const int base = static_cast<int>(run.vertices.size());
    run.vertices.insert(run.vertices.end(), vertices, vertices + vertexCount);
    // SDL refuses a whole call whose texture coordinates leave 0..1 (a part rounded a hair past the picture's
    // edge): one such draw would blank its run.
    for (auto v = run.vertices.begin() + base; v != run.vertices.end(); ++v) {
        v->u = std::clamp(v->u, 0.0f, 1.0f);
        v->v = std::clamp(v->v, 0.0f, 1.0f);
    }
    for (int i = 0; i < indexCount; ++i) run.indices.push_back(base + indices[i]);
    // Add does not reset the bounds of a reused run, so an empty rects list is what marks them as
    // stale. The new rectangle must therefore be pushed after this line.
    run.bounds = run.rects.empty() ? bounds : Union(run.bounds, bounds);
    run.rects.push_back(bounds);
}

void DrawQueue::Add(SDL_Texture* texture, bool blend, const Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount, Rect bounds) {
    if (vertexCount < 3 || indexCount < 3) return;
    // A pixel of margin: filtering reaches that far past a picture's edge.
    const Rect reach{bounds.x - 1, bounds.y - 1, bounds.w + 2, bounds.h + 2};
    // With 60 runs in use the search covers indices 59 down to 12.
    const size_t stop = used_ > static_cast<size_t>(kLookBack) ? used_ - kLookBack : 0;
    for (size_t i = used_; i-- > stop;) {
        Run& run = runs_[i];
        // Tested before Touches, since overlapping its own run is harmless: the appended triangles
        // are still drawn after those already in it.
        if (run.texture == texture && run.blend == blend) return Append(run, vertices, vertexCount, indices, indexCount, reach);
        // Joining a run older than this one would put the new draw underneath something it should
        // cover.
        if (Touches(run, reach)) break;
    }
    if (used_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[used_++];
    run.texture = texture;
    run.blend = blend;
    run.vertices.clear();
    run.indices.clear();
    run.rects.clear();
    Append(run, vertices, vertexCount, indices, indexCount, reach);
}

void DrawQueue::Flush(SDL_Renderer* renderer) {
    for (size_t i = 0; i < used_; ++i) {
        const Run& run = runs_[i];
        const SDL_BlendMode blend = run.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        // The blend mode belongs to the texture when there is one, and to the renderer's draw
        // state for flat colour.
        if (run.texture) {
            SDL_SetTextureBlendMode(run.texture, blend);
            SDL_SetTextureColorMod(run.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(run.texture, 255);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blend);
        }
        const Vertex* v = run.vertices.data();
        // Position, colour and texture coordinates sit interleaved in one array, so each pointer
        // starts at its own field and steps by sizeof(Vertex).
        SDL_RenderGeometryRaw(renderer, run.texture, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->r), sizeof(Vertex),
                              run.texture ? &v->u : nullptr, run.texture ? sizeof(Vertex) : 0,
                              static_cast<int>(run.vertices.size()), run.indices.data(),
                              static_cast<int>(run.indices.size()), sizeof(int));
        ++runsSent_;
    }
    used_ = 0;
}

}  // namespace kl
