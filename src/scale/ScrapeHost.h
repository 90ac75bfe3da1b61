#pragma once
// What a scraping game offers the tiles of its model: the scraping screen (fish scales and urchin spikes) and the
// cleaning screen (barnacles) implement it. The tiles reach the host through the ScrapeWord their model sits in.
#include <optional>

namespace kelpline {

class KnifeMove;

class ScrapeHost {
public:
    virtual ~ScrapeHost() = default;
    // Once per model, when its tilemap or urchin crown starts: the number of tiles (or spikes) to scrape.
    virtual void SetEveryScaleValue(int count) = 0;
    // One tile popped off.
    virtual void IncrementTotalValue() = 0;
    // A tile was torn (scales and spikes only).
    virtual void SetActioned() {}
    virtual void RefreshUI() {}
    virtual void BrokenTip() {}
    // While set, scales and spikes ignore the knife (a model is coming in or the screen closes).
    virtual bool IsWaiting() const { return false; }
    // The knife of the game, or nullptr before it exists.
    virtual KnifeMove* Knife() const = 0;
    // The durability new tiles get; nothing leaves them inactive (no fish or customer to scrape).
    virtual std::optional<int> TileDurability() const = 0;
};

}  // namespace kelpline
