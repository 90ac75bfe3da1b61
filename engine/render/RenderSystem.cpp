#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawStateWarmup.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"
#include "engine/render/TextureCache.h"

namespace kl {

RenderSystem::RenderSystem(Engine& engine, RenderDevice& device) : RenderSystem(device) {
    engine_ = &engine;
    systemId_ = engine.AddSystem(Phase::Render, 0, [this] { Render(); });
}

RenderSystem::RenderSystem(RenderDevice& device)
    : presentOnRender(!device.headless()),
      device_(device),
      context_(device.renderer(), device.textures()),
      post_(device.renderer()),
      held_(device.renderer()) {
    cameras_.reserve(8);
    heldCameras_.reserve(8);
    items_.reserve(1024);
    drawList_.reserve(1024);
    frameCoverage_.reserve(1024);
}

RenderSystem::~RenderSystem() {
    if (engine_) engine_->RemoveSystem(systemId_);
}

void RenderSystem::Render() {
    // On the second frame of a window, so the first (the loading cover) is already up while the GL makes them.
    if (++framesRendered_ == 2 && !device_.headless()) WarmDrawStates(device_.renderer());
    stats_ = {};
    device_.textures().BeginFrame();
    context_.ResetCounters();
    frameCoverage_.clear();
    cameras_.clear();
    for (Camera* c : Camera::all())
        if (c->isActiveAndEnabled()) cameras_.push_back(c);
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->creationIndex() < b->creationIndex();
    });
    // A camera that clears the whole output with its colour paints over every pixel the cameras before it drew.
    auto clearsWholeOutput = [](const Camera* c) {
        return c->clearFlags == CameraClear::SolidColor && c->viewport == Rect{0, 0, 1, 1} && !c->postProcess;
    };
    size_t first = 0;
    for (size_t i = cameras_.size(); i-- > 0;)
        if (clearsWholeOutput(cameras_[i])) {
            first = i;
            break;
        }
    stats_.hiddenCameras = static_cast<int>(first);
    // The first camera clears the whole output itself when it covers it; a second clear would cost a fill.
    const bool coveredByFirst = first < cameras_.size() && clearsWholeOutput(cameras_[first]);
    // The held cameras: those from the first that hold their frame; one that holds only what it draws before an
    // object (liveFrom) is held in part and ends them.
    size_t heldEnd = first;
    Camera* split = nullptr;
    const Renderable* splitOwner = nullptr;
    heldCameras_.clear();
    while (heldEnd < cameras_.size() && cameras_[heldEnd]->holdFrame && !cameras_[heldEnd]->postProcess) {
        Camera* c = cameras_[heldEnd];
        if (GameObject* marker = c->liveFrom.Get()) {
            const Renderable* owner = SplitOwner(*c, marker);
            if (!owner) break;  // not drawn by it: the camera stays live
            split = c;
            splitOwner = owner;
            heldCameras_.push_back(c->creationIndex());
            heldCameras_.push_back(marker->GetInstanceId());
            heldCameras_.push_back(owner->SplitRevision());
            ++heldEnd;
            break;
        }
        heldCameras_.push_back(c->creationIndex());
        ++heldEnd;
    }
    size_t live = first;
    TextureCache& textures = device_.textures();
    const bool heldComplete = !heldMissesPictures_ || textures.rasterCount() == heldRasterCount_;
    if (heldCameras_.empty()) {
        held_.Forget();
    } else if (heldComplete && held_.Holds(heldCameras_, device_.width(), device_.height())) {
        live = heldEnd;
    } else if (ScopedProfile timed(ProfileSection::HeldCapture); held_.BeginCapture(device_.width(), device_.height())) {
        if (!coveredByFirst) device_.Clear();
        const uint64_t pendingBefore = textures.pendingDraws();
        context_.BeginHeldCapture();
        for (size_t i = first; i < heldEnd; ++i)
            RenderCamera(*cameras_[i], cameras_[i] == split ? Part::Held : Part::Whole);
        context_.EndHeldCapture();
        // What the owner's revision covers may be what this capture drew (a canvas: the labels in the picture).
        if (splitOwner) heldCameras_.back() = splitOwner->SplitRevision();
        held_.EndCapture(heldCameras_);
        heldMissesPictures_ = textures.pendingDraws() != pendingBefore;
        heldRasterCount_ = textures.rasterCount();
        stats_.heldCaptured = true;
        live = heldEnd;
    }
    double heldLeftOut = 0;
    if (live > first) {
        // Covers the whole output (what it leaves out, the live part covers): no clear under it.
        heldLeftOut = held_.CopyToOutput(split ? split->heldHole : Rect{0, 0, 0, 0});
        stats_.heldCameras = static_cast<int>(live - first);
        if (split) RenderCamera(*split, Part::Live);
    } else if (!coveredByFirst) {
        device_.Clear();
    }
    for (size_t i = live; i < cameras_.size(); ++i) RenderCamera(*cameras_[i]);
    stats_.cameras = static_cast<int>(cameras_.size());
    stats_.coveredPixels = context_.coveredPixels();
    if (stats_.heldCameras > 0)
        stats_.coveredPixels += static_cast<double>(device_.width()) * device_.height() - heldLeftOut;
    if (presentOnRender) device_.Present();
}

