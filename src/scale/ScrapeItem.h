#pragma once
// The root of every scrape model: how the camera frames it (cameraSize, world units of half the view height at
// the reference screen, before the screen's own factor), the fit of its child `scale`, and the model's shared
// tip and sound cooldowns: one tip per tipDelay second, "PopOff", "Crack" and "scrape_1" each at most once per
// their own delay. MoveIn / MoveOut bring the model in from below and send it off (destroyed at the end).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {
class AudioClip;
}

namespace kelpline {

class FishScalesTilemap;
class Thorns;

class ScrapeItem : public kl::Component {
public:
    static constexpr float kTipSeconds = 1.0f;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kMoveInDelay = 0.1f;
    static constexpr kl::Vec3 kMoveInFrom{0, -20, 0};
    static constexpr kl::Vec3 kScrapedTo{-10, 5, 0};
    static constexpr float kScrapedScale = 0.1f;
    static constexpr kl::Vec3 kUntouchedTo{40, 0, 0};

    float cameraSize = 5;
    kl::Vec2 fitScale{1, 1};  // local x and y scale of `scale`
    float offsetX = 0, offsetY = 0;
    kl::Transform* trans = nullptr;
    kl::Transform* scale = nullptr;
    FishScalesTilemap* fishScalesTilemap = nullptr;  // optional
    Thorns* thorns = nullptr;                        // optional: an urchin
    float tipDelay = 1.0f;
    float soundDelay1 = 0.01f;
    float soundDelay2 = 0.2f;
    float soundDelay3 = 0.5f;
    std::shared_ptr<kl::AudioClip> scrapeClip;  // released with the model

    void MoveIn();
    void MoveOut(bool scraped);
    // False (and nothing shown) while the tip cooldown runs.
    bool ShowTip(const std::string& text);
    void PlaySoundScrape();
    void PlaySoundCrack();
    void PlaySoundNeedUpgrade();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool movingOut_ = false;
};

}  // namespace kelpline
