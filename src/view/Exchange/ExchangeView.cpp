/*
 * Redeems gift codes in a popup that switches between an entry panel and a result panel. A code
 * arrives either typed, through the redeem button, or as an argument to Show; both ways end in
 * Exchange, which looks it up in the rewards loaded by Show, grants and saves the reward and
 * builds a preview. Only a granted reward leads on to the result panel; a refusal gives a tip
 * instead. The preview is held by a handle and cleared before each new attempt.
 */
#include "src/view/Exchange/ExchangeView.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/game/ConfigInit.h"
#include "src/manager/ResourceManager.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/LocalTxt.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"

namespace kelpline {

using namespace kl;

namespace {
constexpr float kBoardWidth = 940, kBoardHeight = 1140;
const Color kCream = Color::Hex(0xFFF3DC);

bool Owns(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Text anchored to the parent's top centre, so a negative y in pos moves it down.
Text* Caption(Transform* parent, const char* name, Vec2 pos, Vec2 size, const std::string& text, int fontSize,
              Color color) {
    GameObject* go = CreateUIObject(name, parent, {0.5f, 1}, pos, size);
    Text* t = UIKit::Label(go, text, fontSize, color);
    t->style.outlineWidth = 3;
    t->style.wrap = true;
    return t;
}
}  // namespace

ExchangeView* ExchangeView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<ExchangeView>(canvas, "ExchangeView");
    PopupFrame::Parts frame = PopupFrame::Build(*view, {.title = TextOf("exchange", "Redeem code"),
                                                        .size = {kBoardWidth, kBoardHeight},
                                                        .onClose = [view] { view->Hide(); },
                                                        .titleWidth = 560});
    Transform* board = &frame.board->transform();

    // The entry: the gift, a line of help, the field and the redeem button.
    view->inputPanel = CreateStretched("InputPanel", board);
    Transform* in = &view->inputPanel->transform();
    GameObject* gift = CreateUIObject("Gift", in, {0.5f, 1}, {0, -200}, {260, 260});
    AddImage(gift, Sprite("ui/exchange/gift"))->preserveAspect = true;
    Caption(in, "Hint", {0, -480}, {780, 120},
            TextOf("exchangehint", "Got a gift code? Type it here, letters exactly as given."), 40, kCream);
    GameObject* field = CreateUIObject("Field", in, {0.5f, 1}, {0, -630}, {780, 130});
    UIImage* fieldImage = AddImage(field, Sprite("ui/exchange/field"));
    fieldImage->type = UIImage::Type::Sliced;
    for (float& b : fieldImage->border) b = 40;
    view->inputField = AddInputField(field, TextOf("exchangeplaceholder", "Gift code"), 56, 44);
    view->inputField->characterLimit = 64;
    view->inputText = view->inputField->textComponent;
    GameObject* redeem = CreateUIObject("BtnExchange", in, {0.5f, 0}, {0, 70}, {440, 150});
    view->btnExchange = UIKit::Button(redeem, "green", TextOf("redeem", "Redeem"));
    view->btnExchange->AddListener([view] { view->ClickExchange(); });

