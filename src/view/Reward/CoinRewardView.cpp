#include "src/view/Reward/CoinRewardView.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Result/IncomeBonus.h"

namespace kelpline {

using namespace kl;

namespace {
// One choice: a glass card with the coin amount, the dragon-scale amount under it and a button. Children are
// placed by their top edge (from the card's top) or their bottom edge (the button).
void Choice(CoinRewardView* view, Transform* p, float x, bool tripled) {
    GameObject* card = CreateUIObject(tripled ? "ChoiceX3" : "Choice", p, {0.5f, 1}, {x, -200}, {420, 600});
    UIKit::Panel(card, "panel_glass");
    Transform* c = &card->transform();
    GameObject* coinIcon = CreateUIObject("CoinIcon", c, {0.5f, 1}, {0, -56}, {130, 130});
    AddImage(coinIcon, Sprite("Image/prop/money"))->preserveAspect = true;
    GameObject* coinText = CreateUIObject("Coins", c, {0.5f, 1}, {0, -192}, {380, 80});
    Text* coins = UIKit::Label(coinText, "0", 64, Color::Hex(0xF5D62E));
    coins->style.outlineWidth = 3;  // navy rim: gold alone washes out on the light glass
    GameObject* lin = CreateUIObject("Scales", c, {0.5f, 1}, {0, -282}, {260, 64});
    GameObject* linIcon = CreateUIObject("Icon", &lin->transform(), {0, 0.5f}, {0, 0}, {56, 56});
    AddImage(linIcon, Sprite("Image/prop/diamond"))->preserveAspect = true;
    GameObject* linLabel = CreateStretched("Label", &lin->transform(), {70, 0}, {0, 0});
    Text* linText = UIKit::Label(linLabel, "0", 48, Color::Hex(0x7FE3FF), TextAlign::Left);
    linText->style.outlineWidth = 3;
    GameObject* btn = CreateUIObject("Button", c, {0.5f, 0}, {0, 44}, {360, 140});
    Button* b =
        UIKit::Button(btn, tripled ? "orange" : "green", tripled ? TextOf("getx3", "Watch x3") : TextOf("get", "Take"));
    if (tripled) {
        // The advertisement mark left of the caption, the caption moved over to make room.
        GameObject* ad = CreateUIObject("AdIcon", &btn->transform(), {0, 0.5f}, {26, 4}, {68, 68});
        AddImage(ad, Sprite("ui/icons/ads"))->preserveAspect = true;
        if (Transform* caption = btn->transform().Find("Label")) {
            caption->gameObject()->GetComponent<RectTransform>()->Stretch({96, 16}, {-14, -20});
            // Wrapping lets the best fit shrink a long caption to the narrower box instead of running past it.
            if (auto* t = caption->gameObject()->GetComponent<Text>()) {
                t->style.fontSize = 52;
                t->style.wrap = true;
            }
        }
        b->AddListener([view] { view->GetRewardX3Click(); });
        view->coinNumTextX3 = coins;
        view->linNumTextX3 = linText;
        view->linObj_x3 = lin;
    } else {
        b->AddListener([view] { view->GetRewardClick(); });
        // Enter and Escape take the plain payment: closing never loses the coins.
        view->defaultButton = view->closeButton = b;
        view->coinNumText = coins;
        view->linNumText = linText;
        view->linObj_1 = lin;
    }
}
}  // namespace

CoinRewardView* CoinRewardView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<CoinRewardView>(canvas, "CoinRewardView");
    // No close button: the payment is taken one way or the other.
    PopupFrame::Parts frame = PopupFrame::Build(
        *view, {.title = TextOf("reward", "Payment"), .size = {1000, 870}, .closeButton = false, .titleWidth = 800});
    Choice(view, &frame.board->transform(), -225, false);
    Choice(view, &frame.board->transform(), 225, true);
    return view;
}

void CoinRewardView::Awake() {
    if (!instance_) instance_ = this;
}

void CoinRewardView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void CoinRewardView::Show(int coinNum, int linNum, Callback callback) {
    callBack = std::move(callback);
    currentRewardMoney = IncomeBonus::Apply(coinNum);
    currentRewardLin = linNum;
    pending_ = true;
    AnimPopupShow();
    const char* x3 = "{0}<color=#EECC00>x3</color>";
    if (coinNumText) coinNumText->SetText(Format("{0}", currentRewardMoney));
    if (coinNumTextX3) coinNumTextX3->SetText(Format(x3, currentRewardMoney));
    bool lin = currentRewardLin > 0;
    if (linObj_1) linObj_1->SetActive(lin);
    if (linObj_x3) linObj_x3->SetActive(lin);
    if (lin && linNumText) linNumText->SetText(Format("{0}", currentRewardLin));
    if (lin && linNumTextX3) linNumTextX3->SetText(Format(x3, currentRewardLin));
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("Coin");
}

void CoinRewardView::Pay(int factor) {
    // A payment is taken once: a late advertisement callback or a second press finds nothing pending.
    if (!pending_) return;
    pending_ = false;
    GameData& data = GameData::single();
    if (currentRewardLin > 0) {
        data.LongMen().cnob += factor * currentRewardLin;
        EventManager::Single().InvokeEvent(EventKeys::refresh_money);
    }
    data.AddMoney(factor * currentRewardMoney);
    Callback cb = std::move(callBack);
    callBack = nullptr;
    if (cb) cb();
    Close();
}

void CoinRewardView::GetRewardClick() { Pay(1); }

void CoinRewardView::GetRewardX3Click() {
    if (!pending_) return;
    Handle<CoinRewardView> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [self] {
            if (CoinRewardView* v = self.Get()) v->Pay(3);
        },
        nullptr);
}

void CoinRewardView::Close() {
    if (!GameData::single().SaveData()) Log::Error("金币奖励后保存失败");
    AnimPopupHide(nullptr);
    if (checkUpgrade) checkUpgrade();
}

}  // namespace kelpline
