#pragma once
// The festival on the scraping screen: each festival fish hides one character card, drawn by weight, under its
// scales; scraping it clean collects the card (once: a second copy only says it is already collected), tearing its
// skin loses it. The collection is saved with the fish when the player moves on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/view/Scrape/ScrapeOverlays.h"

namespace kelpline {

class ScrapeView;

class ActivityDuanWuScrape : public kl::Component, public DuanWuScrapeOverlay {
public:
    struct ActivityCollectionItem {
        int id = 0;
        int weight = 0;
    };

    // Adds the overlay to the screen and links it.
    static ActivityDuanWuScrape* Attach(ScrapeView& view);
    // The four characters the game ships, equally likely.
    static std::vector<ActivityCollectionItem> DefaultItems();

    std::vector<ActivityCollectionItem> activityCollectionItems = DefaultItems();
    int totalWeight = 0;
    int collectionItemId = -1;

    // Where the activity tips go; empty: the shared overlay's activity tip.
    std::function<void(const std::string&)> showTip;

    // DuanWuScrapeOverlay.
    void SetItemId(ZongZiFish& fish) override;
    void AddItemId() override;
    void BrokenTip() override;

    // The character for a draw r in [0, totalWeight): the first whose running weight reaches r; 0 when none.
    int Pick(int r) const;

    void Awake() override;

private:
    void Tip(const std::string& text);
};

}  // namespace kelpline
