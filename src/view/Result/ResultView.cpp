/*
 * Shows what a fishing trip brought back and pays for it. Show takes the trip, counts its tiles,
 * sizes the board to them and starts Listing, a coroutine that adds one tile after another through
 * AddTile and sums the coins in totalReward. The OK button stays hidden until Listing ends, and
 * its visibility is what listingDone reports. ClickClose then pays the sum once, saves, hides the
 * popup and runs the two follow-up hooks. The count made before the listing has to follow the same
 * rules as the listing, or the board and the centring of the last row come out wrong.
 */
#include "src/view/Result/ResultView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuild.h"
#include "src/data/GameData.h"
#include "src/event/EventKeys.h"
#include "src/event/EventManager.h"
#include "src/game/ConfigInit.h"
#include "src/game/GameConfig.h"
#include "src/modules/localization/LocalInit.h"
#include "src/modules/localization/TextOf.h"
#include "src/view/Common/PopupFrame.h"
#include "src/view/Common/UIKit.h"
#include "src/view/Result/IncomeBonus.h"
#include "src/view/Result/ResultItem.h"

namespace kelpline {

using namespace kl;

ResultView* ResultView::Create(Transform* canvas) {
    auto* view = PopupFrame::Make<ResultView>(canvas, "ResultView");
    // The board: title and depth on top, the catch in a well, OK under it. Show sizes it to the catch.
    PopupFrame::Parts frame = PopupFrame::Build(*view, {.title = TextOf("result", "Catch of the trip"),
                                                        .size = {kBoardWidth, 1000},
                                                        .closeButton = false,
                                                        .titleSize = 76,
                                                        .titleWidth = 820});
    view->board = frame.board;
    Transform* p = &frame.board->transform();
    GameObject* depth = CreateUIObject("MaxDepth", p, {0.5f, 1}, {0, -162}, {820, 64});
    view->tMaxDepth = UIKit::Label(depth, "", 50, Color::White());
    view->tMaxDepth->style.outlineWidth = 3;

    GameObject* well = CreateUIObject("Well", p);
    // Anchored and pivoted at its top edge, so when Layout changes the height the well grows
    // downward and the header above it stays put.
    well->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -kHeader},
                                               {kBoardWidth - 2 * kWellMargin, kEmptyWell});
    // The tiles scroll inside the well's inner edge.
    PopupFrame::ScrollWell list = PopupFrame::Well(well, {kRim, kRimBottom}, {-kRim, -kRim});
    view->well = list.well;
    view->scroll = list.scroll;
    view->panelGet = list.list->gameObject();
    list.list->sizeDelta = {0, kEmptyWell};

    view->panelNo = CreateStretched("PanelNo", &well->transform(), {70, 30}, {-70, -30});
    GameObject* none = CreateStretched("Label", &view->panelNo->transform());
    Text* noneText = UIKit::Label(none, TextOf("nocatch", "Nothing bit this time"), 52, Color::Hex(0xFFF3DC));
    noneText->style.outlineWidth = 3;
    noneText->style.wrap = true;  // a long sentence takes two lines rather than the well's whole width

    // The template stays inactive among the tiles; AddTile clones it and switches on the clone
    // only.
    view->item = Instantiate(ResultItem::Template(), &view->panelGet->transform());
    view->item->SetActive(false);

    GameObject* ok = CreateUIObject("BtnOK", p, {0.5f, 0}, {0, 52}, {420, 150});
    view->btnOK = UIKit::Button(ok, "green", TextOf("ok", "OK"));
    view->btnOK->AddListener([view] { view->ClickClose(); });
    view->defaultButton = view->closeButton = view->btnOK;
    return view;
}

float ResultView::VisibleRows(int rows, float screenHeight) {
    const float pitch = ResultItem::kHeight + kGap;
    // One kGap is added back because n rows have only n - 1 gaps between them, while pitch counts
    // a gap for each row.
    float room = screenHeight - 2 * kScreenMargin - kHeader - kFooter - kPadTop - kPadBottom - kRim - kRimBottom + kGap;
    int fit = std::clamp(static_cast<int>(std::floor(room / pitch)), kMinRows, kMaxRows);
    if (rows <= fit) return static_cast<float>(std::max(rows, 1));
    // With room for 3 rows, 3 rows give 3.0 and need no scrolling, while 5 rows give 2.5: the
    // cut-off third row shows that there is more below.
    return static_cast<float>(fit) - 0.5f;
}

// Mirrors Listing: an id without a config gets no tile, and all chests together get one tile, only
// where the area is not 0. A change to either method's conditions belongs in both.
int ResultView::TileCount() const {
    const auto& configs = ConfigInit::Instance().FishConfigs();
    int n = 0;
    for (const auto* catches : {&trip.captureFishNew, &trip.captureFish})
        for (const auto& entry : *catches) n += configs.contains(entry.first) ? 1 : 0;
    if (!trip.otherItems.empty() && ConfigInit::Instance().CurrentArea() != 0) ++n;
    return n;
}

