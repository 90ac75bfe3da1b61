#pragma once
// What the equipment shop shows and does: the current tab and the gear record of that kind's current level, and
// the one-level upgrade of the current sea area's gear.
//
// Paying: the coin price, diamonds covering a coin shortfall (all the coins and exactly the rest in diamonds), or,
// when coins and diamonds together fall short, a rewarded advertisement that upgrades for nothing. An upgrade is
// saved at once: the area record (level and coins) first, then the account record when diamonds were spent, so a
// kill between the two writes never costs the player a spent diamond without its level. A failed or cancelled
// advertisement changes nothing. A level without a table record (a gap in the table) is shown as unavailable and
// cannot be upgraded, nor upgraded into.
//
// A plain object owned by the ShopController; main thread only.
#include <memory>

#include "engine/core/Signal.h"
#include "src/game/GameConfig.h"

namespace kelpline {

class IShopViewData;

class ShopModel {
public:
    using ShopItemType = GameConfig::ShopItemType;
    static constexpr int kKinds = 6;

    enum class UpgradeResult {
        Paid,       // paid in coins, or coins and diamonds; the level rose and was saved
        AdStarted,  // the advertisement is up; the level rises when it completes
        Refused,    // top level, locked tab, missing record, or an advertisement already up: nothing changed
    };

    ShopModel();
    ~ShopModel();
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;

    ShopItemType CurrentTab = ShopItemType::Knife;
    // The record of the current level of CurrentTab, or nullptr when the table has none (a gap). Points into the
    // loaded tables; refreshed by RefreshData.
    const IShopViewData* shopViewData = nullptr;
    // Raised by RefreshData, also when the record is missing (the panel then shows the level as unavailable).
    kl::Signal<> OnDataChanged;

    void RefreshData();
    void SwitchTab(ShopItemType kind);
    UpgradeResult Upgrade();
    // Raises the current kind's level by one unless it is at its table's top; the knife also becomes the selected
    // scraper. Saves nothing. False when nothing rose.
    bool UpgradeItem();

    // The saved level of a kind in the current sea area, and the top level of its table.
    static int LevelOf(ShopItemType kind);
    static int MaxLevelOf(ShopItemType kind);
    // The record of a level of a kind (clamped to the table like the fishing trip's lookups), or nullptr.
    static const IShopViewData* Record(ShopItemType kind, int level);
    // The depth (m) the area's best depth must reach before the kind can be upgraded: the light's and the
    // sinker's from the area settings, 0 for the others.
    static int UnlockDepth(ShopItemType kind);
    static bool IsLocked(ShopItemType kind);
    // "Knife", "Rod", ...: the kind's name in the error tip.
    static const char* KindName(ShopItemType kind);

    bool adPending() const { return adPending_; }
    // Forgets an advertisement that never reported back (the shop opens afresh); its late completion grants
    // nothing.
    void CancelPendingAd();

private:
    static void RaiseLevel(ShopItemType kind, int level);
    void Upgraded();
    bool adPending_ = false;
    // Lets an advertisement that completes after the shop is gone find nothing to upgrade.
    std::shared_ptr<ShopModel*> self_;
};

}  // namespace kelpline
