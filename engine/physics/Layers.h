#pragma once
// Physics layers: 16 numbered layers (a game object's `layer`) with names and a collision matrix. The names and
// the matrix are project settings shared by every engine. Built-in names: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names the rest (layer 3 included) with SetName.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kl {

// A set of layers, one bit per layer number.
struct LayerMask {
    uint32_t value = 0;
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    static constexpr LayerMask Everything() { return {0xFFFFu}; }
    static constexpr LayerMask FromLayer(int layer) { return {layer >= 0 && layer < 16 ? 1u << layer : 0u}; }
    // The mask of the named layers; unknown names add nothing (and log a line).
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // The layer number of a name, -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    constexpr bool operator==(const LayerMask&) const = default;
};

// What queries use when no mask is given: every layer but "Ignore Raycast".
constexpr LayerMask kDefaultRaycastLayers{0xFFFFu & ~(1u << 2)};

class Layers {
public:
    static constexpr int kCount = 16;
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);  // empty for unnamed or out-of-range layers
    // Names (or renames) a layer; an empty name clears it. Out-of-range layers are refused with a log line.
    static void SetName(int layer, std::string name);

    // Collision matrix: by default every layer touches every layer. Changes apply from the next physics step.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static uint16_t CollisionMask(int layer);  // the layers that layer touches
    // Increases whenever the matrix changes, so worlds know to refresh their filters.
    static uint64_t matrixVersion();
    // Built-in names and a full matrix again (tests).
    static void ResetToDefaults();
};

}  // namespace kl
