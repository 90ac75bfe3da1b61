#include "src/view/Aquarium/CardAddTime.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/GameConfig.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Aquarium/AquariumView.h"

namespace kelpline {

using namespace kl;

CardAddTime* CardAddTime::Create(Transform* parent, AquariumView* owner) {
    GameObject* root = CreateStretched("CardAddTime", parent);
    auto* card = root->AddComponent<CardAddTime>();
    card->owner = owner;
    Transform* b =
        AquariumUI::CardFrame(*card, &root->transform(), "Content", {1000, 560}, [owner] { owner->ClickCloseCard(); });
    AquariumUI::Label(b, AquariumUI::LocalKey{"maximumprofittime", "Longest earning time"}, {0.5f, 1}, {0, -90},
                      {760, 90}, 56);
    AquariumUI::Icon(b, "sprites/aquarium/clock", {0.5f, 1}, {-330, -230}, 130);
    card->txtTime = AquariumUI::Label(b, "", {0.5f, 1}, {70, -230}, {640, 100}, 60);
    card->btnAdd =
        AquariumUI::Button(
            "BtnAdd", b, {0.5f, 0}, {0, 100}, {520, 150}, "orange",
            Format("+{0}", card->addminute) + TextOf("minutes", "min"), [card] { card->ClickAdd(); }, "ui/icons/ads")
            ->gameObject();
    card->defaultButton = card->btnAdd->GetComponent<Button>();
    return card;
}

void CardAddTime::Show() {
    RefreshUI();
    if (owner)
        owner->PopCard(*this);
    else
        ShowWithoutAnim();
}

void CardAddTime::RefreshUI() {
    int now = GameData::single().MaxGenTime();
    std::string minutes = TextOf("minutes", "min");
    if (now >= GameConfig::maxTimeAdd) {
        txtTime->SetText(TextOf("upperlimit", "Upper limit"));
        btnAdd->SetActive(false);
    } else {
        txtTime->SetText(Format("{0}{1} >> {2}{3}", now, minutes, now + addminute, minutes));
        btnAdd->SetActive(true);
        if (Transform* label = btnAdd->transform().Find("Label"))
            if (auto* t = label->gameObject()->GetComponent<Text>()) t->SetText(Format("+{0}", addminute) + minutes);
    }
}

void CardAddTime::ClickAdd() {
    if (GameData::single().MaxGenTime() >= GameConfig::maxTimeAdd) return;
    Handle<CardAddTime> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [self] {
            GameData& data = GameData::single();
            if (data.MaxGenTime() >= GameConfig::maxTimeAdd) return;
            CardAddTime* card = self.Get();
            data.SetMaxGenTime(std::min(GameConfig::maxTimeAdd, data.MaxGenTime() + (card ? card->addminute : 30)));
            data.SaveUnion();
            if (AquariumView* view = AquariumView::Instance()) view->RefreshUI();
            if (card) card->RefreshUI();
        },
        nullptr);
}

}  // namespace kelpline
