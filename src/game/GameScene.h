#pragma once
// The game scene "VorurivEdodo" and the templates built into it: one sea area per index ("areas/Scene_<n>",
// the sky, the sea getting darker with depth, the boat with the character on it) and the aquarium
// ("areas/Scene_aquarium", a bare tank for now). The scene itself holds the world camera (orthographic size 10,
// the water surface at y = 0), the sound manager playing "AboveWater", the loading cover and the identity label.
#include <string>

#include "engine/core/Prefab.h"

namespace kl {
class Engine;
}

class GameScene {
public:
    static constexpr int kAreaCount = 4;
    static constexpr float kSeaWidth = 50.0f;    // world units, x from -25 to +25
    static constexpr float kDepthometer = 0.7f;  // world units per metre of depth
    static constexpr float kCameraY = -2.0f;

    // Fills the game scene (its builder).
    static void Build();
    // The area or aquarium template registered under a resource path; nullptr (and "没有找到资源：" + path in
    // the log) when there is none.
    static const kl::Prefab* LoadObject(const std::string& path);
};
