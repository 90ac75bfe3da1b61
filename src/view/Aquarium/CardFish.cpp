/*
 * Builds the card for one fish, fills it from that fish and carries out its sale. Create lays out
 * the controls once with empty texts. InitCard then binds a fish through a handle, and RefreshUI
 * copies its figures into those controls. ClickSale pays and removes the fish, then leaves the
 * closing to the owning AquariumView, as the frame's close action does.
 */
#include "src/view/Aquarium/CardFish.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/data/FishData.h"
#include "src/data/GameData.h"
#include "src/game/AquariumItem.h"
#include "src/game/AquariumLogic.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Aquarium/AquariumView.h"

namespace kelpline {

using namespace kl;

CardFish* CardFish::Create(Transform* parent, AquariumView* owner) {
    GameObject* root = CreateStretched("CardFish", parent);
    auto* card = root->AddComponent<CardFish>();
    card->owner = owner;
    Transform* b =
        AquariumUI::CardFrame(*card, &root->transform(), "Content", {1000, 640}, [owner] { owner->ClickCloseCard(); });
    card->icon = &AquariumUI::Box("Icon", b, {0, 1}, {0.5f, 0.5f}, {240, -250}, {380, 300})->transform();
    card->txtName = AquariumUI::Label(b, "", {0, 1}, {680, -120}, {540, 90}, 58);
    card->txtGen = AquariumUI::Label(b, "", {0, 1}, {680, -230}, {540, 80}, 48);
    GameObject* price = AquariumUI::Box("Price", b, {0, 1}, {0.5f, 0.5f}, {680, -330}, {300, 80});
    card->txtPrice = AquariumUI::Diamonds(&price->transform(), {0.5f, 0.5f}, {0, 0}, 300, 52);
    Button* sell = AquariumUI::Button("BtnSale", b, {0.5f, 0}, {0, 110}, {480, 150}, "yellow",
                                      AquariumUI::LocalKey{"sell", "Sell"}, [card] { card->ClickSale(); });
    (void)sell;
    return card;
}

void CardFish::InitCard(AquariumItem* item) {
    cardItem = kl::Handle<AquariumItem>(item);
    RefreshUI();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ShopOpen");
}

void CardFish::RefreshUI() {
    AquariumItem* item = cardItem.Get();
    // With the fish gone or without data, the card keeps whatever it showed before.
    if (!item || !item->fishItem || !item->fishItem->fishData) return;
    const AquariumLogic::FishItem& f = *item->fishItem;
    oldObj = AquariumUI::ShowModel(icon, f.fishData->id);
    // Name and price come from the config entry; without one they keep their former texts, while
    // the model and the income need only fishData.
    if (f.fishCfg) {
        txtName->SetText(AquariumUI::FishName(*f.fishCfg));
        txtPrice->SetText(Format("{0}", f.fishCfg->price));
    }
    txtGen->SetText(TextOf("revenue", "Income") + ": " + AquariumUI::PerMinute(f.fishData->value));
}

void CardFish::ClickSale() {
    AquariumItem* item = cardItem.Get();
    // Everything the sale needs is checked before any payment, so a missing fish, config or logic
    // ends the click with nothing paid and the card still open.
    if (!item || !item->fishItem || !item->fishItem->fishCfg) return;
    AquariumLogic* logic = AquariumLogic::Instance();
    if (!logic) return;
    GameData::single().AddDiamond(item->fishItem->fishCfg->price);
    logic->DeleteFish(*item);  // saves the diamonds with the fish gone
    // Dropping the handle makes a second press stop at the first check, so one fish is paid for
    // once.
    cardItem = {};
    AquariumUI::Tip(TextOf("salecompleted", "Sold!"));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Coin");
    if (owner) owner->ClickCloseCard();
}

}  // namespace kelpline
