#pragma once
// A headless engine with a software render device and a main camera at the origin (orthographic size 10), for
// drawing small scenes and reading their pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace kl::test {

inline std::string RenderData(const std::string& name) {
    return std::string(KELPLINE_SOURCE_DIR) + "/tests/engine/render/data/" + name;
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 270, kHeight = 480;  // a quarter of the 1080 × 1920 reference; 24 px per unit

    void SetUp() override {
        device = RenderDevice::CreateHeadless(kWidth, kHeight);
        ASSERT_NE(device, nullptr);
        device->clearColor = Color::Black();
        system = std::make_unique<RenderSystem>(engine, *device);
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = Color::Black();
    }
    void TearDown() override {
        system.reset();
        engine.scenes().DestroyAll();
        device.reset();
    }

    SpriteRenderer* AddSprite(const std::string& file, Vec3 position, Vec2 size = {4, 4}) {
        auto* go = GameObject::Create(file);
        go->transform().SetPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>(Sprite(RenderData(file)));
        r->size = size;
        return r;
    }

    Image Frame() {
        engine.StepFixed();
        return device->ReadPixels();
    }
    // The colour of the output pixel under a world point.
    static Color At(const Image& img, const Camera& cam, Vec2 world) {
        Vec3 s = cam.WorldToScreen({world.x, world.y, 0});
        int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
        const uint8_t* p = img.At(Clamp(x, 0, img.width - 1), Clamp(y, 0, img.height - 1));
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
    }

    Engine engine;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<RenderSystem> system;
    Camera* camera = nullptr;
};

// True when every channel is within tol (0..1) of the expected colour.
inline ::testing::AssertionResult Near(Color got, Color want, float tol = 0.06f) {
    if (std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol && std::fabs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

}  // namespace kl::test
