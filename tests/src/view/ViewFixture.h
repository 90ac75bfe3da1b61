#pragma once
// A save bench (SaveFixture) with a UI canvas to build screens under, and the frame and key steps the screens'
// tests drive them with. Each fixture loads its own tables and records after ViewFixture::SetUp.
#include "engine/input/Input.h"
#include "engine/ui/UIBuild.h"
#include "src/data/SaveFixture.h"

namespace kl::test {

class ViewFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        canvas = CreateUIRoot();
    }
    // Runs whole fixed frames for s seconds (60 a second, rounded).
    void StepSeconds(float s) { engine.StepFixed(static_cast<int>(s * 60.0f + 0.5f)); }
    // Presses a key and lets it go over the next two frames.
    void TapKey(KeyCode key) {
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, key});
        engine.StepFixed();
    }

    GameObject* canvas = nullptr;
};

}  // namespace kl::test