    // The result: a title, the preview over its glow with its name, and OK.
    view->getPanel = CreateStretched("GetPanel", board);
    Transform* out = &view->getPanel->transform();
    Caption(out, "Got", {0, -190}, {780, 90}, TextOf("exchangesuccess", "Redeemed!"), 60, Color::Hex(0xF5D62E));
    GameObject* glow = CreateUIObject("Glow", out, {0.5f, 1}, {0, -250}, {520, 520});
    AddImage(glow, Sprite("ui/exchange/burst"))->raycastTarget = false;
    view->getObjParent = CreateUIObject("GetObjParent", out, {0.5f, 1}, {0, -290}, {440, 440});
    view->getName = Caption(out, "Name", {0, -790}, {780, 80}, "", 48, Color::White());
    GameObject* sure = CreateUIObject("BtnSure", out, {0.5f, 0}, {0, 70}, {440, 150});
    view->btnSure = UIKit::Button(sure, "green", TextOf("ok", "OK"));
    view->btnSure->AddListener([view] { view->Hide(); });
    view->getPanel->SetActive(false);
    // The default button follows the visible panel: redeem here and in Show, OK once ShowResult
    // has run.
    view->defaultButton = view->btnExchange;
    return view;
}

// Removes spaces anywhere but other blanks only at the ends, and leaves the case alone. " \tAB
// 12\n" first becomes "\tAB12\n" and then "AB12", while a tab between letters stays. Spaces go
// first, so a tab hidden behind a leading space is at the front when the ends are trimmed. Input
// with nothing but blanks gives an empty string.
std::string ExchangeView::CleanCode(const std::string& typed) {
    std::string s;
    for (char c : typed)
        if (c != ' ') s += c;
    const char* blanks = "\t\r\n\v\f";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

void ExchangeView::Awake() {
    if (!instance_) instance_ = this;
}

void ExchangeView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool ExchangeView::showingResult() const { return getPanel && getPanel->activeSelf(); }

// Resets the popup to its entry state, whatever the last visit left behind, and then redeems str
// at once if one is given. That string does not pass through CleanCode, so it must already match a
// configured code exactly.
void ExchangeView::Show(const std::string& str) {
    // Must precede Exchange, which searches only this list.
    rewards = ConfigInit::Instance().ExchangeConfigs();
    AnimPopupShow();
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("ShopOpen");
    inputPanel->SetActive(true);
    btnExchange->gameObject()->SetActive(true);
    getPanel->SetActive(false);
    btnSure->gameObject()->SetActive(false);
    defaultButton = btnExchange;
    inputField->SetTextWithoutNotify("");
    ClearPreview();
    // Ready for typing at once: on a desktop the keyboard goes straight into the field.
    inputField->ActivateInputField();
    // Comes last because Exchange may switch to the result panel or hide the popup again; the
    // resets above would undo that.
    if (!str.empty()) {
        code = str;
        Exchange();
    }
}

void ExchangeView::Hide() {
    inputField->DeactivateInputField();
    AnimPopupHide(nullptr);
}

void ExchangeView::ClickExchange() {
    code = CleanCode(inputField->text());
    Exchange();
}

// The showTip callback takes precedence when set, and the shared Tips object is used otherwise.
// With neither, the message is dropped.
void ExchangeView::Tip(const std::string& text) const {
    if (showTip)
        showTip(text);
    else if (Tips::single)
        Tips::single->ShowTip(text, 0);
}

// Each case checks first, grants and saves next, and builds the preview last. Leaving a case by
// break means success and leads to the sound and the result panel; every refusal returns early and
// so skips both.
void ExchangeView::Exchange() {
    auto it = std::find_if(rewards.begin(), rewards.end(), [this](const IReward& r) { return r.code == code; });
    // The test for an empty code keeps a config row without a code from being redeemed by an empty
    // field.
    if (code.empty() || it == rewards.end()) {
        Tip(TextOf("兑换码无效", "That code is not valid"));
        inputField->ActivateInputField();
        return;
    }
    // A copy, so the code below does not depend on the iterator into rewards staying valid.
    const IReward reward = *it;
    GameData& data = GameData::single();
    const ConfigInit& cfg = ConfigInit::Instance();
    ClearPreview();
    switch (reward.rewardType) {
        case RewardType::ship: {
            // A code naming a boat the tables do not know grants nothing rather than an unknown skin.
            if (!cfg.GetShipConfigData(reward.rewardId)) {
                Log::Error(Format("兑换码{0}的小船皮肤{1}不存在", code, reward.rewardId));
                Tip(TextOf("兑换码无效", "That code is not valid"));
                return;
            }
            // An owned skin is not added twice. Unlike an unknown code, which leaves the field
            // open for another try, this closes the popup.
            if (Owns(data.Ships(), reward.rewardId)) {
                Tip(TextOf("你已拥有该小船皮肤", "You already have this boat"));
                Hide();
                return;
            }
            // The boat is granted and saved before any preview work, so what the player gets does
            // not depend on which picture can be shown.
            data.Ships().push_back(reward.rewardId);
            data.SaveUnion();
            // ShowPreview returns null when it falls back to a flat picture, so the scale applies
            // only to a real preview template.
            if (GameObject* shown = ShowPreview("shipUI", reward.rewardId))
                shown->transform().SetLocalScale({kShipPreviewScale, kShipPreviewScale, kShipPreviewScale});
            LocalTxt::SetLabel(getName, LocalTxt::TextType::Text, TextOf(Format("ship_{0}", reward.rewardId)));
            break;
        }
        // Follows the same steps as the boat, with the character list and table; here the template
        // is shifted 40 units down instead of scaled.
        case RewardType::role: {
            if (!cfg.GetRoleConfigData(reward.rewardId)) {
                Log::Error(Format("兑换码{0}的小人皮肤{1}不存在", code, reward.rewardId));
                Tip(TextOf("兑换码无效", "That code is not valid"));
                return;
            }
            if (Owns(data.Roles(), reward.rewardId)) {
                Tip(TextOf("你已拥有该小人皮肤", "You already have this character"));
                Hide();
                return;
            }
            data.Roles().push_back(reward.rewardId);
            data.SaveUnion();
            if (GameObject* shown = ShowPreview("skinUI", reward.rewardId))
                shown->transform().SetLocalPosition({0, -40, 0});
            LocalTxt::SetLabel(getName, LocalTxt::TextType::Text, TextOf(Format("role_{0}", reward.rewardId)));
            break;
        }
        case RewardType::money: {
            // Coins are paid once into each sea, marked in the same write as the coins themselves.
            auto& paid = data.dataMap.exchangeCodes;
            if (std::find(paid.begin(), paid.end(), reward.code) != paid.end()) {
                Tip(TextOf("exchangeused", "This code was already redeemed in this sea"));
                inputField->ActivateInputField();
                return;
            }
            paid.push_back(reward.code);
            data.AddMoney(reward.amount);
            data.SaveData();
            // The inset of 60 on each side leaves a 320 × 320 area for the coin inside the 440 ×
            // 440 parent.
            GameObject* shown = CreateStretched("Preview", &getObjParent->transform(), {60, 60}, {-60, -60});
            AddImage(shown, Sprite("Image/prop/money"))->preserveAspect = true;
            preview_ = Handle<GameObject>(shown);
            getName->SetText(Format("+{0}", reward.amount));
            break;
        }
    }
    if (SoundManager::Instance()) SoundManager::Instance()->PlaySound("Coin");
    ShowResult();
}

// Swaps the entry panel for the result. The field is deactivated before its panel is hidden, so it
// does not keep taking input unseen, and the default button moves to OK.
void ExchangeView::ShowResult() {
    inputField->DeactivateInputField();
    inputPanel->SetActive(false);
    btnExchange->gameObject()->SetActive(false);
    getPanel->SetActive(true);
    btnSure->gameObject()->SetActive(true);
    defaultButton = btnSure;
}

// Shows a skin by family and id and remembers the object in preview_. For "shipUI" and 3 it tries
// "prefab/shipUI/shipUI_3", then the picture "sprites/shipUI/shipUI_3". The result is the
// template's copy, or null for the picture, which already fills the parent and needs no adjusting
// by the caller.
GameObject* ExchangeView::ShowPreview(const std::string& family, int id) {
    // The skin's preview template when the skins have registered one; until then its preview picture.
    if (auto prefab = ResourceManager::Single().LoadObject(Format("prefab/{0}/{0}_{1}", family, id))) {
        GameObject* shown = Instantiate(*prefab, &getObjParent->transform());
        preview_ = Handle<GameObject>(shown);
        return shown;
    }
    GameObject* picture = CreateStretched("Preview", &getObjParent->transform());
    AddImage(picture, Sprite(Format("sprites/{0}/{0}_{1}", family, id)))->preserveAspect = true;
    preview_ = Handle<GameObject>(picture);
    return nullptr;
}

// Does nothing to the scene when the handle yields no object, so it can be called before the first
// preview and repeatedly. The handle is reset each time so it does not keep pointing at the
// destroyed object.
void ExchangeView::ClearPreview() {
    if (GameObject* old = preview_.Get()) kl::Destroy(old);
    preview_ = {};
}

}  // namespace kelpline
