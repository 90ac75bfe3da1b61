#pragma once
// The engine clock, sampled once per frame. Kept in integer microseconds so that waits wake on the exact frame;
// the float accessors are for game rules. Scaled ("game") time advances by the frame time × timeScale; unscaled
// ("real") time always advances.
#include <cstdint>

namespace kl {

class Time {
public:
    static float deltaTime();          // seconds of game time this frame
    static float unscaledDeltaTime();  // seconds of real time this frame
    static float time();               // seconds of game time since start
    static float unscaledTime();       // seconds of real time since start
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float scale);  // 0 pauses game time; negative values are taken as 0
    static int64_t frameCount();

    static int64_t timeUs();
    static int64_t unscaledTimeUs();
    static int64_t deltaTimeUs();
    static int64_t unscaledDeltaTimeUs();

    // Rounded to the nearest microsecond. Saturates at ±kMaxUs (about 31 years), so a wait or a delay too long
    // for the clock lasts for ever instead of wrapping round to "now"; NaN is 0.
    static constexpr int64_t kMaxUs = 1'000'000'000'000'000;
    static constexpr int64_t SecondsToUs(double s) {
        if (!(s == s)) return 0;
        double us = s * 1e6;
        if (us >= static_cast<double>(kMaxUs)) return kMaxUs;
        if (us <= -static_cast<double>(kMaxUs)) return -kMaxUs;
        return static_cast<int64_t>(us + (s >= 0 ? 0.5 : -0.5));
    }
};

// The per-engine clock state behind Time.
struct Clock {
    int64_t timeUs = 0, unscaledTimeUs = 0, deltaUs = 0, unscaledDeltaUs = 0;
    float timeScale = 1.0f;
    int64_t frame = 0;
    void Advance(int64_t realDeltaUs);
};

}  // namespace kl
