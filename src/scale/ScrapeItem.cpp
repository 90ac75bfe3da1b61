/*
 * Limits how often a scrape model shows tips and plays sounds, and slides the model in and out.
 * Each limit is a countdown that Update lowers and a successful request sets again. They start
 * above zero, so a request right after creation is refused.
 */
#include "src/scale/ScrapeItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "src/scale/FishScalesTilemap.h"
#include "src/scale/ScrapeWord.h"

namespace kelpline {

using namespace kl;

void ScrapeItem::Awake() {
    trans = &transform();
    // The builders in ScrapeModels set this field themselves; the search by name covers a model
    // that did not.
    if (!scale) scale = trans->Find("scale");
}

void ScrapeItem::Start() {
    if (!scale) return;
    scale->SetLocalScale({fitScale.x, fitScale.y, 1});
    scale->SetLocalPosition({offsetX, offsetY, 0});
}

void ScrapeItem::Update() {
    const float dt = Time::deltaTime();
    for (float* d : {&tipDelay, &soundDelay1, &soundDelay2, &soundDelay3})
        if (*d > 0) *d -= dt;
}

bool ScrapeItem::ShowTip(const std::string& text) {
    if (tipDelay > 0) return false;
    tipDelay = kTipSeconds;
    ScrapeWord::ShowTipFor(*gameObject(), text);
    return true;
}

void ScrapeItem::PlaySoundScrape() {
    if (soundDelay1 > 0) return;
    soundDelay1 = 0.01f;
    ScrapeWord::PlaySoundFor(*gameObject(), "PopOff");
}

void ScrapeItem::PlaySoundCrack() {
    if (soundDelay2 > 0) return;
    soundDelay2 = 0.2f;
    ScrapeWord::PlaySoundFor(*gameObject(), "Crack");
}

void ScrapeItem::PlaySoundNeedUpgrade() {
    if (soundDelay3 > 0) return;
    soundDelay3 = 0.5f;
    ScrapeWord::PlaySoundFor(*gameObject(), "scrape_1");
}

void ScrapeItem::MoveIn() {
    trans->SetLocalPosition(kMoveInFrom);
    Tweens::LocalMoveY(*trans, 0, kMoveSeconds).SetEase(Ease::Linear).SetDelay(kMoveInDelay);
}

void ScrapeItem::MoveOut(bool scraped) {
    // A second call does nothing, so RemoveChild and the exit tweens run once.
    if (movingOut_) return;
    movingOut_ = true;
    if (fishScalesTilemap) fishScalesTilemap->RemoveChild();
    // A MoveIn still waiting or running would otherwise keep pulling y towards 0 during the exit.
    Tweens::KillTweensOf(*trans);
    // The callback runs later, when the object may already be gone, so it holds a handle and
    // checks it instead of keeping a raw pointer.
    Handle<GameObject> self(gameObject());
    auto done = [self] {
        if (GameObject* go = self.Get()) kl::Destroy(go);
    };
    if (scraped) {
        Tweens::LocalMove(*trans, kScrapedTo, kMoveSeconds).SetEase(Ease::Linear).OnComplete(done);
        Tweens::Scale(*trans, kScrapedScale, kMoveSeconds).SetEase(Ease::Linear);
    } else {
        Tweens::LocalMove(*trans, kUntouchedTo, kMoveSeconds).SetEase(Ease::Linear).OnComplete(done);
    }
}

void ScrapeItem::OnDestroy() { scrapeClip.reset(); }

}  // namespace kelpline
