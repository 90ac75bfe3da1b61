#include "engine/render/Renderable.h"

namespace kl {
namespace {

std::vector<Renderable*>& Registry() {
    static std::vector<Renderable*> all;
    return all;
}
uint64_t nextCreation = 1;

}  // namespace

// Registration lives in the constructor and destructor so subclasses keep every lifecycle hook for themselves;
// the render pass checks isActiveAndEnabled() when it collects.
Renderable::Renderable() : creationIndex_(nextCreation++), registryIndex_(Registry().size()) {
    Registry().push_back(this);
}

Renderable::~Renderable() {
    auto& all = Registry();
    Renderable* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

const std::vector<Renderable*>& Renderable::all() { return Registry(); }

}  // namespace kl
