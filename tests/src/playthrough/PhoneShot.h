#pragma once
// The phone sizes and languages the real game's screens are pictured at (a suite instantiated with PhoneShots()
// runs each test once for every pair), and the drawing of one picture of the running game.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShotDir.h"

namespace kelpline::test {

struct PhoneShot {
    int width, height;     // pixels
    const char* language;  // the "LanguageName" setting
    // "1080x1920_English", the end of the pictures' names.
    std::string Suffix() const { return std::to_string(width) + "x" + std::to_string(height) + "_" + language; }
};

// Names the test runs by their size and language.
inline void PrintTo(const PhoneShot& shot, std::ostream* out) { *out << shot.Suffix(); }

inline auto PhoneShots() {
    return ::testing::Values(PhoneShot{1080, 1920, "English"}, PhoneShot{1080, 2340, "English"},
                             PhoneShot{1080, 1920, "ChineseSimplified"}, PhoneShot{1080, 2340, "ChineseSimplified"});
}

// Draws the game onto device for two frames (the labels that follow the world place themselves by the drawn
// camera) and writes the picture as `file` in ShotDir(). Only the frames kept are drawn: the whole scene on the
// software renderer is slow.
inline void TakePicture(kl::Engine& engine, kl::RenderDevice& device, const std::string& file) {
    kl::RenderSystem render(engine, device);
    engine.StepFixed(2);
    EXPECT_TRUE(device.SavePng(kl::test::ShotPath(file))) << file;
}

}  // namespace kelpline::test
