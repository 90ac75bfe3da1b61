#include "src/game/KelplineGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace kelpline {

kl::GameDefinition GameDefinition() {
    kl::GameDefinition def;
    def.title = "Kelpline";
    def.version = "0.1.0";
    def.setup = [](kl::Engine& engine, const kl::AppOptions&) {
        engine.scenes().Register("Start", [] {
            auto* cam = kl::GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            auto* camera = cam->AddComponent<kl::Camera>();
            camera->backgroundColor = kl::Color::Hex(0x2EC4D6);
        });
    };
    return def;
}

}  // namespace kelpline
