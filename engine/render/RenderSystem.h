#pragma once
// The render pass: hooked into Phase::Render of an engine, it clears the device, then for every active and
// enabled camera in depth order collects the renderables it sees (layer in mask, bounds overlapping the view),
// sorts them and draws them (through an offscreen target and its material when the camera has a postProcess);
// on a window it then presents. Cameras drawn before one that clears the whole output are not drawn at all (their
// pixels would all be painted over). The first cameras, while they hold their frame (Camera::holdFrame), are drawn
// once into a held picture that is then copied to the output each frame (HeldFrame); one that drew a picture the
// texture cache had not made yet is drawn again once it has made more. On a window's second frame the GL first
// makes its programs for every kind of draw (WarmDrawStates). Steady-state frames allocate nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/HeldFrame.h"
#include "engine/render/PostProcessPass.h"
#include "engine/render/RenderContext.h"

namespace kl {

class Camera;
class GameObject;
class Renderable;
class RenderDevice;

struct RenderStats {
    int cameras = 0;
    int considered = 0;  // renderables active, enabled and in a camera's mask
    int culled = 0;
    int drawn = 0;
    int postPasses = 0;        // cameras drawn through their post-process material
    int hiddenCameras = 0;     // not drawn: a later camera clears the whole output
    int heldCameras = 0;       // shown from the held picture (drawn into it this frame or earlier)
    bool heldCaptured = false; // the held picture was drawn this frame
    double coveredPixels = 0;  // output pixels filled, overlaps counted again (see RenderContext::coveredPixels)
};

class RenderSystem {
public:
    // Hooks itself into engine's Render phase (order 0) until destroyed. The device must outlive it.
    RenderSystem(Engine& engine, RenderDevice& device);
    explicit RenderSystem(RenderDevice& device);  // not hooked: call Render() yourself
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Draws every camera into the device; presents when presentOnRender (windows only by default).
    void Render();
    bool presentOnRender;

    const RenderStats& stats() const { return stats_; }
    // The renderables the last camera drew, in draw order (for tests and debugging).
    const std::vector<Renderable*>& lastDrawList() const { return drawList_; }
    // Every renderable the last frame drew, through all cameras in draw order, with the output pixels it covered:
    // where a frame's fill goes.
    struct DrawnCoverage {
        Renderable* renderable;
        double pixels;
    };
    const std::vector<DrawnCoverage>& lastFrameCoverage() const { return frameCoverage_; }
    RenderContext& context() { return context_; }
    // The offscreen target of the cameras' full-screen passes (0 × 0 until a camera has a postProcess material).
    const PostProcessPass& postPass() const { return post_; }
    const HeldFrame& heldFrame() const { return held_; }

private:
    // A camera drawn whole, or in two goes around its liveFrom object: the part before it (into the held
    // picture) and the part from it on (over the held picture).
    enum class Part { Whole, Held, Live };
    void RenderCamera(Camera& camera, Part part = Part::Whole);
    // This frame's renderables of the camera, culled and in draw order, into items_.
    void CollectItems(const Camera& camera);
    // The renderable the camera draws that has `marker` among its parts, or nullptr.
    Renderable* SplitOwner(const Camera& camera, const GameObject* marker) const;
    struct Item {
        int layer, order;
        float z;
        uint64_t creation;
        Renderable* renderable;
    };
    Engine* engine_ = nullptr;
    Engine::SystemId systemId_ = 0;
    int64_t framesRendered_ = 0;
    RenderDevice& device_;
    RenderContext context_;
    PostProcessPass post_;
    HeldFrame held_;
    // The held picture drew a picture not made yet: it is drawn again once the texture cache has made one more.
    bool heldMissesPictures_ = false;
    int heldRasterCount_ = 0;
    std::vector<uint64_t> heldCameras_;  // this frame's held cameras, by creation index
    std::vector<Camera*> cameras_;
    std::vector<Item> items_;
    std::vector<Renderable*> drawList_;
    std::vector<DrawnCoverage> frameCoverage_;
    RenderStats stats_;
};

}  // namespace kl
