/*
 * Drives the detail part of a skin page: the name, the income line and the one control that fits
 * the skin's state. It all hangs on kind_ and SelectedId(): each refresh and each click looks the
 * record up afresh and asks SkinRules for its state, so no state is cached here. BuildDetail must
 * run before RefreshDetail, which writes to the labels it created. A click then wears, claims or
 * starts an advertisement, and a skin gained is passed to Claimed.
 */
#include "src/view/Skin/SkinPanel.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuild.h"
#include "src/manager/SoundManager.h"
#include "src/modules/ads/AdsBridge.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
void Sound(const char* name) {
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound(name);
}
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Toggles the whole object the component sits on, so hiding a button hides its caption and picture
// too.
void Show(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
bool Chinese() { return LocalInit::Instance() && LocalInit::Instance()->IsChinese(); }
}  // namespace

void SkinPanel::BuildDetail(Transform* panel, float topEdge) {
    // topEdge is a distance downwards while y grows upwards, hence the sign: with topEdge 680 the
    // name is at -680, the income line at -768 and the shared row at -848.
    const float top = -topEdge;
    GameObject* name = CreateUIObject("tName", panel, {0.5f, 1}, {0, top}, {820, 84});
    tName = UIKit::Label(name, "", 64, Color::White());
    tName->style.outlineWidth = 4;
    GameObject* buff = CreateUIObject("tBuff", panel, {0.5f, 1}, {0, top - 88}, {820, 60});
    tBuff = UIKit::Label(buff, "", 46, Color::Hex(0xFFD23F));
    tBuff->style.outlineWidth = 3;

    const float row = top - 168;
    GameObject* get = CreateUIObject("btnGet", panel, {0.5f, 1}, {0, row}, {420, 140});
    btnGet = UIKit::Button(get, "green", TextOf("use", "Use"));
    // Kept because this one button serves both wearing and claiming, and its caption is rewritten
    // to match.
    getLable = get->GetComponentInChildren<Text>(true);
    btnGet->AddListener([this] { ClickGet(); });

    GameObject* ads = CreateUIObject("btnAds", panel, {0.5f, 1}, {0, row}, {460, 140});
    btnAds = UIKit::Button(ads, "yellow", "");
    if (Transform* label = ads->transform().Find("Label"))
        label->gameObject()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {50, 0}, {270, 110});
    if (Text* caption = ads->GetComponentInChildren<Text>(true)) {
        LocalTxt::SetLabel(caption, LocalTxt::TextType::Text, TextOf("conform", "Claim"));
        caption->gameObject()->AddComponent<LocalTxt>()->key = "conform";
    }
    // The advertisement mark and the caption side by side, the mark's right edge well before the caption's box.
    GameObject* adIcon = CreateUIObject("AdIcon", &ads->transform(), {0, 0.5f}, {64, 0}, {96, 96});
    AddImage(adIcon, Sprite("ui/icons/ads"))->raycastTarget = false;
    btnAds->AddListener([this] { ClickAds(); });

    usedNow = CreateUIObject("usedNow", panel, {0.5f, 1}, {0, row}, {420, 130});
    AddImage(usedNow, Sprite("ui/skin/in_use"))->raycastTarget = false;
    GameObject* usedLabel = CreateStretched("Label", &usedNow->transform(), {110, 14}, {-30, -14});
    Text* used = UIKit::Label(usedLabel, TextOf("inuse", "In use"), 54, Color::White());
    used->style.outlineWidth = 3;
    usedLabel->AddComponent<LocalTxt>()->key = "inuse";

    GameObject* lock = CreateUIObject("tLock", panel, {0.5f, 1}, {0, row}, {860, 140});
    tLock = UIKit::Label(lock, "", 46, Color::Hex(0xFFF3DC));
    tLock->style.outlineWidth = 3;
    tLock->style.wrap = true;
}

void SkinPanel::OnEnable() {
    // The labels written from the tables (the name, the income line, the button's caption) have no key of their
    // own to follow the language by.
    if (LocalInit* texts = LocalInit::Instance()) languageChanged_ = texts->AddRefresh([this] { RefreshUI(); });
}

void SkinPanel::OnDisable() { languageChanged_.Reset(); }

// showTip, when set, takes precedence over the global Tips; with neither, the text is dropped. An
// empty text is dropped too, so an advertisement error without words shows nothing.
void SkinPanel::Tip(const std::string& text) const {
    if (text.empty()) return;
    if (showTip)
        showTip(text);
    else if (Tips::single)
        Tips::single->ShowTip(text, 0);
}

