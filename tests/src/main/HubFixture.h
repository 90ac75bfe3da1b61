#pragma once
// The hub over a fishing bench (see FishingFixture: rod speed 5, rod length 1000 m, catch limit 3, sinker to
// 20 m once 50 m were reached): a UI canvas with the hub built on it and connected to the trip. Tips are
// collected in `tips`.
#include "engine/input/Input.h"
#include "engine/ui/UIBuild.h"
#include "src/fishing/FishingFixture.h"
#include "src/view/Main/MainView.h"
#include "src/view/Main/MainViewBuilder.h"

using namespace kelpline;

namespace kl::test {

class HubFixture : public FishingFixture {
protected:
    void SetUp() override {
        FishingFixture::SetUp();
        canvas = CreateUIRoot();
        view = MainViewBuilder::Create(&canvas->transform());
        view->showTip = [this](const std::string& t) { tips.push_back(t); };
        engine.StepFixed();
    }
    void StepSeconds(float s) { engine.StepFixed(static_cast<int>(s * 60.0f + 0.5f)); }
    // Presses and releases a key over the next two frames.
    void TapKey(KeyCode key) {
        Input::QueueEvent({InputEventType::KeyDown, key});
        engine.StepFixed();
        Input::QueueEvent({InputEventType::KeyUp, key});
        engine.StepFixed();
    }
    float ActionScale() const { return view->action->localScale().x; }

    GameObject* canvas = nullptr;
    MainView* view = nullptr;
};

}  // namespace kl::test
