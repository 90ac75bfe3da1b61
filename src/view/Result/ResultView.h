#pragma once
// The fishing-trip result popup: lists the trip's catches one tile at a time (0.4 s, then 0.1 s per tile, real
// time) with the depth reached; OK pays the sea food's coins with the income bonus, saves the area record and
// runs the unlock announcements. The listed tiles stay until the next result. OK is the default and close button,
// so Enter or Escape press it once it is shown. One per game scene, published as Instance().
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/csv/IFishConfig.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace kl

namespace kelpline {

class ResultView : public ViewBase {
public:
    // What one trip brought back, as the fishing controller keeps it.
    struct Trip {
        float maxDepth = 0;                   // metres
        std::map<int, int> captureFishNew;    // fish id → count, shown with the new-catch tag
        std::map<int, int> captureFish;       // fish id → count
        std::vector<IFishConfig> otherItems;  // dragon-scale chests caught
    };

    static constexpr float kFirstWait = 0.4f, kTileWait = 0.1f, kEmptyWait = 1.0f;
    static constexpr int kColumns = 4;
    // Layout, in reference units: the board's width, the header above the list and the OK strip under it, the
    // well's side margin, the gap between tiles and the padding inside the well (more on top: a tile's lower part
    // is often empty); rows shown before the list scrolls depend on the screen's height, within these bounds.
    static constexpr float kBoardWidth = 1020, kHeader = 250, kFooter = 230, kWellMargin = 22, kGap = 14;
    static constexpr float kPadTop = 34, kPadBottom = 14;
    static constexpr float kRim = 8, kRimBottom = 12;  // the well's rim around its scrolling inside
    static constexpr float kEmptyWell = 260, kScreenMargin = 150;
    static constexpr int kMinRows = 2, kMaxRows = 4;

    static ResultView* Instance() { return instance_; }
    // Builds the popup (hidden) under a UI canvas.
    static ResultView* Create(kl::Transform* canvas);

    kl::GameObject* panelGet = nullptr;
    kl::GameObject* panelNo = nullptr;
    kl::GameObject* item = nullptr;  // the hidden template tile
    kl::RectTransform* board = nullptr;
    kl::RectTransform* well = nullptr;  // the list's backing; panelGet scrolls inside it
    kl::ScrollRect* scroll = nullptr;
    kl::Button* btnOK = nullptr;
    kl::Text* tMaxDepth = nullptr;
    std::vector<kl::Handle<kl::GameObject>> objs;
    int totalReward = 0;  // coins of the sea food listed, before the bonus

    // Where Show reads the trip from (the fishing controller); empty: the last `trip` set.
    std::function<Trip()> tripSource;
    Trip trip;
    // The unlock announcements and the tutorial's scraping step, run after closing; either may be empty.
    std::function<void()> checkUnlock;
    std::function<void()> checkScaleFish;

    void Show();
    void ClickClose();
    void Hide();

    bool listingDone() const;
    // Rows of tiles visible without scrolling on a screen `screenHeight` tall; a fraction means the list scrolls
    // and half a row peeks out at the bottom.
    static float VisibleRows(int rows, float screenHeight);

    void Open() override { Show(); }
    void Awake() override;
    void OnDestroy() override;

private:
    kl::Routine Listing();
    kl::GameObject* AddTile();
    // Tiles the trip will list, and the board sized to them.
    int TileCount() const;
    void Layout(int tiles);
    int tileCount_ = 0;
    bool paid_ = true;
    static inline ResultView* instance_ = nullptr;
};

}  // namespace kelpline
