#pragma once
// The album of the current sea area: every fish and every sea food of the area's fish table, known (icon and
// stars) once caught and a silhouette before, and a third page of the fish scraped perfectly. Each entry is worth
// its stars; the stars collected fill a bar with star boxes along it. A box whose threshold is reached opens once
// and pays coins (with the worn skins' bonus, in single precision, truncated) or bait, saved in the same write
// that marks it opened; a box that cannot be opened shows what it holds. Everything shown is rebuilt on each
// opening from the tables and the area record. Instance() is the scene's popup.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "src/csv/IFishConfig.h"
#include "src/csv/IStarRewardConfig.h"
#include "src/view/ViewBase.h"

namespace kl {
class Button;
class RectTransform;
class ScrollRect;
class Text;
class UIImage;
}  // namespace kl

namespace kelpline {

class AlbumPropBox;
class AlbumPropShow;

class AlbumView : public ViewBase {
public:
    // Pages (nowTypeIndex); page 2 is kept empty.
    static constexpr int kFishPage = 1, kOtherPage = 2, kSeaFoodPage = 3, kPerfectPage = 4;
    static constexpr int kColumns = 4;
    static constexpr float kBarWidth = 700, kItemWidth = 214, kItemHeight = 290;

    static AlbumView* Instance() { return instance_; }
    // Builds the popup and its two cards (hidden) under a UI canvas.
    static AlbumView* Create(kl::Transform* canvas);
    // Coins a box pays for `amount`: amount × (1 + (roleBf + shipBf) × 0.01) in single precision, truncated toward
    // zero (100 with a 5 % bonus pays 104).
    static int BoxCoins(int amount, int roleBf, int shipBf);

    kl::UIImage* progressStar = nullptr;  // Filled horizontally, 0..1
    kl::Text* tStarNum = nullptr;
    AlbumPropBox* albumPropBox = nullptr;
    AlbumPropShow* albumPropShow = nullptr;
    kl::RectTransform* boxParent = nullptr;  // the bar along which the boxes sit
    std::vector<kl::UIImage*> btnTypes;      // page tabs, tab i opens page i + 1 (tab 1, page 2, stays hidden)
    kl::Sprite spBoxs[3];                    // closed, opened, closed and out of reach (the grey box)
    kl::Sprite spSelect[2];                  // tab normal, tab selected
    std::vector<const IFishConfig*> fishCfg, typeFish, typeOther, typeDebris, typePerfect;  // depth, then id
    int nowTypeIndex = 0;
    int totleStars = 1;
    int totleGetedStars = 0;
    int fishStars = 0, debStars = 0, otherStars = 0, perfectStars = 0;
    std::vector<kl::Handle<kl::GameObject>> objs;  // entries shown
    std::vector<kl::Handle<kl::GameObject>> boxs;  // boxes shown, in table order

    void Show();
    void Hide();
    void ClickClose() { Hide(); }
    void ClickType(int index);
    // Opens the box once its stars are reached and it was never opened; otherwise shows its contents.
    void ClickBox(const IStarRewardConfig& reward, kl::Transform* box);
    void ClickPropShow(const IFishConfig& config);
    void ClickGetSkin() {}

    // Whether a record counts as known on a page.
    static bool Known(const IFishConfig& config, int page);
    // The records listed on the page open now.
    const std::vector<const IFishConfig*>& PageRecords() const;

    void Open() override { Show(); }
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void RefreshUI();
    void RefreshStars();
    void PlaceList(size_t count);
    // Hidden copies of every entry under parent, for the canvas to rasterise before the first opening.
    void Prebuild(kl::Transform* parent);
    kl::GameObject* item_ = nullptr;     // entry template
    kl::GameObject* boxItem_ = nullptr;  // box template: a button with an image and a child text "text"
    kl::RectTransform* list_ = nullptr;
    kl::ScrollRect* scroll_ = nullptr;
    static inline AlbumView* instance_ = nullptr;
};

}  // namespace kelpline
