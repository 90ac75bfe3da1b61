#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"

namespace kl {

RenderSystem::RenderSystem(Engine& engine, RenderDevice& device) : RenderSystem(device) {
    engine_ = &engine;
    systemId_ = engine.AddSystem(Phase::Render, 0, [this] { Render(); });
}

RenderSystem::RenderSystem(RenderDevice& device)
    : presentOnRender(!device.headless()),
      device_(device),
      context_(device.renderer(), device.textures()),
      post_(device.renderer()) {
    cameras_.reserve(8);
    items_.reserve(1024);
    drawList_.reserve(1024);
    frameCoverage_.reserve(1024);
}

RenderSystem::~RenderSystem() {
    if (engine_) engine_->RemoveSystem(systemId_);
}

void RenderSystem::Render() {
    stats_ = {};
    context_.ResetCounters();
    frameCoverage_.clear();
    cameras_.clear();
    for (Camera* c : Camera::all())
        if (c->isActiveAndEnabled()) cameras_.push_back(c);
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->creationIndex() < b->creationIndex();
    });
    // The first camera clears the whole output itself when it covers it; a second clear would cost a fill.
    bool coveredByFirst = !cameras_.empty() && cameras_.front()->clearFlags == CameraClear::SolidColor &&
                          cameras_.front()->viewport == Rect{0, 0, 1, 1};
    if (!coveredByFirst) device_.Clear();
    for (Camera* c : cameras_) RenderCamera(*c);
    stats_.cameras = static_cast<int>(cameras_.size());
    stats_.coveredPixels = context_.coveredPixels();
    if (presentOnRender) device_.Present();
}

void RenderSystem::RenderCamera(Camera& camera) {
    context_.BeginCamera(camera, device_.width(), device_.height());
    // Held for the whole camera: a renderer that swaps the camera's material mid-draw must not free it under us.
    std::shared_ptr<Material> post = camera.postProcess;
    if (post && !post_.Begin(context_, device_.width(), device_.height(), camera.clearFlags == CameraClear::Nothing))
        post = nullptr;
    if (camera.clearFlags == CameraClear::SolidColor)
        context_.ClearViewport(camera.backgroundColor, device_.width(), device_.height());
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
    drawList_.clear();
    for (const Item& it : items_) {
        const double before = context_.coveredPixels();
        it.renderable->Draw(context_);
        drawList_.push_back(it.renderable);
        frameCoverage_.push_back({it.renderable, context_.coveredPixels() - before});
    }
    stats_.drawn += static_cast<int>(items_.size());
    if (post) {
        post_.End(context_, *post);
        ++stats_.postPasses;
    }
    context_.EndCamera();
}

}  // namespace kl
