#include "src/view/Aquarium/AquariumView.h"

#include "engine/core/Bind.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/AquariumIncome.h"
#include "src/game/AquariumItem.h"
#include "src/game/AquariumLogic.h"
#include "src/game/AquariumScene.h"
#include "src/game/AreaManager.h"
#include "src/game/GameConfig.h"
#include "src/manager/SoundManager.h"
#include "src/modules/localization/TextOf.h"
#include "src/tools/Tips/Tips.h"
#include "src/view/Aquarium/AquariumAlbumView.h"
#include "src/view/Aquarium/AquariumUI.h"
#include "src/view/Aquarium/CapacityView.h"
#include "src/view/Aquarium/CardAddTime.h"
#include "src/view/Aquarium/CardEgg.h"
#include "src/view/Aquarium/CardFish.h"
#include "src/view/Aquarium/CardHatch.h"
#include "src/view/Common/DeveloperPanel.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Loading/LoadingView.h"
#include "src/view/Main/SafeArea.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

namespace {
void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
constexpr float kSide = 36, kTop = 70;
constexpr float kFlyX = 330, kFlyY = -kTop - 140 - 68 - 2 * 88;  // over the collect button
}  // namespace

AquariumView* AquariumView::Create(Transform* canvas) {
    GameObject* root = CreateStretched("AquariumView", canvas);
    auto* v = root->AddComponent<AquariumView>();
    GameObject* content = CreateStretched("Content", &root->transform());
    v->content = content;
    GameObject* panel = CreateStretched("Panel", &content->transform());
    panel->AddComponent<SafeArea>();
    Transform* p = &panel->transform();
    using UI = AquariumUI;

    // Top row: back to the sea, the diamonds, the album.
    Button* back = UI::Button(
        "BtnGoFish", p, {0, 1}, {kSide + 150, -kTop - 60}, {300, 120}, "blue",
        AquariumUI::LocalKey{"gofishing", "Go fishing"}, [v] { v->ClickGoFish(); }, "ui/icons/arrow_left");
    v->closeButton = back;
    GameObject* pill = UI::Box("Diamond", p, {0.5f, 1}, {0.5f, 0.5f}, {0, -kTop - 60}, {300, 110});
    UIKit::Panel(pill, "panel_glass");
    v->txtDiamond = UI::Diamonds(&pill->transform(), {0.5f, 0.5f}, {6, 0}, 230, 50);
    UI::Button(
        "BtnAlbum", p, {1, 1}, {-kSide - 130, -kTop - 60}, {260, 120}, "purple", AquariumUI::LocalKey{"album", "Album"},
        [v] { v->ClickAlbum(); }, "ui/icons/album");

    // The aquarium's board: capacity, income, earnings and the earning time, each row with its button.
    GameObject* board = UI::Box("Info", p, {0.5f, 1}, {0.5f, 1}, {0, -kTop - 140}, {1008, 400});
    UIKit::Panel(board, "panel_wood")->raycastTarget = true;
    Transform* b = &board->transform();
    const float row0 = -68, step = 88, textX = -160, textW = 620, buttonX = 330;
    const Vec2 buttonSize{250, 80};
    v->txtCapacity = UI::Label(b, "", {0.5f, 1}, {textX, row0}, {textW, 70}, 44, 0);
    v->btnAddCapacity = UI::Button("BtnAddCapacity", b, {0.5f, 1}, {buttonX, row0}, buttonSize, "green",
                                   AquariumUI::LocalKey{"expand", "Expand"}, [v] { v->ClickShowAddCapacity(); })
                            ->gameObject();
    GameObject* rate = UI::Box("Rate", b, {0.5f, 1}, {0.5f, 0.5f}, {textX, row0 - step}, {textW, 70});
    Transform* r = &rate->transform();
    UI::Label(r, AquariumUI::LocalKey{"genrate", "Income"}, {0, 0.5f}, {130, 0}, {260, 70}, 44, 0);
    UI::Icon(r, "Image/prop/diamond", {0, 0.5f}, {300, 0}, 60);
    v->txtGenPer = UI::Label(r, "0", {0, 0.5f}, {410, 0}, {140, 70}, 50, 0);
    v->txtGenPer->color = Color::Hex(0x9FF3FF);
    v->txtGenPer2 = UI::Label(r, "", {1, 0.5f}, {-40, 0}, {120, 70}, 40, 0);
    v->txtNowGen = UI::Label(b, "", {0.5f, 1}, {textX, row0 - 2 * step}, {textW, 70}, 44, 0);
    v->btnGetDiamond = UI::Button("BtnGetDiamond", b, {0.5f, 1}, {buttonX, row0 - 2 * step}, buttonSize, "yellow",
                                  AquariumUI::LocalKey{"get", "Collect"}, [v] { v->ClickGetDiamond(); })
                           ->gameObject();
    v->txtMaxGenTime = UI::Label(b, "", {0.5f, 1}, {textX, row0 - 3 * step}, {textW, 70}, 38, 0);
    UI::Button("BtnAddTime", b, {0.5f, 1}, {buttonX, row0 - 3 * step}, buttonSize, "orange",
               AquariumUI::LocalKey{"extend", "Extend"}, [v] { v->ClickAddTime(); });

    // Developer mode: an egg of each kind, and an empty aquarium.
    std::vector<DeveloperPanel::Tool> tools;
    for (int kind = 0; kind < AquariumScene::kEggKinds; ++kind)
        tools.push_back({Format("Egg {0}", kind), [v, kind] { v->ClickAddEgg(kind); }});
    tools.push_back({"Clear", [v] { v->ClickDeleteData(); }});
    v->developerPanel = DeveloperPanel::Build(p, {0.5f, 0}, {0, 150}, tools);

    // The card area over the lower tank, and the flying amount over everything.
    v->cardContent = CreateStretched("CardContent", &content->transform());
    Transform* cards = &v->cardContent->transform();
    v->cardEgg = CardEgg::Create(cards, v);
    v->cardFish = CardFish::Create(cards, v);
    v->cardHatch = CardHatch::Create(cards, v);
    v->cardAddTime = CardAddTime::Create(cards, v);
    GameObject* fly = UI::Box("ShowGetGen", p, {0.5f, 1}, {0.5f, 0.5f}, {kFlyX, kFlyY}, {300, 90});
    v->txtShowGetGen = UI::Diamonds(&fly->transform(), {0.5f, 0.5f}, {0, 0}, 260, 60);
    fly->SetActive(false);
    v->flyObj = fly;
    content->SetActive(false);
    return v;
}

