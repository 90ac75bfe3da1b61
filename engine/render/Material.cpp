/*
 * Stores named float and colour parameters in two separate lists, searched from the front by exact
 * name.
 */
#include "engine/render/Material.h"

namespace kl {

void Material::SetFloat(std::string_view name, float value) {
    for (auto& p : floats_)
        if (p.name == name) {
            p.value = value;
            return;
        }
    // Reached only when the name is not there yet, so each name appears once per list. The name is
    // copied, so the caller's view need not outlive the call.
    floats_.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name, float fallback) const {
    for (auto& p : floats_)
        if (p.name == name) return p.value;
    return fallback;
}

void Material::SetColor(std::string_view name, Color value) {
    for (auto& p : colors_)
        if (p.name == name) {
            p.value = value;
            return;
        }
    colors_.push_back({std::string(name), value});
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    for (auto& p : colors_)
        if (p.name == name) return p.value;
    return fallback;
}

// True for either kind, so GetFloat may still return its fallback for a name held only as a
// colour.
bool Material::HasProperty(std::string_view name) const {
    for (auto& p : floats_)
        if (p.name == name) return true;
    for (auto& p : colors_)
        if (p.name == name) return true;
    return false;
}

}  // namespace kl
