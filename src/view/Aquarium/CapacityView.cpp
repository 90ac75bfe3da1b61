#include "src/view/Aquarium/CapacityView.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/GameConfig.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Aquarium/AquariumView.h"
#include "src/view/Common/PopupFrame.h"

namespace kelpline {

using namespace kl;

CapacityView* CapacityView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<CapacityView>(canvas, "CapacityView");
    PopupFrame::Parts frame =
        PopupFrame::Build(*view, {.title = TextOf("expandaquarium", "More room"), .size = {900, 860}});
    AquariumUI::Localise(frame.title, "expandaquarium");
    Transform* b = &frame.board->transform();
    AquariumUI::Icon(b, "ui/icons/aquarium", {0.5f, 1}, {0, -300}, 200);
    view->txtNumber = AquariumUI::Label(b, "", {0.5f, 1}, {0, -470}, {700, 100}, 72);
    Button* buy = AquariumUI::Button("BtnBuy", b, {0.5f, 0}, {-200, 90}, {370, 150}, "green", "",
                                     [view] { view->ClickAddCapacity(false); });
    view->txtCast = AquariumUI::Diamonds(&buy->transform(), {0.5f, 0.5f}, {-10, 4}, 230, 54);
    if (Transform* label = buy->transform().Find("Label")) label->gameObject()->SetActive(false);
    AquariumUI::Button(
        "BtnAds", b, {0.5f, 0}, {200, 90}, {370, 150}, "orange", AquariumUI::LocalKey{"free", "Free"},
        [view] { view->ClickAddCapacity(true); }, "ui/icons/ads");
    view->defaultButton = buy;
    return view;
}

void CapacityView::Awake() {
    if (!instance_) instance_ = this;
}

void CapacityView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool CapacityView::FillTexts() {
    GameData& data = GameData::single();
    const int bought = data.CapacityAdd();
    if (bought < 0 || bought >= static_cast<int>(GameConfig::capacityCast.size())) return false;  // none left
    cast = GameConfig::capacityCast[static_cast<size_t>(bought)];
    if (txtCast) txtCast->SetText(Format("{0}", cast));
    if (txtNumber) txtNumber->SetText(Format("{0} >> {1}", data.AllCapacity(), data.AllCapacity() + 1));
    return true;
}

void CapacityView::Show() {
    if (!FillTexts()) return;
    AnimPopupShow();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ShopOpen");
}

void CapacityView::Close() { AnimPopupHide(nullptr); }

void CapacityView::ClickAddCapacity(bool isAds) {
    if (!content || !content->activeSelf()) return;
    if (isAds) {
        Handle<CapacityView> self(this);
        AdsBridge::Instance().ShowReward(
            IAdsBridge::AdKeys::key1,
            [self] {
                if (CapacityView* v = self.Get()) v->AddUpgrade();
            },
            nullptr);
        return;
    }
    GameData& data = GameData::single();
    if (data.Diamond() < cast) {
        AquariumUI::Tip(TextOf("insufficientdiamonds", "Not enough diamonds"));
        return;
    }
    data.AddDiamond(-cast);
    AddUpgrade();
}

void CapacityView::AddUpgrade() {
    GameData& data = GameData::single();
    if (data.CapacityAdd() >= static_cast<int>(GameConfig::capacityCast.size())) return;
    data.SetCapacityAdd(data.CapacityAdd() + 1);
    data.SaveUnion();  // with the diamonds paid
    Log::Info(Format("水族馆扩容：{0}", data.AllCapacity()));
    if (AquariumView* view = AquariumView::Instance(); view && view->content && view->content->activeSelf()) {
        view->RefreshUI();
        view->ClickCloseCard();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Coin");
    Close();
}

}  // namespace kelpline
