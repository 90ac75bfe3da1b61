/*
 * Plays the hatching of one fish at a time and then lets the player keep or sell it. Show puts a
 * fish in the queue, and CheckShow takes the next one, starts the shell animation and schedules
 * two delayed steps: one reveals the result, the other hides the shell. ClickGet and ClickSale end
 * the current result and call CheckShow again, which either starts the next fish or closes the
 * card. The flag showing_ marks a result in progress, and serial_ ties the delayed steps to the
 * result that scheduled them.
 */
#include "src/view/Aquarium/CardHatch.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/data/FishData.h"
#include "src/data/GameData.h"
#include "src/game/AquariumItem.h"
#include "src/game/AquariumLogic.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Aquarium/AquariumView.h"

namespace kelpline {

using namespace kl;

CardHatch* CardHatch::Create(Transform* parent, AquariumView* owner) {
    GameObject* root = CreateStretched("CardHatch", parent);
    auto* card = root->AddComponent<CardHatch>();
    card->owner = owner;
    // Closing the card keeps the fish, like Keep.
    Transform* b =
        AquariumUI::CardFrame(*card, &root->transform(), "Content", {1000, 700}, [card] { card->ClickGet(); });
    AquariumUI::Label(b, AquariumUI::LocalKey{"hatchresult", "It hatched!"}, {0.5f, 1}, {0, -80}, {700, 100}, 68);

    // The cracking egg: the shell shakes, its top half lifts away and a burst of light shows the fish.
    GameObject* animBox = AquariumUI::Box("Anim", b, {0.5f, 1}, {0.5f, 0.5f}, {0, -330}, {320, 320});
    card->anim = animBox;
    AquariumUI::Icon(&animBox->transform(), "sprites/aquarium/burst", {0.5f, 0.5f}, {0, 0}, 420);
    card->egg = AquariumUI::Icon(&animBox->transform(), "sprites/aquarium/shell_bottom_0", {0.5f, 0.5f}, {0, 0}, 300);
    card->shellTop = AquariumUI::Icon(&animBox->transform(), "sprites/aquarium/shell_top_0", {0.5f, 0.5f}, {0, 0}, 300);

    card->result = CreateStretched("Result", b);
    Transform* r = &card->result->transform();
    card->icon = &AquariumUI::Box("Icon", r, {0, 1}, {0.5f, 0.5f}, {250, -330}, {380, 300})->transform();
    card->txtName = AquariumUI::Label(r, "", {0, 1}, {690, -230}, {540, 90}, 58);
    card->txtGen = AquariumUI::Label(r, "", {0, 1}, {690, -330}, {540, 80}, 48);
    GameObject* price = AquariumUI::Box("Price", r, {0, 1}, {0.5f, 0.5f}, {690, -420}, {300, 80});
    card->txtPrice = AquariumUI::Diamonds(&price->transform(), {0.5f, 0.5f}, {0, 0}, 300, 52);
    Button* keep = AquariumUI::Button("BtnGet", r, {0.5f, 0}, {-235, 100}, {430, 150}, "green",
                                      AquariumUI::LocalKey{"keep", "Keep"}, [card] { card->ClickGet(); });
    AquariumUI::Button("BtnSale", r, {0.5f, 0}, {235, 100}, {430, 150}, "yellow", AquariumUI::LocalKey{"sell", "Sell"},
                       [card] { card->ClickSale(); });
    card->defaultButton = keep;
    // Hidden until the reveal step; ClickGet and ClickSale read this active state as the sign that
    // the result may be dismissed.
    card->result->SetActive(false);
    return card;
}

// A null item adds nothing, but CheckShow still runs, so with nothing queued or showing the card
// closes.
void CardHatch::Show(AquariumItem* item) {
    if (item) items.emplace_back(item);
    CheckShow();
}

void CardHatch::CheckShow() {
    // A fish that hatches during a result stays in the queue; the click that ends the result calls
    // this again.
    if (showing_) return;
    while (!items.empty() && !items.front().Get()) items.pop_front();  // sold or gone meanwhile
    if (items.empty()) {
        // The owner does the closing when there is one; without it the card hides itself.
        if (owner)
            owner->ClickCloseCard();
        else if (content && content->activeSelf())
            HideWithoutAnim();
        return;
    }
    nowItem = items.front();
    items.pop_front();
    showing_ = true;
    AquariumItem* fish = nowItem.Get();
    result->SetActive(false);
    anim->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("eggout");
    // The previous result's model goes before the new egg starts; oldObj is filled again by the
    // reveal step.
    if (oldObj) Destroy(oldObj);
    oldObj = nullptr;
    // The egg kind picks both halves of the shell: kind 2 loads shell_bottom_2 and shell_top_2.
    // Kind 0 is used if the fish is gone.
    int kind = fish ? fish->fromEgg : 0;
    egg->sprite = Sprite(Format("sprites/aquarium/shell_bottom_{0}", kind));
    shellTop->sprite = Sprite(Format("sprites/aquarium/shell_top_{0}", kind));
    // The "egg" animation: a shake, then the top of the shell flies off.
    Transform& shell = anim->transform();
    Transform& top = shellTop->transform();
    shell.SetLocalScale({1, 1, 1});
    top.SetLocalPosition({0, 0, 0});
    // Tweens left from the previous result are stopped, or they would go on moving the shell parts
    // along with the new ones.
    Tweens::KillTweensOf(anim);
    Tweens::KillTweensOf(shellTop->gameObject());
    Tweens::ShakeRotation(shell, 0.6f, 14, 14).SetRealTime();
    // The wait matches the shake, so the top lifts off at 0.6 s and lands at 1.0 s, just when
    // kResultSeconds reveals the fish. The shell then stays for another 0.2 s, until kAnimSeconds.
    Tweens::Sequence()
        .AppendInterval(0.6f)
        .Append(Tweens::LocalMove(top, {40, 160, 0}, 0.4f).SetEase(Ease::OutQuad))
        .SetTarget(shellTop->gameObject())
        .SetRealTime();
    // Each result gets its own number, which the delayed steps compare before acting. Example:
    // Keep pressed at 1.1 s starts the next egg at once; without the check, the first result's
    // step at 1.2 s would hide the new shell 0.1 s into its animation.
    const int serial = ++serial_;
    Handle<CardHatch> self(this);
    Tweens::DelayedCall(
        kResultSeconds,
        [self, serial] {
            CardHatch* c = self.Get();
            if (!c || c->serial_ != serial) return;
            AquariumItem* f = c->nowItem.Get();
            // The result is activated before the fish is checked: if the fish has gone meanwhile,
            // the buttons must still appear, because ClickGet refuses to dismiss a hidden result
            // and the queue would stop.
            c->result->SetActive(true);
            if (!f || !f->fishItem || !f->fishItem->fishData) return;
            const AquariumLogic::FishItem& data = *f->fishItem;
            c->oldObj = AquariumUI::ShowModel(c->icon, data.fishData->id);
            if (data.fishCfg) {
                c->txtName->SetText(AquariumUI::FishName(*data.fishCfg));
                c->txtPrice->SetText(Format("{0}", data.fishCfg->price));
            }
            c->txtGen->SetText(AquariumUI::PerMinute(data.fishData->value));
        },
        true)
        .SetTarget(this);
    Tweens::DelayedCall(
        kAnimSeconds,
        [self, serial] {
            if (CardHatch* c = self.Get(); c && c->serial_ == serial) c->anim->SetActive(false);
        },
        true)
        .SetTarget(this);
}

// Keeping needs no change to the fish itself; the card only forgets it and moves on. When no
// result is showing, the click passes the check and CheckShow closes the card or starts a queued
// fish.
void CardHatch::ClickGet() {
    if (showing_ && (!result || !result->activeSelf())) return;  // the result is not out yet
    showing_ = false;
    nowItem = {};
    CheckShow();
}

void CardHatch::ClickSale() {
    if (!showing_ || !result || !result->activeSelf()) return;
    AquariumItem* fish = nowItem.Get();
    AquariumLogic* logic = AquariumLogic::Instance();
    // If the fish, its config or the logic is missing, nothing is paid or removed, but the card
    // still moves on to the next result.
    if (fish && logic && fish->fishItem && fish->fishItem->fishCfg) {
        // The price is read through the fish, so the payment comes before DeleteFish.
        GameData::single().AddDiamond(fish->fishItem->fishCfg->price);
        logic->DeleteFish(*fish);  // saves the diamonds with the fish gone
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Coin");
    }
    showing_ = false;
    nowItem = {};
    CheckShow();
}

}  // namespace kelpline
