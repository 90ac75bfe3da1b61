/*
 * Shows what the aquarium earned during an absence and pays it out once. CheckOffline decides
 * whether the popup opens or the earning period simply restarts. RefreshUI works out the amount,
 * stores it in count and sets pending_, which marks the payment as still to be taken. Both buttons
 * end in Pay, the plain one directly and the doubled one after an advertisement; Pay clears
 * pending_, adds the diamonds, restarts the period and saves.
 */
#include "src/view/Aquarium/OfflineGenView.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/AquariumIncome.h"
#include "src/game/GameConfig.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

OfflineGenView* OfflineGenView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<OfflineGenView>(canvas, "OfflineGenView");
    PopupFrame::Parts frame = PopupFrame::Build(*view, {.title = TextOf("welcomeback", "Welcome back!"),
                                                        .size = {960, 1100},
                                                        .onClose = [view] { view->ClickGet(); }});
    AquariumUI::Localise(frame.title, "welcomeback");
    Transform* b = &frame.board->transform();
    GameObject* tip = CreateUIObject("Tip", b, {0.5f, 1}, {0, -250}, {820, 150});
    view->txtTime = UIKit::Label(tip, "", 50, Color::White());
    view->txtTime->style.wrap = true;
    view->txtTime->style.outlineWidth = 3;
    AquariumUI::Icon(b, "ui/icons/aquarium", {0.5f, 1}, {0, -440}, 180);
    GameObject* sum = AquariumUI::Box("Count", b, {0.5f, 1}, {0.5f, 0.5f}, {20, -600}, {360, 110});
    view->txtCount = AquariumUI::Diamonds(&sum->transform(), {0.5f, 0.5f}, {0, 0}, 360, 76);
    view->txtTimeMax = AquariumUI::Label(b, "", {0.5f, 1}, {0, -710}, {820, 70}, 40);
    Button* get = AquariumUI::Button("BtnGet", b, {0.5f, 0}, {-215, 90}, {390, 150}, "green",
                                     AquariumUI::LocalKey{"get", "Collect"}, [view] { view->ClickGet(); });
    Button* twice = AquariumUI::Button(
        "BtnGetDouble", b, {0.5f, 0}, {215, 90}, {390, 150}, "orange", "", [view] { view->ClickGetDouble(); },
        "ui/icons/ads");
    // The button's own label is hidden because the doubled sum is drawn in its place.
    if (Transform* label = twice->transform().Find("Label")) label->gameObject()->SetActive(false);
    view->txtDouble = AquariumUI::Diamonds(&twice->transform(), {0.5f, 0.5f}, {40, 4}, 220, 52);
    view->defaultButton = get;
    return view;
}

void OfflineGenView::Awake() {
    if (!instance_) instance_ = this;
    if (LocalInit* texts = LocalInit::Instance())
        languageChanged_ = texts->AddRefresh([this] {
            // Without this test a language change after the payment would call RefreshUI, which
            // sets pending_ again and would reopen a payment already taken.
            if (pending_ && content && content->activeSelf()) RefreshUI();
        });
}

void OfflineGenView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    languageChanged_.Reset();
}

bool OfflineGenView::CheckOffline() {
    if (GameConfig::offlineChecked) return false;
    // Set before the other checks, so a check that ends without the popup also uses up the one
    // allowed in this process.
    GameConfig::offlineChecked = true;
    GameData& data = GameData::single();
    // An aquarium earning 1 a minute restarts its period here; one earning 2 goes on to the time
    // check.
    if (AquariumIncome::PeriodBroken() || data.AllGen() < kMinGen) {
        AquariumIncome::RestartPeriod();
        data.SaveUnion();
        return false;
    }
    // Exactly 600 seconds is 10 minutes and does not open the popup; 606 seconds is 10.1 and does.
    // A shorter absence leaves the period running, so its minutes still count later.
    if (static_cast<float>(AquariumIncome::SecondsSince(data.LastGetTime())) / 60.0f <= kAwayMinutes) return false;
    OfflineGenView* view = ViewStack::Find<OfflineGenView>();
    if (!view) return false;
    view->Show();
    return true;
}

void OfflineGenView::Show() {
    AnimPopupShow();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ShopOpen");
    RefreshUI();
}

void OfflineGenView::Hide() { AnimPopupHide(nullptr); }

// Filling the texts and arming the payment are separate steps: FillForPrewarm calls FillTexts
// alone, so preparing the popup's words never makes a payment available.
void OfflineGenView::RefreshUI() {
    FillTexts();
    pending_ = true;
}

void OfflineGenView::FillTexts() {
    GameData& data = GameData::single();
    int m = AquariumIncome::MinutesOwed();
    // The amount is kept in count, and Pay uses that value rather than working it out again, so
    // the player gets the sum on the button even if more minutes pass. A count of 120 shows 120
    // and 240.
    count = AquariumIncome::IncomeOwed();
    if (txtTime)
        txtTime->SetText(Format(TextOf("offlinetip", "While you were away your aquarium earned for {0} minutes"), m));
    if (txtCount) txtCount->SetText(Format("{0}", count));
    if (txtDouble) txtDouble->SetText(Format("{0}", 2 * count));
    if (txtTimeMax)
        txtTimeMax->SetText(TextOf("maximumprofittime", "Longest earning time") + Format(": {0}", data.MaxGenTime()) +
                            TextOf("minutes", "min"));
}

// The factor is 1 for the plain collection and 2 for the doubled one.
void OfflineGenView::Pay(int factor) {
    if (!pending_) return;  // taken already (a late advertisement callback, a second press)
    pending_ = false;
    GameData& data = GameData::single();
    data.AddDiamond(factor * count);
    // The period restarts before the save, so the same minutes are not stored as still owed beside
    // the diamonds paid for them.
    AquariumIncome::RestartPeriod();
    data.SaveUnion();
    Log::Info(Format("领取离线收益：{0}", factor * count));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Coin");
    Hide();
    AquariumUI::Tip(TextOf("claimedsuccessfully", "Claimed!"));
}

void OfflineGenView::ClickGet() { Pay(1); }

void OfflineGenView::ClickGetDouble() {
    if (!pending_) return;
    // The advertisement may end after the view has gone, so the callback goes through a handle.
    // pending_ stays set meanwhile: if the plain collection is taken first, the later Pay(2)
    // returns without paying.
    Handle<OfflineGenView> self(this);
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [self] {
            if (OfflineGenView* v = self.Get()) v->Pay(2);
        },
        nullptr);
}

}  // namespace kelpline
