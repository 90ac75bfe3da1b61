#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace kl {
namespace {
struct Span {
    float t0, t1;  // 0..1 across the element
    float f0, f1;  // 0..1 within one repeat of the picture
};

// Splits u = start + t × length (t in 0..1) where it crosses whole repeats.
std::vector<Span> Split(float start, float length) {
    std::vector<Span> out;
    if (!(length > 0)) return out;
    constexpr int kMaxRepeats = 16;  // a huge uvRect tiles at most this many times per axis
    float end = start + length;
    float u = start;
    for (int i = 0; i < kMaxRepeats && u < end - 1e-6f; ++i) {
        float cell = std::floor(u + 1e-6f);
        float next = std::min(end, cell + 1);
        out.push_back({(u - start) / length, (next - start) / length, u - cell, next - cell});
        u = next;
    }
    return out;
}
}  // namespace

std::vector<RawImage::Piece> RawImage::Pieces(Rect uv) {
    std::vector<Piece> out;
    auto xs = Split(uv.x, uv.w);
    auto ys = Split(uv.y, uv.h);
    for (const Span& y : ys)
        for (const Span& x : xs)
            out.push_back({{x.t0, y.t0, x.t1 - x.t0, y.t1 - y.t0}, {x.f0, 1 - y.f1, x.f1 - x.f0, y.f1 - y.f0}});
    return out;
}

void RawImage::DrawUI(UIDrawContext& dc) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (texture.empty()) {
        FillRect(dc, r, color);
        return;
    }
    for (const Piece& p : Pieces(uvRect)) {
        Rect local{r.x + p.local.x * r.w, r.y + p.local.y * r.h, p.local.w * r.w, p.local.h * r.h};
        DrawSpriteRect(dc, texture, local, color, p.fraction);
    }
}

}  // namespace kl
