/*
 * Advances the engine clock by one frame at a time and exposes the current engine's clock through
 * the static Time functions.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace kl {

void Clock::Advance(int64_t realDeltaUs) {
    if (realDeltaUs < 0) realDeltaUs = 0;
    unscaledDeltaUs = realDeltaUs;
    unscaledTimeUs += realDeltaUs;
    // At scale 1 the integer delta passes through untouched. Otherwise it is rounded to a whole
    // microsecond: 16667 at scale 0.5 gives 8334.
    deltaUs = timeScale == 1.0f ? realDeltaUs
                                : static_cast<int64_t>(std::llround(static_cast<double>(realDeltaUs) * timeScale));
    timeUs += deltaUs;
    ++frame;
}

static Clock& C() { return Engine::Current().clock(); }
float Time::deltaTime() { return static_cast<float>(C().deltaUs * 1e-6); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaUs * 1e-6); }
float Time::time() { return static_cast<float>(C().timeUs * 1e-6); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTimeUs * 1e-6); }
float Time::timeScale() { return C().timeScale; }
// Written as a positive test so that NaN also becomes 0.
void Time::SetTimeScale(float scale) { C().timeScale = scale > 0 ? scale : 0.0f; }
int64_t Time::frameCount() { return C().frame; }
int64_t Time::timeUs() { return C().timeUs; }
int64_t Time::unscaledTimeUs() { return C().unscaledTimeUs; }
int64_t Time::deltaTimeUs() { return C().deltaUs; }
int64_t Time::unscaledDeltaTimeUs() { return C().unscaledDeltaUs; }

}  // namespace kl
