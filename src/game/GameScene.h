#pragma once
// The game scene "VorurivEdodo" and the templates built into it: one sea area per index ("areas/Scene_<n>",
// the sky, the sea getting darker with depth, the boat with its deck and character, the walls, the sea population
// and the fishing trip) and the aquarium ("areas/Scene_aquarium", a bare tank for now). The scene itself holds the
// camera rig "CameraRig" (the following camera, with the world camera "Main Camera" inside it; orthographic size
// 10, the water surface at y = 0), the sound manager playing "AboveWater", the trip result popup, the loading cover
// and the identity label.
#include <string>

#include "engine/core/Prefab.h"
#include "src/game/SeaLook.h"

namespace kl {
class Camera;
class GameObject;
class Transform;
}  // namespace kl

namespace kelpline {

class CameraFollow;
class MainView;
class ResultView;

class GameScene {
public:
    static constexpr int kAreaCount = SeaLook::kCount;
    static constexpr float kCameraY = -2.0f;
    static constexpr float kCameraBound = 12.5f;  // aim bounds on 16:9; narrower screens widen them

    // What Build makes that the area built into the scene needs; plain pointers, owned by the scene.
    struct Parts {
        kl::Transform* rig = nullptr;  // "CameraRig", moved by the follower
        CameraFollow* follow = nullptr;
        kl::Camera* camera = nullptr;  // "Main Camera", inside the rig (captures shake it)
        MainView* hub = nullptr;
        ResultView* result = nullptr;
    };

    // Fills the game scene (its builder) and answers what it made.
    static Parts Build();
    // The parts of the game scene now loaded; all null when none is (an area built on its own by a tool or test).
    static const Parts& Current();
    // Puts the fishing trip and the sea into a sea area's template root: the boat with its deck, stations and
    // character, the rod tip, the walls, the sea population, the trip controller, the darkness under the
    // following camera and the scenery that moves, wired to the scene's parts (Current()).
    static void InstallTrip(kl::GameObject& root, int area);
    // The area or aquarium template registered under a resource path; nullptr (and "没有找到资源：" + path in
    // the log) when there is none.
    static const kl::Prefab* LoadObject(const std::string& path);
};

}  // namespace kelpline
