#pragma once
// The festival parts of the scraping screen, which the festival screens fill in: the Dragon Boat overlay hides a
// character in activity fish and pays it out on a perfect scrape; the Dragon Gate overlay pays dragon scales in
// the dragon sea. The screen runs without either.
namespace kelpline {

class IFishConfig;
class ScrapeItem;
class ZongZiFish;

class DuanWuScrapeOverlay {
public:
    virtual ~DuanWuScrapeOverlay() = default;
    virtual void SetItemId(ZongZiFish& fish) = 0;  // a festival fish's model started: choose its character
    virtual void BrokenTip() = 0;                  // a tile of an activity fish tore
    virtual void AddItemId() = 0;                  // an activity fish was scraped perfectly: unlock its character
};

class LongLinScrapeOverlay {
public:
    virtual ~LongLinScrapeOverlay() = default;
    virtual void Refresh() = 0;                                         // the screen opened
    virtual void Clear() = 0;                                           // another fish is coming
    virtual void Init(ScrapeItem& model, const IFishConfig& fish) = 0;  // its model is in
    virtual void GetLin() = 0;                                          // a perfect scrape
    virtual void Close() = 0;                                           // the screen closed
};

}  // namespace kelpline
