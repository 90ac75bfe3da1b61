#include "src/view/Aquarium/CardEgg.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIImage.h"
#include "src/common/Common.h"
#include "src/csv/IAquariumFishConfig.h"
#include "src/data/GameData.h"
#include "src/game/AquariumItem.h"
#include "src/game/AquariumLogic.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Aquarium/AquariumView.h"

namespace kelpline {

using namespace kl;

CardEgg* CardEgg::Create(Transform* parent, AquariumView* owner) {
    GameObject* root = CreateStretched("CardEgg", parent);
    auto* card = root->AddComponent<CardEgg>();
    card->owner = owner;
    Transform* b =
        AquariumUI::CardFrame(*card, &root->transform(), "Content", {1000, 640}, [owner] { owner->ClickCloseCard(); });
    GameObject* eggBox = AquariumUI::Box("Egg", b, {0, 1}, {0.5f, 0.5f}, {200, -230}, {280, 280});
    card->egg = AddImage(eggBox, Sprite("Image/prop/egg_0"));
    card->egg->preserveAspect = true;
    card->egg->raycastTarget = false;
    card->txtName = AquariumUI::Label(b, "", {0, 1}, {640, -110}, {600, 90}, 56);
    card->txtTime = AquariumUI::Label(b, "", {0, 1}, {640, -210}, {560, 80}, 56);
    GameObject* track = AquariumUI::Box("Slider", b, {0, 1}, {0.5f, 0.5f}, {640, -300}, {540, 56});
    UIImage* groove = AddImage(track, Sprite("ui/gauge_track"));
    groove->type = UIImage::Type::Sliced;
    for (float& e : groove->border) e = 26;
    groove->raycastTarget = false;
    GameObject* fillBox = CreateStretched("Fill", &track->transform(), {8, 8}, {-8, -8});
    card->slider = AddImage(fillBox, Sprite(), Color::Hex(0x5BE37D));
    card->slider->type = UIImage::Type::Filled;
    card->slider->fillMethod = UIImage::FillMethod::Horizontal;
    card->slider->fillAmount = 0;
    card->slider->raycastTarget = false;
    card->sliderObj = track;
    Button* normal = AquariumUI::Button("BtnNormal", b, {0.5f, 0}, {-235, 110}, {430, 150}, "green",
                                        AquariumUI::LocalKey{"hatch", "Hatch"}, [card] { card->ClickHatchNormal(); });
    Button* higher = AquariumUI::Button(
        "BtnHigher", b, {0.5f, 0}, {235, 110}, {430, 150}, "orange", AquariumUI::LocalKey{"hatchnow", "Hatch now"},
        [card] { card->ClickHatchHighter(); }, "ui/icons/ads");
    Button* skip = AquariumUI::Button(
        "BtnRemoveTime", b, {0.5f, 0}, {0, 110}, {520, 150}, "orange",
        AquariumUI::LocalKey{"skipwait", "Skip the wait"}, [card] { card->ClickRemoveTime(); }, "ui/icons/ads");
    card->btnNormal = normal->gameObject();
    card->btnHigher = higher->gameObject();
    card->btnRemoveTime = skip->gameObject();
    card->defaultButton = normal;
    return card;
}

void CardEgg::InitCard(AquariumItem* item) {
    cardItem = kl::Handle<AquariumItem>(item);
    RefreshUI();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ShopOpen");
}

void CardEgg::RefreshUI() {
    AquariumItem* item = cardItem.Get();
    AquariumLogic::EggItem* e = item && item->eggItem ? item->eggItem.get() : nullptr;
    if (!e || !e->eggCfg) return;
    const EggValue& value = *e->eggCfg;
    if (egg) egg->sprite = Sprite(Format("Image/prop/egg_{0}", value.id));
    bool waiting = value.time.empty() || !e->fishCfg;
    if (waiting) {
        txtName->SetText(TextOf(Format("egg_{0}", value.id)));
    } else {
        txtName->SetText(TextOf("inincubation", "Hatching") + "...");
    }
    txtTime->gameObject()->SetActive(!waiting);
    sliderObj->SetActive(!waiting);
    btnNormal->SetActive(waiting);
    btnHigher->SetActive(waiting);
    btnRemoveTime->SetActive(!waiting && item->timeCount > 0);
    defaultButton = waiting ? btnNormal->GetComponent<Button>() : nullptr;
    Update();
}

void CardEgg::Update() {
    AquariumItem* item = cardItem.Get();
    if (!content || !content->activeSelf() || !item || !item->eggItem || !item->eggItem->fishCfg ||
        item->timeCount <= 0)
        return;
    txtTime->SetText(Common::Single().FormatTime(item->timeCount));
    int total = std::max(1, item->eggItem->fishCfg->time);
    slider->fillAmount = std::clamp(1.0f - static_cast<float>(item->timeCount) / static_cast<float>(total), 0.0f, 1.0f);
}

void CardEgg::ClickHatchNormal() {
    AquariumItem* item = cardItem.Get();
    if (!item || !item->eggItem || !item->eggItem->eggCfg) return;
    AquariumLogic::EggItem& e = *item->eggItem;
    if (!e.eggCfg->time.empty() && e.fishCfg) return;  // incubating already
    int kind = e.eggCfg->id;
    int fishId = AquariumLogic::GetFishId(kind, false);
    const IAquariumFishConfig* cfg = fishId > 0 ? ConfigInit::Instance().GetAquariumFish(fishId) : nullptr;
    if (!cfg) {
        Log::Error(Format("没有找到鱼的ID，蛋蛋ID:{0}", kind));
        return;
    }
    e.eggCfg->time = GameConfig::TimeToString(WallClock::Current().Now());
    e.eggCfg->fishId = fishId;
    e.fishCfg = cfg;
    item->StartEggTimer(cfg->time);
    GameData::single().SaveUnion();
    RefreshUI();
}

void CardEgg::ClickHatchHighter() {
    Handle<AquariumItem> item = cardItem;
    if (!item.Get()) return;
    Handle<CardEgg> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [item, self] {
            AquariumItem* egg = item.Get();
            if (!egg || !egg->eggItem || !egg->eggItem->eggCfg) return;
            AquariumLogic::EggItem& e = *egg->eggItem;
            if (!e.fishCfg) {
                int kind = e.eggCfg->id;
                int fishId = AquariumLogic::GetFishId(kind, true);
                e.fishCfg = fishId > 0 ? ConfigInit::Instance().GetAquariumFish(fishId) : nullptr;
                if (!e.fishCfg) {
                    Log::Error(Format("没有找到鱼的ID，蛋蛋ID:{0}", kind));
                    return;
                }
                e.eggCfg->fishId = fishId;
            }
            if (CardEgg* card = self.Get(); card && card->owner) card->owner->ClickCloseCard();
            if (AquariumLogic* logic = AquariumLogic::Instance()) logic->HatchFinish(*egg);
        },
        nullptr);
}

void CardEgg::ClickRemoveTime() {
    Handle<AquariumItem> item = cardItem;
    if (!item.Get()) return;
    Handle<CardEgg> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [item, self] {
            if (CardEgg* card = self.Get(); card && card->btnRemoveTime) card->btnRemoveTime->SetActive(false);
            if (AquariumItem* egg = item.Get()) egg->timeCount = 0;
        },
        nullptr);
}

}  // namespace kelpline
