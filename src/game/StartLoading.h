#pragma once
// The start scene's loading component: localisation, a waiting phase of up to waitTime seconds (cut to about
// 0.1 s once the advertisement implementation reports its app-open step over), the configuration tables of the
// stored sea area (one per frame), then the start strategy. The bar fills to 0.5 over the wait, 0.6 at the
// strategy. The wait counts in steps of 0.02 s of game time laid on the clock, so it lasts the same at any frame
// rate. Start holds the window to 60 frames a second, or 30 when the settings store's "FrameRateCap" says 30
// (the battery saver).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kl {
class Slider;
class Text;
}  // namespace kl

namespace kelpline {
class IStart;

class StartLoading : public kl::Component {
public:
    float waitTime = 8.0f;
    kl::Handle<kl::Slider> progressSlider;
    kl::Handle<kl::Text> progressTxt;
    kl::Handle<kl::Component> hotFixManager;  // no hot-update downloader in this build

    // Progress of the sequence, for tools and tests.
    enum class Stage { Created, Waiting, LoadingConfig, StartingGame };
    Stage stage = Stage::Created;
    float appLoadingStartedAt = -1, configStartedAt = -1;  // game seconds

    static constexpr const char* kFrameRateCapKey = "FrameRateCap";
    static constexpr int kFrameRate = 60, kBatterySaverFrameRate = 30;
    // The frame rate the settings ask for: 30 when "FrameRateCap" is 30, otherwise 60 (another value is logged).
    static int SettingsFrameRate();

    void Start() override;
    kl::Routine AppLoading();
    void HotFix();
    void LoadConfig();
    void StartGame();

private:
    void SetProgress(float value, float duration);
    void SetStatus(const std::string& text);
    kl::Handle<IStart> strategy_;
};

}  // namespace kelpline