void ResultView::Layout(int tiles) {
    if (!board || !well || !scroll || !panelGet) return;  // a popup built without its list keeps its layout
    const float pitch = ResultItem::kHeight + kGap;
    // Rounds up to whole rows: 5 tiles in 4 columns give (5 + 3) / 4 = 2.
    int rows = (tiles + kColumns - 1) / kColumns;
    float screen = Canvas::kReferenceHeight;
    if (Canvas* c = board->canvas(); c && c->size().y > 0) screen = c->size().y;
    // For two full rows this is 2 * pitch - 14 + 34 + 14 + 8 + 12, or 2 * pitch + 54. The list
    // inside has no rim, so its own height leaves out the last 20.
    float wellHeight =
        tiles == 0 ? kEmptyWell : VisibleRows(rows, screen) * pitch - kGap + kPadTop + kPadBottom + kRim + kRimBottom;
    well->SetSize({kBoardWidth - 2 * kWellMargin, wellHeight});
    board->SetSize({kBoardWidth, kHeader + wellHeight + kFooter});
    auto* list = panelGet->GetComponent<RectTransform>();
    list->sizeDelta = {0, std::max(0, rows) * pitch - kGap + kPadTop + kPadBottom};
    // Back to the top with any leftover scrolling stopped, since the list object is reused from
    // one result to the next.
    list->SetAnchoredPosition({0, 0});
    scroll->StopMovement();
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
    // A listing still running from an earlier Show would go on adding tiles and coins to the new
    // one.
    StopAllCoroutines();
    tileCount_ = TileCount();
    Layout(tileCount_);
    ShowWithoutAnim();
    // Arms the single payment. The flag starts out true, so ClickClose pays nothing before a first
    // Show.
    paid_ = false;
    StartCoroutine(Listing());
}

GameObject* ResultView::AddTile() {
    GameObject* tile = Instantiate(*item, &panelGet->transform());
    if (!tile) return nullptr;
    const float pitch = ResultItem::kHeight + kGap;
    // The number of tiles so far is the new tile's place, so objs must hold exactly the tiles of
    // this listing, in order.
    int index = static_cast<int>(objs.size());
    int col = index % kColumns, row = index / kColumns;
    // A short last row sits in the middle, like the full rows above it.
    int inRow = std::clamp(std::max(tileCount_, index + 1) - row * kColumns, 1, kColumns);
    // Columns are centred on the list's middle. With 6 tiles, the fifth has index 4, row 1, column
    // 0 and two tiles in its row, so it sits half a step left of centre and the sixth half a step
    // right.
    float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) * 0.5f) * (ResultItem::kWidth + kGap);
    float y = -kPadTop - static_cast<float>(row) * pitch - ResultItem::kHeight * 0.5f;
    tile->GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 0.5f}, {x, y},
                                               {ResultItem::kWidth, ResultItem::kHeight});
    tile->SetActive(true);
    objs.emplace_back(tile);
    // Keep the newest tile in sight while the list grows past the well.
    if (auto* viewport = scroll ? scroll->gameObject()->GetComponent<RectTransform>() : nullptr) {
        float bottom = static_cast<float>(row + 1) * pitch - kGap + kPadTop + kPadBottom;
        auto* list = panelGet->GetComponent<RectTransform>();
        float shown = list->anchoredPosition().y;
        // How far the content must move up for this row's lower edge and padding to reach the
        // viewport's bottom. The list is only ever moved further down its content here, so a
        // player who has already scrolled past that point is left alone.
        float need = bottom - viewport->size().y;
        if (need > shown) {
            list->SetAnchoredPosition({0, need});
            scroll->StopMovement();
        }
    }
    return tile;
}

Routine ResultView::Listing() {
    // Hidden first, so listingDone is false and neither a press nor a key can pay during the
    // listing.
    btnOK->gameObject()->SetActive(false);
    for (auto& h : objs)
        if (GameObject* o = h.Get()) Destroy(o);
    objs.clear();
    totalReward = 0;
    tMaxDepth->SetText(TextOf("maxdepth", "Deepest") +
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
        // New catches come in the first pass, so they lead the list and carry the new-catch tag.
        for (const auto& [id, count] : catches) {
            const IFishConfig* record = ConfigInit::Instance().GetFishConfigData(id);
            if (!record) continue;  // logged by the lookup
            // The first tile has already had kFirstWait, so the shorter pause goes only between
            // tiles.
            if (!first) co_await WaitSecondsRealtime(kTileWait);
            first = false;
            if (GameObject* tile = AddTile()) tile->GetComponent<ResultItem>()->RefreshUI(*record, count, pass == 0);
            // Other types are listed but earn no coins. Three sea food at 20 cash add 60.
            if (record->type == static_cast<int>(GameConfig::FishType::SeaFood)) totalReward += count * record->cash;
        }
    }

    int area = ConfigInit::Instance().CurrentArea();
    if (!trip.otherItems.empty() && area != 0) {
        if (!first) co_await WaitSecondsRealtime(kTileWait);
        int scales = 0;
        // Each chest is worth linMin times linWorth: two chests of 3 and 5 give 30 scales on one
        // shared tile.
        for (const IFishConfig& chest : trip.otherItems) scales += chest.linMin * chest.linWorth;
        if (GameObject* tile = AddTile())
            tile->GetComponent<ResultItem>()->RefreshUI(Sprite(Format("Image/fish/{0}/5/DragonScaleChest", area)),
                                                        static_cast<int>(trip.otherItems.size()), scales);
        // Scales are credited here, as soon as their tile appears; coins wait for ClickClose.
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
    GameData& data = GameData::single();
    if (totalReward > 0) data.AddMoney(IncomeBonus::Apply(totalReward));
    // Saved after the coins are added, so that they are part of what is written; a failed save is
    // logged and the popup still closes.
    if (!data.SaveData()) Log::Error("结算后保存失败");
    Hide();
    if (checkUnlock) checkUnlock();
    if (checkScaleFish) checkScaleFish();
}

void ResultView::Hide() { HideWithoutAnim(); }

}  // namespace kelpline
