/*
 * Keeps one process-wide table of layer names and 16-bit collision masks and serves it through
 * static functions. Setters that take layer numbers check them first and log a warning when one is
 * outside 0..15. A matrix change is written into the masks of both layers and raises a version
 * number, which PhysicsWorld2D compares with the version stored for a body to decide whether its
 * fixtures need new filters.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace kl {
namespace {

struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    std::array<uint16_t, Layers::kCount> masks;
    // The constructor's Reset raises this to 2, so a body entry that starts at version 0 differs
    // from it and gets filtered on its first sync.
    uint64_t version = 1;
    LayerTable() { Reset(); }
    void Reset() {
        names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
        masks.fill(0xFFFFu);
        ++version;
    }
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    auto& t = Table();
    for (int i = 0; i < kCount; ++i)
        if (t.names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) { return Valid(layer) ? Table().names[static_cast<size_t>(layer)] : ""; }

void Layers::SetName(int layer, std::string name) {
    if (!Valid(layer)) {
        Log::Warning("Layers: no layer " + std::to_string(layer) + " (0.." + std::to_string(kCount - 1) + ")");
        return;
    }
    Table().names[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) {
        Log::Warning("Layers: IgnoreLayerCollision with a layer outside 0.." + std::to_string(kCount - 1));
        return;
    }
    auto& t = Table();
    auto set = [&](int from, int to) {
        // For to = 2 the bit is 0x0004: ignoring turns a full mask 0xFFFF into 0xFFFB.
        uint16_t bit = static_cast<uint16_t>(1u << to);
        auto& m = t.masks[static_cast<size_t>(from)];
        m = static_cast<uint16_t>(ignore ? (m & ~bit) : (m | bit));
    };
    set(a, b);
    set(b, a);
    ++t.version;
}

bool Layers::GetIgnoreLayerCollision(int a, int b) {
    if (!Valid(a) || !Valid(b)) return false;
    return !((Table().masks[static_cast<size_t>(a)] >> b) & 1u);
}

uint16_t Layers::CollisionMask(int layer) { return Valid(layer) ? Table().masks[static_cast<size_t>(layer)] : 0; }

uint64_t Layers::matrixVersion() { return Table().version; }

void Layers::ResetToDefaults() { Table().Reset(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view n : names) {
        int layer = Layers::NameToLayer(n);
        if (layer < 0) {
            Log::Warning("LayerMask: no layer named \"" + std::string(n) + "\"");
            continue;
        }
        mask.value |= 1u << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return Layers::LayerToName(layer); }

}  // namespace kl
