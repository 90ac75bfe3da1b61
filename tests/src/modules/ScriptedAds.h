#pragma once
// A rewarded advertisement that waits for the test to finish it: ShowReward keeps both callbacks and counts the
// showings, and the test calls `success()` or `failed("")` — or neither, like an advertisement that never ends.
#include <utility>

#include "engine/core/GameObject.h"
#include "src/modules/ads/AdsBridge.h"

namespace kl::test {

class ScriptedAds : public kelpline::IAdsBridge {
public:
    Success success;
    Failed failed;
    int shown = 0;
    void ShowReward(AdKeys, Success s, Failed f) override {
        ++shown;
        success = std::move(s);
        failed = std::move(f);
    }

    // A new one, on an object of its own, behind the game's advertisement facade.
    static ScriptedAds* Install() {
        auto* ads = GameObject::Create("Ads")->AddComponent<ScriptedAds>();
        kelpline::AdsBridge::Instance().InitAds(ads);
        return ads;
    }
};

// Base with a ScriptedAds behind the facade from the end of Base's set-up until the start of its tear-down.
template <class Base>
class WithScriptedAds : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        ads = ScriptedAds::Install();
    }
    void TearDown() override {
        kelpline::AdsBridge::Instance().InitAds(nullptr);
        Base::TearDown();
    }

    ScriptedAds* ads = nullptr;
};

}  // namespace kl::test