Renderable* RenderSystem::SplitOwner(const Camera& camera, const GameObject* marker) const {
    for (Renderable* r : Renderable::all()) {
        if (!r->isActiveAndEnabled()) continue;
        const GameObject* go = r->gameObject();
        if (go->layer < 0 || go->layer > 31 || !((camera.cullingMask >> go->layer) & 1u)) continue;
        if (r->Owns(marker)) return r;
    }
    return nullptr;
}

void RenderSystem::RenderCamera(Camera& camera, Part part) {
    // The live part of a camera drawn in two goes is the second: the held picture is under it, so no clear.
    if (part == Part::Live) {
        context_.BeginCamera(camera, device_.width(), device_.height());
        const GameObject* marker = camera.liveFrom.Get();
        bool reached = false;
        CollectItems(camera);
        drawList_.clear();
        for (const Item& it : items_) {
            const double before = context_.coveredPixels();
            if (!reached && marker && it.renderable->Owns(marker)) {
                reached = true;
                it.renderable->DrawSplit(context_, marker, false);
            } else if (reached) {
                it.renderable->Draw(context_);
            } else {
                continue;
            }
            drawList_.push_back(it.renderable);
            frameCoverage_.push_back({it.renderable, context_.coveredPixels() - before});
        }
        stats_.drawn += static_cast<int>(drawList_.size());
        context_.EndCamera();
        return;
    }
    context_.BeginCamera(camera, device_.width(), device_.height());
    // Held for the whole camera: a renderer that swaps the camera's material mid-draw must not free it under us.
    std::shared_ptr<Material> post = camera.postProcess;
    if (post && !post_.Begin(context_, device_.width(), device_.height(), camera.clearFlags == CameraClear::Nothing))
        post = nullptr;
    if (camera.clearFlags == CameraClear::SolidColor)
        context_.ClearViewport(camera.backgroundColor, device_.width(), device_.height());
    CollectItems(camera);
    const GameObject* marker = part == Part::Held ? camera.liveFrom.Get() : nullptr;
    drawList_.clear();
    for (const Item& it : items_) {
        const double before = context_.coveredPixels();
        const bool last = marker && it.renderable->Owns(marker);
        if (last)
            it.renderable->DrawSplit(context_, marker, true);
        else
            it.renderable->Draw(context_);
        drawList_.push_back(it.renderable);
        frameCoverage_.push_back({it.renderable, context_.coveredPixels() - before});
        if (last) break;
    }
    stats_.drawn += static_cast<int>(drawList_.size());
    if (post) {
        context_.Flush();  // the pass reads what was drawn
        post_.End(context_, *post);
        ++stats_.postPasses;
    }
    context_.EndCamera();
}

void RenderSystem::CollectItems(const Camera& camera) {
    ScopedProfile timed(ProfileSection::Collect);
    Rect view = context_.viewRect();
    items_.clear();
    for (Renderable* r : Renderable::all()) {
        if (!r->isActiveAndEnabled()) continue;
        GameObject* go = r->gameObject();
        if (go->layer < 0 || go->layer > 31 || !((camera.cullingMask >> go->layer) & 1u)) continue;
        ++stats_.considered;
        Rect bounds;
        if (r->GetWorldBounds(bounds) && !bounds.Overlaps(view)) {
            ++stats_.culled;
            continue;
        }
        items_.push_back({r->sortingLayer, r->sortingOrder, go->transform().position().z, r->creationIndex(), r});
    }
    // Creation order is unique, so this order is total and the plain (allocation-free) sort is stable in effect.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther (larger z) first
        return a.creation < b.creation;
    });
}

}  // namespace kl