void AquariumView::Awake() {
    if (!instance_) instance_ = this;
    if (LocalInit* texts = LocalInit::Instance()) {
        languageChanged_ = texts->AddRefresh([this] {
            if (!content || !content->activeSelf()) return;
            RefreshUI();
            if (cardEgg->content->activeSelf()) cardEgg->RefreshUI();
            if (cardFish->content->activeSelf()) cardFish->RefreshUI();
            if (cardAddTime->content->activeSelf()) cardAddTime->RefreshUI();
        });
    }
}

void AquariumView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    links_.clear();
    languageChanged_.Reset();
}

void AquariumView::Connect(AquariumLogic& logic) {
    links_.clear();
    links_.push_back(logic.signals.started.Connect(this, &AquariumView::Show));
    links_.push_back(logic.signals.showCard.Connect(this, &AquariumView::ShowCard));
    links_.push_back(logic.signals.eggHatched.Connect(this, &AquariumView::ShowEggHatch));
    links_.push_back(logic.signals.refreshUI.Connect(this, &AquariumView::RefreshUI));
}

void AquariumView::Show() {
    ShowWithoutAnim();
    DeveloperPanel::Refresh(developerPanel);
    if (flyObj) flyObj->SetActive(false);
    ClickCloseCard();
    RefreshUI();
    ShowDiamonds();
    timer = Time::unscaledTime() + kRefreshSeconds;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic("Aquarium");
}

void AquariumView::Hide() { HideWithoutAnim(); }

void AquariumView::ShowDiamonds() {
    if (txtDiamond) txtDiamond->SetText(Format("{0}", GameData::single().Diamond()));
}

void AquariumView::FillTexts() {
    GameData& data = GameData::single();
    AquariumLogic* logic = AquariumLogic::Instance();
    nowCount = logic ? logic->Count() : static_cast<int>(data.Eggs().size() + data.AquariumFishs().size());
    if (txtCapacity)
        txtCapacity->SetText(TextOf("aquariumcapacity", "Capacity") +
                             Format(": <color=#7CFF6B>{0}/{1}</color>", nowCount, data.AllCapacity()));
    if (txtMaxGenTime)
        txtMaxGenTime->SetText(TextOf("maximumprofittime", "Longest earning time") +
                               Format(": <color=#7CFF6B>{0}</color>", data.MaxGenTime()) + TextOf("minutes", "min"));
}

void AquariumView::FillForPrewarm() {
    FillTexts();
    RefreshGen();
    ShowDiamonds();
}

void AquariumView::RefreshUI() {
    GameData& data = GameData::single();
    FillTexts();
    if (AquariumIncome::PeriodBroken() || data.AllGen() == 0) AquariumIncome::RestartPeriod();
    SetActive(btnAddCapacity, data.CapacityAdd() < static_cast<int>(GameConfig::capacityCast.size()));
    RefreshGen();
}

void AquariumView::RefreshGen() {
    GameData& data = GameData::single();
    nowGen = AquariumIncome::IncomeOwed();
    if (txtNowGen) txtNowGen->SetText(TextOf("earnings", "Earnings") + Format(": {0}", nowGen));
    if (txtGenPer) txtGenPer->SetText(Format("{0}", data.AllGen()));
    if (txtGenPer2) txtGenPer2->SetText("/" + TextOf("minutes", "min"));
    SetActive(btnGetDiamond, nowGen > kCollectAbove);
}