void SkinPanel::RefreshDetail() {
    // All four controls share one spot, so they are hidden first and each path below shows one;
    // without this the previous skin's control would stay beside the new one.
    Show(btnGet, false);
    Show(btnAds, false);
    Show(tLock, false);
    Show(usedNow, false);
    const int id = SelectedId();
    std::optional<SkinRules::Record> record = id >= 0 ? SkinRules::Find(kind_, id) : std::nullopt;
    if (!record) {
        // Never offered for free: an id the table does not know shows as unavailable.
        if (tName) LocalTxt::SetLabel(tName, LocalTxt::TextType::Text, "");
        if (tBuff) tBuff->SetText("");
        if (tLock) LocalTxt::SetLabel(tLock, LocalTxt::TextType::Text, TextOf("skinunavailable", "Not available"));
        Show(tLock, true);
        return;
    }
    LocalTxt::SetLabel(tName, LocalTxt::TextType::Text, SkinRules::Name(kind_, id));
    LocalTxt::SetLabel(tBuff, LocalTxt::TextType::Text, SkinRules::BuffLine(record->buff));
    switch (SkinRules::StateOf(kind_, *record)) {
        case SkinRules::State::Worn:
            Show(usedNow, true);
            break;
        case SkinRules::State::Owned:
            LocalTxt::SetLabel(getLable, LocalTxt::TextType::Text, TextOf("use", "Use"));
            Show(btnGet, true);
            break;
        case SkinRules::State::Claimable:
            // The same button as for an owned skin; ClickGet tells the two apart by the state and
            // not by the caption.
            LocalTxt::SetLabel(getLable, LocalTxt::TextType::Text, TextOf("conform", "Claim"));
            Show(btnGet, true);
            break;
        case SkinRules::State::Locked:
            LocalTxt::SetLabel(tLock, LocalTxt::TextType::Text, SkinRules::LockText(*record, Chinese()));
            Show(tLock, true);
            break;
        case SkinRules::State::Advert:
            Show(btnAds, true);
            break;
    }
}

void SkinPanel::ClickGet() {
    const int id = SelectedId();
    std::optional<SkinRules::Record> record = id >= 0 ? SkinRules::Find(kind_, id) : std::nullopt;
    if (!record) return;
    switch (SkinRules::StateOf(kind_, *record)) {
        case SkinRules::State::Owned:
            // A refused Wear leaves the button as it is, so the panel does not show a change that
            // did not happen.
            if (!SkinRules::Wear(kind_, id)) return;
            Sound("SkinWear");
            Show(btnGet, false);
            Show(usedNow, true);
            break;
        case SkinRules::State::Claimable:
            // Claiming does not wear it: the button stays and reads "use".
            SkinRules::Grant(kind_, id);
            Sound("SkinClaim");
            Tip(TextOf("claimedsuccessfully", "Claimed!"));
            LocalTxt::SetLabel(getLable, LocalTxt::TextType::Text, TextOf("use", "Use"));
            Claimed(id);
            break;
        default:
            // Locked, worn, or for an advertisement: the claim button grants nothing.
            Log::Warning(Format("皮肤{0}不能直接领取", id));
            break;
    }
}

void SkinPanel::ClickAds() {
    const int id = SelectedId();
    std::optional<SkinRules::Record> record = id >= 0 ? SkinRules::Find(kind_, id) : std::nullopt;
    // The state is tested again at the tap, so a skin gained since the last refresh starts no
    // advertisement.
    if (!record || SkinRules::StateOf(kind_, *record) != SkinRules::State::Advert) return;
    // The panel may be destroyed while the advertisement runs. The handle then tests false,
    // whereas a plain this would dangle; kind and id are copied for the same reason.
    Handle<SkinPanel> self(this);
    const SkinRules::Kind kind = kind_;
    // The skin tapped is the one granted, whatever is on show when the advertisement ends.
    AdsBridge::Instance().ShowReward(
        IAdsBridge::AdKeys::key1,
        [self, kind, id] {
            // Granted before the handle is tested, so the player gets the skin even when the panel
            // is gone.
            SkinRules::Grant(kind, id);
            if (!self) return;
            Sound("SkinClaim");
            self->Claimed(id);
            // Another skin may be on show by now: tap 4, select 7, and 4 is granted while the
            // buttons under 7 stay as they are.
            if (self->SelectedId() == id) {
                Show(self->btnAds, false);
                LocalTxt::SetLabel(self->getLable, LocalTxt::TextType::Text, TextOf("use", "Use"));
                Show(self->btnGet, true);
            }
            self->Tip(TextOf("claimedsuccessfully", "Claimed!"));
        },
        [self](const std::string& error) {
            // A failure grants nothing; it ends in a tip if the panel still exists.
            if (self) self->Tip(error);
        });
}

}  // namespace kelpline
