#include "src/view/Result/ResultView.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/LocalInit.h"
#include "src/view/Result/IncomeBonus.h"
#include "src/view/Result/ResultItem.h"
#include "src/view/Result/UIKit.h"

using namespace kl;

namespace {
std::string Local(const char* key, const char* fallback) {
    std::string s = LocalInit::Instance() ? LocalInit::Instance()->Get(key) : std::string();
    return s.empty() ? fallback : s;
}
}  // namespace

ResultView* ResultView::Create(Transform* canvas) {
    GameObject* root = CreateStretched("ResultView", canvas);
    auto* view = root->AddComponent<ResultView>();
    GameObject* content = CreateStretched("Content", &root->transform());
    view->content = content;
    UIKit::Backdrop(&content->transform());

    GameObject* panel = CreateUIObject("Panel", &content->transform(), {0.5f, 0.5f}, {0, 40}, {1000, 1300});
    UIKit::Panel(panel, "panel_wood");
    view->anim = &panel->transform();
    Transform* p = &panel->transform();

    GameObject* title = CreateUIObject("Title", p, {0.5f, 1}, {0, -100}, {800, 110});
    UIKit::Label(title, Local("result", "Catch"), 80, Color::White());
    GameObject* depth = CreateUIObject("MaxDepth", p, {0.5f, 1}, {0, -210}, {820, 80});
    view->tMaxDepth = UIKit::Label(depth, "", 52, Color::White());

    view->panelGet = CreateUIObject("PanelGet", p, {0.5f, 0.5f}, {0, -90}, {920, 760});
    view->panelNo = CreateUIObject("PanelNo", p, {0.5f, 0.5f}, {0, -90}, {920, 760});
    GameObject* none = CreateStretched("Label", &view->panelNo->transform());
    UIKit::Label(none, Local("nocatch", "Nothing bit this time"), 56, Color::Hex(0xDDE8F0));

    view->item = Instantiate(ResultItem::Template(), &view->panelGet->transform());
    view->item->SetActive(false);

    GameObject* ok = CreateUIObject("BtnOK", p, {0.5f, 0}, {0, 130}, {420, 150});
    view->btnOK = UIKit::Button(ok, "green", Local("ok", "OK"));
    view->btnOK->AddListener([view] { view->ClickClose(); });
    content->SetActive(false);
    return view;
}

void ResultView::Awake() {
    if (!instance_) instance_ = this;
}

void ResultView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void ResultView::Show() {
    Log::Info("结算");
    if (tripSource) trip = tripSource();
    if (item) item->SetActive(false);
    StopAllCoroutines();
    ShowWithoutAnim();
    paid_ = false;
    StartCoroutine(Listing());
}

GameObject* ResultView::AddTile() {
    GameObject* tile = Instantiate(*item, &panelGet->transform());
    if (!tile) return nullptr;
    int index = static_cast<int>(objs.size());
    int col = index % kColumns, row = index / kColumns;
    float x = (static_cast<float>(col) - (kColumns - 1) * 0.5f) * (ResultItem::kWidth + 10);
    float y = 380 - ResultItem::kHeight * 0.5f - static_cast<float>(row) * (ResultItem::kHeight + 10);
    tile->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {x, y}, {ResultItem::kWidth, ResultItem::kHeight});
    tile->SetActive(true);
    objs.emplace_back(tile);
    return tile;
}

Routine ResultView::Listing() {
    btnOK->gameObject()->SetActive(false);
    for (auto& h : objs)
        if (GameObject* o = h.Get()) Destroy(o);
    objs.clear();
    totalReward = 0;
    tMaxDepth->SetText(Local("maxdepth", "Deepest") +
                       Format(": <color=#F5D62E>{0}</color> m", static_cast<int>(std::trunc(trip.maxDepth))));

    if (trip.captureFishNew.empty() && trip.captureFish.empty() && trip.otherItems.empty()) {
        panelNo->SetActive(true);
        panelGet->SetActive(false);
        co_await WaitSecondsRealtime(kEmptyWait);
        btnOK->gameObject()->SetActive(true);
        co_return;
    }
    panelGet->SetActive(true);
    panelNo->SetActive(false);
    co_await WaitSecondsRealtime(kFirstWait);

    bool first = true;
    for (int pass = 0; pass < 2; ++pass) {
        const auto& catches = pass == 0 ? trip.captureFishNew : trip.captureFish;
        for (const auto& [id, count] : catches) {
            const IFishConfig* record = ConfigInit::Instance().GetFishConfigData(id);
            if (!record) continue;  // logged by the lookup
            if (!first) co_await WaitSecondsRealtime(kTileWait);
            first = false;
            if (GameObject* tile = AddTile()) tile->GetComponent<ResultItem>()->RefreshUI(*record, count, pass == 0);
            if (record->type == static_cast<int>(GameConfig::FishType::SeaFood)) totalReward += count * record->cash;
        }
    }

    int area = ConfigInit::Instance().CurrentArea();
    if (!trip.otherItems.empty() && area != 0) {
        if (!first) co_await WaitSecondsRealtime(kTileWait);
        int scales = 0;
        for (const IFishConfig& chest : trip.otherItems) scales += chest.linMin * chest.linWorth;
        if (GameObject* tile = AddTile())
            tile->GetComponent<ResultItem>()->RefreshUI(Sprite(Format("Image/fish/{0}/5/DragonScaleChest", area)),
                                                        static_cast<int>(trip.otherItems.size()), scales);
        GameData::single().LongMen().cnob += scales;
        EventManager::Single().InvokeEvent(EventKeys::refresh_money);
    }
    btnOK->gameObject()->SetActive(true);
}

bool ResultView::listingDone() const { return btnOK && btnOK->gameObject()->activeSelf(); }

void ResultView::ClickClose() {
    // OK only exists once the listing is done; a second press (or a key) after closing pays nothing.
    if (paid_ || !content || !content->activeSelf() || !listingDone()) return;
    paid_ = true;
    closedFrame_ = Time::frameCount();
    GameData& data = GameData::single();
    if (totalReward > 0) data.AddMoney(IncomeBonus::Apply(totalReward));
    if (!data.SaveData()) Log::Error("结算后保存失败");
    Hide();
    if (checkUnlock) checkUnlock();
    if (checkScaleFish) checkScaleFish();
}

bool ResultView::blocksDeck() const { return (content && content->activeSelf()) || closedFrame_ == Time::frameCount(); }

void ResultView::Hide() { HideWithoutAnim(); }

void ResultView::Update() {
    if (!content || !content->activeSelf() || !listingDone()) return;
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
        Input::GetKeyDown(KeyCode::Escape))
        btnOK->Click();
}
