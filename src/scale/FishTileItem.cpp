/*
 * Runs one scrapeable tile from sleep to its end. Start finds the parents and the host, and Wake
 * takes the durability and arms the trigger. A knife contact then passes a chain of checks in
 * OnTriggerEnter2D and either tears the tile through Break or wears it down through ApplyDamage,
 * which calls Despawn at zero. Tint hides whether the colour belongs to a tilemap cell or to a
 * spike's own sprite.
 */
#include "src/scale/FishTileItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/modules/localization/TextOf.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/KnifeMove.h"
#include "src/scale/ScrapeHost.h"
#include "src/scale/ScrapeItem.h"
#include "src/scale/ScrapeWord.h"
#include "src/scale/Thorns.h"

namespace kelpline {

using namespace kl;

void FishTileItem::Start() {
    delayDo = Time::time() + kStartDelay;
    scrapeItem = gameObject()->GetComponentInParent<ScrapeItem>();
    if (fishType == FishType::Urchin) {
        thorns = gameObject()->GetComponentInParent<Thorns>();
    } else {
        fishScalesTilemap = gameObject()->GetComponentInParent<FishScalesTilemap>();
    }
    if (ScrapeWord* world = ScrapeWord::Of(*gameObject())) host_ = world->host;
    if (!myCollider) myCollider = GetComponent<Collider2D>();
    // Off until Wake arms it, so a knife already resting on the tile causes no contact yet.
    if (myCollider) myCollider->SetEnabled(false);
    StartCoroutine(Wake());
}

Routine FishTileItem::Wake() {
    co_await WaitSeconds(kWakeSeconds);
    std::optional<int> d = host_ ? host_->TileDurability() : std::nullopt;
    // Without a host or a durability, awake_ stays false and the collider stays off for good.
    if (!d) co_return;  // nothing to scrape: the tile stays asleep
    durability = *d;
    awake_ = true;
    co_await WaitSeconds(kWakeSeconds);
    // The trigger is on about 0.4 s after Start, but delayDo still rejects contacts until 0.6 s.
    if (myCollider) myCollider->SetEnabled(true);
}

void FishTileItem::Tint(Color shade) {
    if (fishType == FishType::Urchin) {
        if (spriteRenderer) spriteRenderer->color = {shade.r, shade.g, shade.b, spriteRenderer->color.a};
    } else if (fishScalesTilemap) {
        fishScalesTilemap->ShadeCell(transform().position(), shade);
    }
}

void FishTileItem::OnTriggerEnter2D(Collider2D& other) {
    if (!awake_ || Time::time() < delayDo || other.gameObject()->tag != "Knife" || !host_) return;
    const Vec3 centre = transform().position();
    // Compares the knife's nearest point with the tile's centre; an equal x still passes.
    if (other.ClosestPoint({centre.x, centre.y}).x > centre.x) return;  // the knife came from the right
    // Barnacles can be scraped even while the host is waiting.
    if (fishType != FishType::Barnacle && host_->IsWaiting()) return;
    KnifeMove* knife = host_->Knife();
    if (!knife || !knife->IsMovingLeftToRight()) return;

    // The grey shade is applied before the speed check, so a knife at rest also marks the tile it
    // touches until it leaves.
    if (!isBroken) Tint(FishScalesTilemap::kGrey);
    if (knife->mouseSpeed <= 0) return;
    const int d = knife->config.damage;
    // With durability 3 and damage 1, a fast pass risks a tear; with durability 1 and damage 2 it
    // cannot tear and pops the tile instead. Equal values still risk a tear. The random value is
    // drawn only after the other conditions hold.
    if (durability >= d && !isBroken && knife->mouseSpeed > static_cast<float>(knife->config.speed) &&
        Random::Stream("scrape").Value() <= breakScaleChance)
        Break();
    // Break sets isBroken, so a tile torn just above also stops here and takes no damage.
    if (isBroken) {
        host_->SetActioned();
        return;
    }
    ApplyDamage(d);
}

void FishTileItem::OnTriggerExit2D(Collider2D& other) {
    // A torn tile skips the reset, which would otherwise paint over its red or broken look.
    if (isBroken || other.gameObject()->tag != "Knife") return;
    Tint(Color::White());
}

void FishTileItem::Break() {
    isBroken = true;
    if (scrapeItem) scrapeItem->PlaySoundCrack();
    // Barnacles return early, so a torn one brings no BrokenTip or RefreshUI; the caller still
    // marks the action.
    if (fishType == FishType::Barnacle) {
        if (fishScalesTilemap) fishScalesTilemap->SetBroken(transform().position(), 1);
        if (myCollider) kl::Destroy(myCollider);
        myCollider = nullptr;
        if (scrapeItem) scrapeItem->ShowTip(TextOf("forcecustomer"));
        return;
    }
    // host_ needs no check here because OnTriggerEnter2D, the only caller, has already rejected
    // null.
    host_->BrokenTip();
    host_->SetActioned();
    host_->RefreshUI();
    if (fishType == FishType::Scale) {
        if (myCollider) kl::Destroy(myCollider);
        myCollider = nullptr;
        if (fishScalesTilemap) fishScalesTilemap->SetBroken(transform().position(), 0);
    } else if (spriteRenderer) {
        spriteRenderer->color = Color::Red();
    }
    if (scrapeItem) scrapeItem->ShowTip(TextOf("forcevalue"));
}

void FishTileItem::ApplyDamage(int d) {
    // Stops a popped tile from being counted twice, and makes damage before waking do nothing, as
    // durability is still 0.
    if (durability <= 0) return;
    // The result may drop below zero: durability 5 with damage 2 goes 3, 1, -1 and pops on the
    // third pass.
    durability -= d;
    if (durability <= 0) {
        if (scrapeItem) scrapeItem->PlaySoundScrape();
        Despawn();
        return;
    }
    if (scrapeItem) {
        scrapeItem->ShowTip(TextOf(Random::Stream("scrape").Chance(0.5f) ? "doitagain" : "upgradescraper"));
        scrapeItem->PlaySoundNeedUpgrade();
    }
}

void FishTileItem::Despawn() {
    if (host_) host_->IncrementTotalValue();
    if (fishType == FishType::Urchin) {
        // The falling spike stays in the scene for a while, so its trigger is switched off to keep
        // the knife from touching it again.
        if (myCollider) myCollider->SetEnabled(false);
        auto* body = gameObject()->AddComponent<Rigidbody2D>();
        body->SetGravityScale(1);
        if (spriteRenderer) spriteRenderer->color.a = kFallenAlpha;
        kl::Destroy(gameObject(), kFallSeconds);
        return;
    }
    const Vec3 at = transform().position();
    if (fishScalesTilemap) {
        fishScalesTilemap->HideTitle(at);
        fishScalesTilemap->DoBreakEffect(at);
    }
    // Scales and barnacles are only deactivated, so their handles in tileObjects can still
    // resolve.
    gameObject()->SetActive(false);
}

}  // namespace kelpline
