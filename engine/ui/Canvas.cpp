/*
 * Lays out and draws a tree of UI objects and records which graphics can take pointers. A draw
 * runs layout first, then walks the tree depth first, passing opacity and raycast blocking down,
 * and finally works through the queued prewarm requests. A split draw is the same walk with a
 * marker set: members shared between the functions tell each node which side of the marker it is
 * on.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace kl {
namespace {
std::vector<Canvas*>& Registry() {
    // A local static is built on first use, so a canvas constructed during static initialisation
    // still finds the list. The pointers are not owned; constructor and destructor keep them
    // current.
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

Canvas::Canvas() { Registry().push_back(this); }
Canvas::~Canvas() { std::erase(Registry(), this); }
const std::vector<Canvas*>& Canvas::all() { return Registry(); }

void Canvas::Awake() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {0, 0};
}

float Canvas::scaleFactor() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The smaller ratio wins, so the whole reference area fits: 1080 × 960 gives min(1, 0.5) = 0.5
    // and a canvas of 2160 × 1920 units. The floor of 0.01 keeps the divisions by this value
    // finite when the output has no size.
    return std::max(0.01f, std::min(w / kReferenceWidth, h / kReferenceHeight));
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
    float s = scaleFactor();
    // Flips y as well as scaling: at scale 0.5 and height 960, pixel (100, 860) becomes (200,
    // 200). CanvasToScreen is the exact inverse, so change both together.
    return {px.x / s, (Screen::height() - px.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 c) const {
    float s = scaleFactor();
    return {c.x * s, Screen::height() - c.y * s};
}

void Canvas::UpdateLayout() { Layout(true); }

void Canvas::Layout(bool hiddenToo) {
    // The stack is a member so that its memory is reused from frame to frame.
    std::vector<GameObject*>& stack = layoutStack_;
    stack.clear();
    stack.push_back(gameObject());
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Testing the object's own flag is enough: the children of a skipped object are never
        // pushed, so its whole subtree drops out.
        if (!hiddenToo && !go->activeSelf()) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) rt->ApplyLayout();
        auto& kids = go->transform().ownedChildren();
        // Pushed in reverse so that the first child is popped first. A parent is laid out before
        // its children are even on the stack.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
}

void Canvas::Draw(RenderContext& ctx) {
    ScopedProfile timed(ProfileSection::UIDraw);
    {
        ScopedProfile layout(ProfileSection::UILayout);
        Layout(false);
    }
    raycastList_.clear();
    passedMarker_ = false;
    // Reset for split draws alone; a plain draw leaves the count that SplitRevision reports as it
    // was.
    if (splitMarker_) textsBeforeMarker_ = 0;
    DrawNode(ctx, gameObject(), 1.0f, true);
    // In a split frame the warming waits for the live part, so the held part does not run it.
    if (prewarm_.empty() || (splitMarker_ && splitBefore_)) return;
    std::vector<PendingWarm> pending;
    // Taking the queue out first means that a Prewarm call made during the walk goes to the next
    // draw and cannot disturb this loop.
    pending.swap(prewarm_);
    TextureCache::Immediate allSizes(ctx.textures());
    for (auto& p : pending) {
        GameObject* go = p.root.Get();
        if (!go) continue;
        for (float scale : p.scales) WarmNode(ctx, go, scale);
    }
}

bool Canvas::Owns(const GameObject* marker) const {
    // Walks up from the marker, so the canvas's own object counts as owned and a null marker does
    // not.
    for (const Transform* t = marker ? &marker->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == gameObject()) return true;
    return false;
}

void Canvas::DrawSplit(RenderContext& ctx, const GameObject* marker, bool before) {
    splitMarker_ = marker;
    splitBefore_ = before;
    Draw(ctx);
    // Clearing the marker makes the next plain Draw unsplit. splitBefore_ may stay stale, since it
    // is read only while a marker is set.
    splitMarker_ = nullptr;
}

// The label count takes the low 16 bits and the revision the bits above: revision 3 with 5 labels
// gives 196613.
uint64_t Canvas::SplitRevision() const { return (Text::heldRevision() << 16) ^ textsBeforeMarker_; }

void Canvas::Prewarm(GameObject* root, std::vector<float> scales) {
    if (root && !scales.empty()) prewarm_.push_back({Handle<GameObject>(root), std::move(scales)});
}

// Unlike DrawNode this never tests whether an object is active, because the parts to warm are
// normally hidden.
void Canvas::WarmNode(RenderContext& ctx, GameObject* go, float scale) {
    if (auto* rt = go->GetComponent<RectTransform>()) {
        rt->ApplyLayout();  // hidden parts are not laid out by the draw; parents come first on the way down
        float s = scaleFactor();
        // Only the drawn size matters to the caches, so the whole subtree is scaled about the canvas origin.
        Affine2 toPixel{s * scale, 0, 0, -s * scale, 0, size().y * s};
        for (auto& c : go->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled()) continue;
            // Zero opacity: the picture and the text are fetched (and rasterised) at their drawn size, not drawn.
            UIDrawContext dc{ctx, *this, 0.0f, toPixel * rt->CanvasMatrix(), s * scale};
            g->DrawUI(dc);
            if (auto* label = dynamic_cast<Text*>(g); label && scale == 1.0f) label->WarmFonts();
            if (auto* image = dynamic_cast<UIImage*>(g); image && !image->alsoShows.empty()) {
                // The image is drawn once with each alternative sprite, then gets its own back, so
                // the swap does not outlast the call.
                Sprite shown = image->sprite;
                for (const Sprite& other : image->alsoShows) {
                    image->sprite = other;
                    image->DrawUI(dc);
                }
                image->sprite = shown;
            }
        }
    }
    for (auto& kid : go->transform().ownedChildren()) WarmNode(ctx, kid.get(), scale);
}

void Canvas::DrawNode(RenderContext& ctx, GameObject* go, float alpha, bool blocksRaycasts) {
    if (!go->activeInHierarchy()) return;
    // Set before the test below, so the marker itself belongs to the live part. The flag stays set
    // for the rest of the walk, which covers everything later in draw order.
    if (go == splitMarker_) passedMarker_ = true;
    // The part before the marker is done once the marker is reached; the part after it draws nothing before.
    if (splitMarker_ && splitBefore_ && passedMarker_) return;
    // False for nodes ahead of the marker in the live pass. They are still walked for their clips,
    // pointer entries and label count.
    const bool draws = !splitMarker_ || passedMarker_ || splitBefore_;
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Once a group stops raycasts, no
        // group below can turn them on again.
        alpha *= group->alpha;
        blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
    }
    auto* rt = go->GetComponent<RectTransform>();
    bool clipped = false;
    float s = scaleFactor();
    float canvasH = size().y;
    Affine2 toPixel{s, 0, 0, -s, 0, canvasH * s};
    if (rt && go->GetComponent<RectMask2D>()) {
        Affine2 m = toPixel * rt->CanvasMatrix();
        Rect r = rt->rect();
        // The y flip swaps which corner is on top, so the pixel rectangle is rebuilt with min and
        // absolute differences.
        Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        ctx.PushClip(px);
        clipStack_.push_back(px);
        clipped = true;
    }
    if (alpha > 0.001f && rt) {
        for (auto& c : go->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled()) continue;
            UIDrawContext dc{ctx, *this, alpha, toPixel * rt->CanvasMatrix(), s};
            if (draws) {
                const double before = coverageLog ? ctx.coveredPixels() : 0;
                if (ctx.capturingHeld())
                    if (auto* label = dynamic_cast<Text*>(g)) {
                        label->NoteHeld(ctx.heldCapture());
                        if (splitMarker_) ++textsBeforeMarker_;
                    }
                g->DrawUI(dc);
                if (coverageLog) coverageLog->emplace_back(go, ctx.coveredPixels() - before);
            } else if (dynamic_cast<Text*>(g)) {
                ++textsBeforeMarker_;  // a label of the held part, as the live part passes it
            }
            if (g->raycastTarget && blocksRaycasts) raycastList_.push_back(g);
        }
    } else if (rt && blocksRaycasts) {
        // Invisible but still catching pointers (an alpha-0 blocker).
        for (auto& c : go->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->raycastTarget)
                raycastList_.push_back(g);
    }
    auto& kids = go->transform().ownedChildren();
    for (size_t i = 0; i < kids.size(); ++i) DrawNode(ctx, kids[i].get(), alpha, blocksRaycasts);
    // Popped after the children so that they are clipped too. The early returns sit above the
    // push, which keeps push and pop paired.
    if (clipped) {
        ctx.PopClip();
        clipStack_.pop_back();
    }
}

}  // namespace kl