void AquariumView::Update() {
    if (!content || !content->activeSelf()) return;
    if (Time::unscaledTime() >= timer) {
        timer = Time::unscaledTime() + kRefreshSeconds;
        RefreshGen();
    }
}

void AquariumView::ClickGetDiamond() {
    int count = AquariumIncome::IncomeOwed();
    if (count <= 0) return;
    // The diamonds and the new period are one write: a kill during the flight loses nothing and pays nothing twice.
    GameData& data = GameData::single();
    data.AddDiamond(count);
    AquariumIncome::RestartPeriod();
    data.SaveUnion();
    RefreshGen();
    if (!txtShowGetGen || !txtDiamond || !flyObj) {
        ShowDiamonds();
        AquariumUI::Tip(TextOf("claimedsuccessfully", "Claimed!"));
        return;
    }
    GameObject* fly = flyObj;
    Transform& label = fly->transform();
    auto* rt = fly->GetComponent<RectTransform>();
    rt->SetAnchoredPosition({kFlyX, kFlyY});
    fly->SetActive(true);
    fly->transform().SetLocalScale({1, 1, 1});
    txtShowGetGen->SetText(Format("+{0}", count));
    Vec3 start = label.position();
    Vec3 counter = txtDiamond->transform().parent()->position();
    Handle<AquariumView> self(this);
    Tweens::KillTweensOf(fly);
    Tweens::Sequence()
        .Append(Tweens::Move(label, start + Vec3{0, kRise * (label.lossyScale().y), 0}, kRiseSeconds)
                    .SetEase(Ease::OutQuad))
        .Append(Tweens::Move(label, counter, kFlySeconds).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(label, 0.6f, kFlySeconds))
        .AppendCallback([self, fly] {
            AquariumView* v = self.Get();
            if (!v) return;
            v->ShowDiamonds();
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Coin");
            AquariumUI::Tip(TextOf("claimedsuccessfully", "Claimed!"));
            fly->SetActive(false);
        })
        .SetTarget(fly)
        .SetRealTime();
}

void AquariumView::PopCard(ViewBase& card) {
    card.ShowWithoutAnim();
    if (!card.anim) return;
    card.anim->SetLocalScale({kCardFromScale, kCardFromScale, 1});
    Tweens::Scale(*card.anim, 1.0f, kCardSeconds).SetEase(Ease::OutBack).SetRealTime();
}

void AquariumView::ShowCard(AquariumItem* item) {
    if (!item || ViewStack::Top() != this) return;  // a card or popup is open already
    ClickCloseCard();
    if (item->itemType == AquariumItem::ItemType::Egg) {
        cardEgg->InitCard(item);
        PopCard(*cardEgg);
    } else {
        cardFish->InitCard(item);
        PopCard(*cardFish);
    }
}

void AquariumView::ClickAddTime() {
    ClickCloseCard();
    cardAddTime->RefreshUI();
    PopCard(*cardAddTime);
}

void AquariumView::ShowEggHatch(AquariumItem* item) {
    if (cardEgg->content->activeSelf()) cardEgg->HideWithoutAnim();
    if (cardFish->content->activeSelf()) cardFish->HideWithoutAnim();
    if (cardAddTime->content->activeSelf()) cardAddTime->HideWithoutAnim();
    if (!cardHatch->content->activeSelf()) PopCard(*cardHatch);
    cardHatch->Show(item);
}

void AquariumView::ClickCloseCard() {
    for (ViewBase* card : {static_cast<ViewBase*>(cardEgg), static_cast<ViewBase*>(cardFish),
                           static_cast<ViewBase*>(cardHatch), static_cast<ViewBase*>(cardAddTime)})
        if (card && card->content && card->content->activeSelf()) card->HideWithoutAnim();
    if (cardHatch) cardHatch->items.clear();
}

void AquariumView::ClickGoFish() {
    if (leaving_) return;
    leaving_ = true;
    if (LoadingView* cover = LoadingView::Instance()) cover->ShowAquarium();
    GameData::single().SaveUnion();
    Tweens::DelayedCall(
        kReturnSeconds, [] { AreaManager::single().GoinGame(); }, true)
        .SetTarget(this);
}

void AquariumView::ClickAlbum() {
    if (auto* album = ViewStack::Find<AquariumAlbumView>()) album->Show();
}

void AquariumView::ClickShowAddCapacity() {
    if (auto* capacity = ViewStack::Find<CapacityView>()) capacity->Show();
}

void AquariumView::ClickAddEgg(int kind) {
    GameData& data = GameData::single();
    if (nowCount >= data.AllCapacity()) {
        AquariumUI::Tip(TextOf("aquariumfulltip", "The aquarium is full"));
        return;
    }
    data.AddEgg(kind);
    if (AquariumLogic* logic = AquariumLogic::Instance()) logic->CreateEgg();
    RefreshUI();
}

void AquariumView::ClickDeleteData() {
    GameData::single().DeleteAquariumData();
    if (AquariumLogic* logic = AquariumLogic::Instance()) logic->Clear();
    RefreshUI();
}

}  // namespace kelpline
