#pragma once
// The draws of a camera between two clip changes, held back and sent as few GPU draw calls as painter's order
// allows. A draw joins the latest earlier run of its texture and blend when nothing drawn since that run
// overlaps it (one pixel of margin for filtering): moving it back past draws it does not touch changes no pixel.
// A grid of cells (frame, icon, label each) then goes out as one call per texture instead of three per cell. On
// a software-rendered GL each draw call costs the main thread about 50 µs, whatever it draws.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kl {

class DrawQueue {
public:
    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;  // laid out as SDL_Color
        float u, v;
    };
    // Triangles (indices into `vertices`, three a triangle) of one texture (nullptr: flat colour), blended
    // (else they replace what is under them), covering `bounds` in output pixels.
    void Add(SDL_Texture* texture, bool blend, const Vertex* vertices, int vertexCount, const int* indices,
             int indexCount, Rect bounds);
    // Sends the runs to the renderer, in order, and empties the queue.
    void Flush(SDL_Renderer* renderer);
    bool empty() const { return used_ == 0; }
    int runsSent() const { return runsSent_; }  // since the last ResetCounters
    void ResetCounters() { runsSent_ = 0; }

    // How far back a draw looks for a run to join, in runs and in the rectangles of one run: a bound on the
    // work per draw.
    static constexpr int kLookBack = 48, kRectsChecked = 256;

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        bool blend = true;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Rect> rects;  // what each draw of the run covers
        Rect bounds{};            // all of them
    };
    static bool Touches(const Run& run, const Rect& r);
    void Append(Run& run, const Vertex* vertices, int vertexCount, const int* indices, int indexCount, Rect bounds);
    std::vector<Run> runs_;  // the first used_ are live; the rest keep their memory for the next frames
    size_t used_ = 0;
    int runsSent_ = 0;
};

}  // namespace kl
