#pragma once
// For pictures of screens built under a test canvas: the game's texts switched between English and Chinese, the
// two phone sizes, and the main camera over the sea-blue backdrop the screens are pictured on.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/SystemLanguage.h"

namespace kl::test {

// The game's texts, starting in English (the device's language).
inline kelpline::LocalInit* EnglishTexts() {
    auto* texts = GameObject::Create("LocalInit")->AddComponent<kelpline::LocalInit>();
    texts->deviceLanguage = [] { return kelpline::SystemLanguage::English; };
    texts->Init({});
    return texts;
}

// The main camera over a plain sea-blue backdrop, behind the screen being pictured.
inline GameObject* SeaCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2EC4D6);
    return cam;
}

// Calls body(width, height, tag) at 1080 × 1920 and 1080 × 2340 with the texts in English (tag "en"), then in
// Chinese ("zh"). Stops at the first fatal failure, as the loop written out in the test would.
template <class Body>
void EachLanguageAndSize(kelpline::LocalInit& texts, Body body) {
    using kelpline::SystemLanguage;
    for (SystemLanguage lang : {SystemLanguage::English, SystemLanguage::ChineseSimplified}) {
        texts.language = lang;
        texts.Refresh();
        const char* tag = lang == SystemLanguage::English ? "en" : "zh";
        for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
            body(w, h, tag);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace kl::test
