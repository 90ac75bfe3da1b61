#pragma once
// A headless engine stepped at a fixed 1/60 s, with helpers to count frames.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace kl::test {

class TweenWorld : public ::testing::Test {
protected:
    Engine engine;

    GameObject* MakeObject(const char* name = "Thing", Vec3 at = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetLocalPosition(at);
        return go;
    }
    // Steps until done() or maxFrames; returns the frames stepped (maxFrames + 1 when it never became true).
    template <class F>
    int FramesUntil(F done, int maxFrames = 600) {
        for (int i = 1; i <= maxFrames; ++i) {
            engine.StepFixed();
            if (done()) return i;
        }
        return maxFrames + 1;
    }
};

// Seconds of the fixed step clock after n frames, as the engine sums them.
inline double SecondsAfter(int frames) { return static_cast<double>(frames * 1000000LL / 60) * 1e-6; }

}  // namespace kl::test
