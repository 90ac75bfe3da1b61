/*
 * Gives UI tests a running engine and turns positions in canvas units into the pixel events a
 * window would send. Each helper queues an event and then steps the engine, so its effect can be
 * checked as soon as the helper returns.
 */
#pragma once
// A headless 540 × 960 output (half the reference size: canvas scale 0.5) with a world camera and a UI root,
// and helpers that tap, type and press keys through queued input events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIBuild.h"

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        device = kl::RenderDevice::CreateHeadless(540, 960);
        render = std::make_unique<kl::RenderSystem>(engine, *device);
        kl::GameObject* cam = kl::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<kl::Camera>();
        canvas = kl::CreateUIRoot();
    }
    // Canvas y grows upwards from the bottom and screen y downwards from the top: {540, 1360}
    // becomes pixel {270, 280}.
    static kl::Vec2 ToScreen(kl::Vec2 reference) { return {reference.x * 0.5f, (1920 - reference.y) * 0.5f}; }
    void Tap(kl::Vec2 reference) {
        // Press and release go in separate steps, so the UI sees the pointer held for a step
        // before it is let go.
        kl::Input::QueueEvent({kl::InputEventType::MouseButtonDown, kl::KeyCode::None, 0, 0, ToScreen(reference)});
        engine.StepFixed();
        kl::Input::QueueEvent({kl::InputEventType::MouseButtonUp, kl::KeyCode::None, 0, 0, ToScreen(reference)});
        engine.StepFixed();
    }
    void Type(const std::string& utf8) {
        kl::InputEvent e;
        e.type = kl::InputEventType::Text;
        e.text = utf8;
        kl::Input::QueueEvent(e);
        engine.StepFixed();
    }
    void Press(kl::KeyCode key) {
        kl::Input::QueueEvent({kl::InputEventType::KeyDown, key});
        engine.StepFixed();
        kl::Input::QueueEvent({kl::InputEventType::KeyUp, key});
        engine.StepFixed();
    }
    // Declared first, so it is destroyed last, after the render system and the device.
    kl::Engine engine;
    std::unique_ptr<kl::RenderDevice> device;
    std::unique_ptr<kl::RenderSystem> render;
    kl::GameObject* canvas = nullptr;
};
