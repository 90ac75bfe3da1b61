#pragma once
// One scale, barnacle or urchin spike. It wakes 0.2 s after it starts (taking the host's durability), arms its
// trigger 0.2 s later and ignores the knife for its first 0.6 s. A knife that enters it from the left while the
// pointer moves left to right scrapes it: a knife at least as strong as the tile takes `damage` off per pass and
// pops it at 0; a weaker knife dragged faster than its `speed` tears the tile with chance breakScaleChance. A
// torn tile stays (red, or the torn barnacle tile) and never pops. A popped scale or barnacle leaves the tilemap
// with a pooled break effect; a popped spike falls and is gone 3 s later.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Tilemap.h"

namespace kl {
class Collider2D;
class SpriteRenderer;
}  // namespace kl

namespace kelpline {

class FishScalesTilemap;
class ScrapeHost;
class ScrapeItem;
class Thorns;

class FishTileItem : public kl::Component {
public:
    enum class FishType { Scale = 0, Urchin = 1, Barnacle = 2 };
    static constexpr float kStartDelay = 0.6f;   // seconds before any contact counts
    static constexpr float kWakeSeconds = 0.2f;  // until the durability is taken, then as long to arm
    static constexpr float kFallSeconds = 3.0f;  // a popped spike's life
    static constexpr float kFallenAlpha = 0.5f;

    FishType fishType = FishType::Scale;
    kl::SpriteRenderer* spriteRenderer = nullptr;  // spikes only
    kl::Collider2D* myCollider = nullptr;
    FishScalesTilemap* fishScalesTilemap = nullptr;
    Thorns* thorns = nullptr;
    ScrapeItem* scrapeItem = nullptr;
    kl::Vec2Int cell{};  // scales and barnacles: the tilemap cell
    int durability = 0;
    bool isBroken = false;
    float breakScaleChance = 0.4f;
    float delayDo = 0;  // game time before which no contact counts

    int Durability() const { return durability; }
    bool GetIsBroken() const { return isBroken; }
    // Takes d off the durability; at 0 the tile pops, otherwise the player hears and reads that it held.
    void ApplyDamage(int d);

    void Start() override;
    void OnTriggerEnter2D(kl::Collider2D& other) override;
    void OnTriggerExit2D(kl::Collider2D& other) override;

private:
    kl::Routine Wake();
    void Break();
    void Despawn();
    void Tint(kl::Color shade);
    ScrapeHost* host_ = nullptr;
    bool awake_ = false;
};

}  // namespace kelpline
