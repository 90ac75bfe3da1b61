/*
 * Draws a weighted random card for a fish and reports what became of it. SetItemId makes the draw
 * and stores the id, which AddItemId or BrokenTip later reads, so it has to run first. An id of -1
 * means no card, and both then stay silent.
 */
#include "src/view/Activity/DuanWu/ActivityDuanWuScrape.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/activity/DuanWu/ZongZiFish.h"
#include "src/data/GameData.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Scrape/ScrapeView.h"

namespace kelpline {

using namespace kl;

ActivityDuanWuScrape* ActivityDuanWuScrape::Attach(ScrapeView& view) {
    auto* overlay = view.gameObject()->AddComponent<ActivityDuanWuScrape>();
    view.activityDuanWuScrape = overlay;
    return overlay;
}

std::vector<ActivityDuanWuScrape::ActivityCollectionItem> ActivityDuanWuScrape::DefaultItems() {
    return {{0, 25}, {1, 25}, {2, 25}, {3, 25}};
}

void ActivityDuanWuScrape::Awake() {
    // Summed once here; weights changed later leave totalWeight out of step with the list.
    totalWeight = 0;
    for (const ActivityCollectionItem& item : activityCollectionItems) totalWeight += item.weight;
}

int ActivityDuanWuScrape::Pick(int r) const {
    int sum = 0;
    for (const ActivityCollectionItem& item : activityCollectionItems) {
        sum += item.weight;
        // Running totals pick the item: with four weights of 25, r = 60 passes 25 and 50 and stops
        // at 75, giving id 2.
        if (sum >= r) return item.id;
    }
    return 0;
}

void ActivityDuanWuScrape::SetItemId(ZongZiFish& fish) {
    const int r = Random::Stream("festival").Range(0, totalWeight);
    Log::Info(Format("randomWeight:{0} totalWeight:{1}", r, totalWeight));
    collectionItemId = Pick(r);
    Log::Info(Format("活动鱼:{0}", collectionItemId));
    fish.SetCollectionItem(collectionItemId);
}

void ActivityDuanWuScrape::Tip(const std::string& text) {
    // A showTip callback replaces the tip overlay; with neither present the text is dropped.
    if (showTip)
        showTip(text);
    else if (Tips::single)
        Tips::single->ShowActivityTip(text, 0);
}

void ActivityDuanWuScrape::AddItemId() {
    if (collectionItemId == -1) return;
    const std::string name = TextOf(Format("zika_{0}", collectionItemId));
    // This call both records the card and tells whether it was new, so it must run once per catch.
    if (GameData::single().AddZiKa(collectionItemId))
        Tip(Format(TextOf("zikaunlock", "Card unlocked: {0}"), name));
    else
        Tip(Format(TextOf("zikaalready", "Card {0} is already collected"), name));
}

void ActivityDuanWuScrape::BrokenTip() {
    if (collectionItemId == -1) return;
    Tip(TextOf("zikabroken", "The skin tore: this card is lost"));
}

}  // namespace kelpline
